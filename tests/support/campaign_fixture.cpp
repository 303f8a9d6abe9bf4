/*
 * Lets tests start, play and inspect a campaign through the driver. holding and before build a
 * consistent save for a place on the map; start writes it and load opens the scene from it, doing
 * the work of the menu. The remaining steps act by tapping, wait for the game to respond, or audit
 * the screen as it stands.
 */
#include "support/campaign_fixture.h"

#include "campaign/world/unit_campaign.h"
#include "driver/screen_survey.h"
#include "platform/files.h"
#include "platform/scenes.h"
#include "shell/loader/adressables_manager.h"
#include "shell/saves/persistence_managers.h"
#include "shell/state/assign_scene_to_load.h"

namespace velmora {

namespace {

FileDataHandler saveFiles() {
    return {persistentDataPath(), kSaveFileName};
}

void openCampaign(Driver& game) {
    loadScene(toInt(SceneIndex::Campaign));
    game.wait(0.2f);
}

}  // namespace

GameData CampaignTest::holding(int settlement) {
    // Settlements are numbered from 1 and stored from 0, so number 12 is at index 11. at throws
    // for a number off the map.
    const SettlementData& place = record<MapData>().settlements.at(settlement - 1);
    GameData data;
    data.playerIconPosition = settlement;
    // Position and region have to match the settlement, or the save may be refused when it is
    // read.
    data.playerPosition = place.haltingPlace;
    data.currentRegion = place.iconRegionNumber;
    data.alreadyRaided = false;
    return data;
}

GameData CampaignTest::before(int settlement) {
    GameData data = holding(settlement);
    data.currentSettlementCaptured = false;
    data.hasLocalBattle = record<MapData>().settlements.at(settlement - 1).hasLocalBattle;
    return data;
}

void CampaignTest::startNew() {
    // Assigning the whole record also resets what an earlier scene change left in it.
    record<AssignSceneToLoad>() = {.isNewGame = true};
    openCampaign(game);
    game.until("ClickOn_Options");
}

void CampaignTest::start(const GameData& data) {
    ASSERT_TRUE(saveFiles().Save(data, kManualSaveProfile));
    // Save can write a file that Load refuses, so an impossible setup is reported here and not
    // later as a puzzling screen.
    ASSERT_TRUE(saveFiles().Load(kManualSaveProfile)) << "the game would not accept this save";
    load(kManualSaveProfile);
}

void CampaignTest::load(const std::string& profile) {
    // The menu does this, for the loader.
    record<AdressablesManager>().campaignMapPosition = savedIn(profile).campaignMapPosition;
    record<AssignSceneToLoad>() = {.isNewGame = false, .loaderId = profile};
    openCampaign(game);
    game.until("ClickOn_Options");
}

GameData CampaignTest::save() {
    game.tap("ClickOn_Options");
    game.tap("ClickOn_SaveGame");
    return savedIn(kManualSaveProfile);
}

GameData CampaignTest::savedIn(const std::string& profile) const {
    // value throws if the profile is missing or unreadable.
    return saveFiles().Load(profile).value();
}

void CampaignTest::march() {
    if (!game.find("nextIconButtons")) game.tap("ClickOn_NextSettlementShowMenu");
    game.wait(0.5f);
    game.tap("ClickOn_NextSettlementMove");
    // The start is checked first; otherwise the wait below could end before the march had begun.
    ASSERT_TRUE(ui().playerScript->isMoving);
    ASSERT_TRUE(game.runUntil([] { return !ui().playerScript->isMoving; }, 60));
}

void CampaignTest::awaitBattle() {
    ASSERT_TRUE(game.runUntil([] { return activeSceneIndex() == toInt(SceneIndex::Loading); }, 6));
}

void CampaignTest::returnVictorious() {
    // Skips the battle: the records are set as a victory leaves them, and the campaign is opened
    // on top of them.
    campaign().inBattle = false;
    record<AssignSceneToLoad>().isReturnFromBattle = true;
    openCampaign(game);
    game.until("UI_CaptureRegionInfo");
}

void CampaignTest::audit() {
    for (const std::string& fault : game.audit()) ADD_FAILURE() << fault;
}

void CampaignTest::auditEveryScreen() {
    for (Vec2 screen : kAuditedScreens) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        game.application().resize(screen);
        // The layout needs a frame to follow the new size before it is audited.
        game.frame();
        audit();
    }
}

void CampaignTest::auditEveryLanguage() {
    const int first = toInt(interfaceLanguage());
    for (int step = 1; step <= kLanguageCount; ++step) {
        // Starts with the next language and ends with the first, so the interface is left as it
        // was found. With five languages and a start at 2, the order is 3, 4, 0, 1, 2.
        setInterfaceLanguage(Language((first + step) % kLanguageCount));
        SCOPED_TRACE(testing::Message() << "language " << toInt(interfaceLanguage()));
        auditEveryScreen();
    }
}

}  // namespace velmora
