#pragma once

#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/roster.h"
#include "campaign/world/army_resources.h"
#include "campaign/world/campaign_icons_interactions.h"
#include "campaign/world/regions_manager.h"
#include "platform/record.h"
#include "shell/saves/game_data.h"
#include "shell/state/local_campaign_save.h"
#include "support/game_fixture.h"

namespace velmora {

/// The real campaign scene, entered without the menu. The loader's scene is empty, so a battle never begins.
class CampaignTest : public EmptySceneTest {
protected:
    /// A new campaign's army, standing at a settlement that it has just taken, or has just reached.
    static GameData holding(int settlement);
    static GameData before(int settlement);

    /// Each returns once the player has the map.
    void startNew();
    void start(const GameData& data);
    void load(const std::string& profile);

    /// Saves through the options menu, and reads the file back.
    GameData save();
    GameData savedIn(const std::string& profile) const;

    /// Orders the march and returns on arrival.
    void march();
    void awaitBattle();
    /// Comes back with the army as the hand-over holds it, up to the captured settlement's message.
    void returnVictorious();

    /// Fails the test for whatever the audit finds on the screen.
    void audit();
    /// The same at each of the audited sizes of screen. Ends on the usual one.
    void auditEveryScreen();
    /// The same in each language. Ends on the language in force.
    void auditEveryLanguage();

    static CampaignUI& ui() { return *findFirst<CampaignUI>(); }
    static ArmyResources& treasury() { return *ui().armyResourcesScript; }
    static LocalCampaignSave& campaign() { return record<LocalCampaignSave>(); }
    static RegionsManager& regions() { return record<RegionsManager>(); }
    static CampaignIconsInteractions& here() { return *campaign().currectIconScript; }
    static CampaignIconsInteractions& ahead() { return *campaign().nextIconScript; }
};

}  // namespace velmora
