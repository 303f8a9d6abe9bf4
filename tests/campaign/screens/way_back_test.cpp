/*
 * Taps through the campaign screens at random, then tries to close whatever is open, and demands
 * that the map is usable again and time runs at normal speed. The game is not restarted between
 * rounds, so what one round leaves behind carries into the next.
 */
#include "platform/clock.h"
#include "platform/random.h"
#include "support/campaign_fixture.h"

namespace velmora {
namespace {

using WayBackSlow = CampaignTest;

TEST_F(WayBackSlow, ScreensOpenedInAnyOrderCanAllBeClosedAgain) {
    // clang-format off
    const std::vector<std::string> openers{
        "ArmyStats", "Recruitment", "ArmySkills", "RegionsList", "Logistics", "Senate", "WarFog", "Region", "Options",
        "Settings", "Help:0", "LeftScreenButton:2", "NextSettlementShowMenu", "NextSettlementScout", "LocalRecruitment",
        "MercRecruitment", "OpenOfficersScreen", "OpenOfficersList:0", "OpenMarchingFormationScreen",
        "GeneralsListScreen", "OpenSkillsInfoScreen:16"};
    const std::vector<std::string> closers{
        "SettingsAccept", "O_Resume", "ExitHelpScreen", "ExitEventMessage", "ExitSkillsInfoScreen", "ExitOfficersList",
        "ExitGeneralsListScreen", "ReturnFromAS", "ReturnFromLocalRecruit", "ReturnFromMercRecruit",
        "ReturnFromRecruitment", "ExitArmySkills", "ExitRegionsList", "ReturnFromLogistics", "ReturnFromSenate",
        "ReturnFromMinimap", "ReturnFromRegion"};
    // clang-format on
    Random chance(1);
    // Holds the taps of the current round only, and is printed on failure so that the path can be
    // replayed. The fixed seed above makes the choices repeatable.
    std::string taps;
    const auto tapOneOf = [&](const std::vector<std::string>& names) {
        std::vector<std::string> offered;
        for (const std::string& name : names)
            if (game.canTap("ClickOn_" + name)) offered.push_back("ClickOn_" + name);
        // Having nothing to tap is no failure. The opening phase ignores this result, while the
        // closing phase uses it to tell when it is done.
        if (offered.empty()) return false;
        const std::string target = chance.pick(offered);
        taps += " " + target;
        game.tap(target);
        return true;
    };

    startNew();
    for (int round = 0; round < 100; ++round) {
        taps.clear();
        for (int step = 0; step < 6; ++step) {
            tapOneOf(chance.range(0, 4) == 0 ? closers : openers);
            if (chance.range(0, 3) == 0) game.wait(1);
        }
        for (int step = 0; step < 10; ++step) {
            if (tapOneOf(closers)) continue;
            // A closing button may not be tappable yet, so the absence of one counts as final only
            // after a wait and a second try.
            game.wait(3);
            if (!tapOneOf(closers)) break;
        }
        ASSERT_TRUE(game.canTap("ClickOn_Options") && game.canTap("ClickOn_ArmyStats")) << taps;
        ASSERT_TRUE(game.canTap("ClickOn_NextSettlementShowMenu") || game.canTap("ClickOn_NextSettlementMove")) << taps;
        ASSERT_EQ(timeScale(), 1) << taps;
    }
}

}  // namespace
}  // namespace velmora
