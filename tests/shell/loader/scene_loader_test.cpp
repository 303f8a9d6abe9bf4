/*
 * Runs the loader through whole scene changes and checks which map pictures it leaves in
 * AdressablesManager. The fixture waits until start-up has reached the main menu. Each test then
 * fills in the campaign record, requests a scene and reads the assets once that scene is active.
 */
#include "platform/clock.h"
#include "platform/record.h"
#include "platform/scenes.h"
#include "shell/loader/adressables_manager.h"
#include "shell/loader/loading_screen.h"
#include "shell/loader/scene_services.h"
#include "shell/state/local_campaign_save.h"
#include "support/game_fixture.h"

namespace velmora {
namespace {

/// The real loader, with nothing in the scenes that it opens.
class Loader : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(arrivesAt(SceneIndex::MainMenu, 2.5f)); }

    bool arrivesAt(SceneIndex scene, float seconds) {
        return game.runUntil([=] { return activeSceneIndex() == toInt(scene); }, seconds);
    }

    const AdressablesManager& load(SceneIndex scene) {
        // Pictures from an earlier load would satisfy the checks, so both are emptied before the
        // request.
        record<AdressablesManager>().battleMapSprites = record<AdressablesManager>().battleMapTreesSprites = {};
        requestScene(scene);
        // The marathon test asks again for the scene it is already in. Without a frame for the
        // request to take effect, the wait below could be met by the old scene.
        game.frame();
        EXPECT_TRUE(arrivesAt(scene, 4));
        return record<AdressablesManager>();
    }

    Driver game{{.buildScene = [](int index) {
        if (index == toInt(SceneIndex::Loading)) buildLoadingScene();
    }}};
};

TEST_F(Loader, FetchesTheMapOfABattleAndNoneForTheTutorialCampaign) {
    record<LocalCampaignSave>().spriteBattleMapNumber = 12;
    EXPECT_EQ(load(SceneIndex::Battle).battleMapSprites, Sprite("battle_maps/12_ground"));
    EXPECT_FALSE(load(SceneIndex::MarathonOrTutorial).battleMapTreesSprites);
}

TEST_F(Loader, GivesTheMarathonsBossesTheirOwnMaps) {
    auto& save = record<LocalCampaignSave>();
    save.isMarathon = true;
    save.currentRandomBM = 6;
    // Each row holds a level, its map and whether a ground picture is expected. With
    // currentRandomBM at 6, level 7 gets map 6, but level 14 gets 21 and level 24 gets 20.
    const std::tuple<int, int, bool> cases[]{
        {7, 6, false}, {4, 3, false}, {14, 21, true}, {19, 20, false}, {24, 20, true}};
    for (const auto& [level, map, hasGround] : cases) {
        save.marathonStats_Current.level = level;
        const AdressablesManager& assets = load(SceneIndex::MarathonOrTutorial);
        EXPECT_EQ(save.terrainTriggerNumber, map) << level;
        EXPECT_EQ(bool(assets.battleMapSprites), hasGround) << level;
        EXPECT_TRUE(assets.battleMapTreesSprites) << level;
    }
}

// The arrival check inside load matters as much as the empty sprite: the scene must still open
// within its four seconds.
TEST_F(Loader, NeitherAMissingMapNorAPausedClockHoldsItUp) {
    record<LocalCampaignSave>().spriteBattleMapNumber = 99;
    setTimeScale(0);
    EXPECT_FALSE(load(SceneIndex::Battle).battleMapSprites);
}

TEST_F(Loader, TheCampaignMapIsLaidOutOnce) {
    const std::size_t pieces = load(SceneIndex::Campaign).campaignMapObjects.size();
    ASSERT_GT(pieces, 0u);
    const SceneServices services = addSceneServices({});
    // Counted after the services are added, so that only the map pieces make the difference.
    const std::size_t before = sceneObjects().size();
    services.adressablesLoader->InstantiateCampaignMaps();
    services.adressablesLoader->InstantiateCampaignMaps();
    EXPECT_EQ(sceneObjects().size(), before + pieces);
}

}  // namespace
}  // namespace velmora
