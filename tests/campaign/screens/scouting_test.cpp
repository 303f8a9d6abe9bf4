/*
 * Covers scouting the settlement ahead, from the risk and the report to the flanking that a
 * success opens. Two tests call the risk and report functions on a settlement built by hand; the
 * others send scouts from the menu of the next settlement and wait for their return. What the
 * scouts learn is stored for the next settlement and must become the current one's when the army
 * marches.
 */
#include "campaign/screens/scouting.h"

#include "battle/units/units_list_battle.h"
#include "campaign/world/enemy_army_markers.h"
#include "shell/state/scout_manager.h"
#include "support/campaign_fixture.h"
#include "texts/tables/text_manager.h"

namespace velmora {
namespace {

class ScoutingTest : public CampaignTest {
protected:
    void lookAhead() {
        game.tap("ClickOn_NextSettlementShowMenu");
        game.wait(1);
        game.tap("ClickOn_NextSettlementScout");
    }

    /// Sends the scouts with their risk set: -1 cannot fail, and 100 must.
    void sendScouts(int risk) {
        game.tap("ClickOn_SendScouts");
        // Written after the tap, while the scouts are still out, because the value found on their
        // return decides the outcome.
        record<ScoutManager>().scoutRisk.fill(risk);
    }
};

TEST_F(ScoutingTest, RiskAddsHostilityBattalionsAndFailures) {
    SettlementData town;
    town.enemyArmyNumbers = {2, 2, 2, 2, 2, 1};
    regions().compliance[Region::Iberia] = 46;
    // Hostility is 100 - 46 = 54 and the army numbers add up to 11, which makes 65.
    EXPECT_EQ(scoutRiskAt(town, 0), 65);
    // The second argument is added on top, and 65 + 70 = 135 is cut to 100.
    EXPECT_EQ(scoutRiskAt(town, 70), 100);
    record<ArmySkills>().armySkillsModifiers[ArmySkill::SilentShadows] = -60;
    // 65 + 35 for an earlier failure - 60 for the skill is 40.
    EXPECT_EQ(scoutRiskAt(town, 35), 40);
    regions().compliance[Region::Iberia] = 100;
    // 0 + 11 - 60 is below zero and is raised to 0.
    EXPECT_EQ(scoutRiskAt(town, 0), 0);
    campaign().isTutorial = true;
    // The sum would be 91 here, but the tutorial keeps the risk at 2.
    EXPECT_EQ(scoutRiskAt(town, 140), 2);
}

TEST_F(ScoutingTest, ReportGivesRangesUntilEspionageIsMastered) {
    SettlementData town;
    town.enemyArmyNumbers = {3, 0, 1, 10, 2, 1};
    // The ranges fit 20% to 180% of the true number, rounded and never below 1: 10 gives 2-18, and
    // 3 gives 1-5 from 0.6 and 5.4. A kind with no battalions is left out.
    EXPECT_EQ(enemyReport(town), TextManager::string_Sc_foundEnemy.str() +
                                     "\n1-5 Light Infantry battalions\n1-2 Light Cavalry battalions"
                                     "\n2-18 Heavy Cavalry battalions\n1-4 Skirmishers battalions\n" +
                                     TextManager::string_Sc_normalEnemy);
    record<ArmySkills>().armySkillMaximumLevel[ArmySkill::TacticalEspionage] = true;
    town.enemyArmyNumbers = {0, 7, 0, 0, 0, 1};
    town.iconNumber = 51;
    EXPECT_TRUE(
        enemyReport(town).ends_with(":\n7 Heavy Infantry battalions\n" + TextManager::string_Sc_enemyBehindWalls));
}

TEST_F(ScoutingTest, FailureRaisesTheRiskAndSuccessRevealsTheEnemy) {
    start(holding(6));
    regions().compliance[Region::Iberia] = 100;
    // 39 + 1 at full compliance gives the 40% shown first; the failure then adds 35 to make 75%.
    ahead().enemyArmyNumbers = {39, 0, 0, 0, 0, 1};
    lookAhead();
    EXPECT_EQ(game.textOf("text_scoutRiskX"), "40%");
    sendScouts(100);
    EXPECT_FALSE(game.canTap("ClickOn_SendScouts"));
    game.wait(2.1f);
    EXPECT_EQ(game.textOf("text_scoutRiskX"), "75%");
    EXPECT_NEAR(treasury().dayFloat, 4, 0.1f);

    sendScouts(-1);
    game.wait(2.1f);
    EXPECT_EQ(game.textOf("text_scoutRiskX"), "0%");
    EXPECT_TRUE(ui().enemyMarkers->enemyArmyRefNext[0]);
    EXPECT_TRUE(game.canTap("ClickOn_PrepareFlanking"));
}

TEST_F(ScoutingTest, MarchingOffWhileScoutsAreOutKeepsTheirReportAndTheCalendar) {
    start(holding(54));
    lookAhead();
    sendScouts(-1);
    game.tap("ClickOn_ReturnFromRegion");
    // The army leaves before the scouts are back, so their report has to land on the settlement
    // that has meanwhile become the current one.
    march();
    const auto& scouts = record<ScoutManager>();
    EXPECT_EQ(scouts.infoStatus[ScoutManager::kCurrent], ScoutInfo::EnemyFound);
    EXPECT_EQ(scouts.infoStatus[ScoutManager::kNext], ScoutInfo::NotScouted);
    EXPECT_GT(treasury().day, 5);

    EXPECT_FALSE(game.find("nextIcon"));
    game.tap("ClickOn_Region");
    EXPECT_FALSE(game.find("ClickOn_PrepareFlanking"));
}

TEST_F(ScoutingTest, FiveRidersAtMostFlankFromAnOpenSide) {
    GameData data = holding(6);
    data.infoStatus[ScoutManager::kNext] = ScoutInfo::EnemyFound;
    start(data);
    for (int i = 0; i < 4; ++i) ui().roster->enlist(UnitType::LC, "Intibili");
    lookAhead();
    game.tap("ClickOn_PrepareFlanking");
    EXPECT_TRUE(record<UnitsListBattle>()._surroundLeft[0]);
    EXPECT_FALSE(game.canTap("ClickOn_ChooseRightFlank"));
    // No seventh card means six light cavalry battalions: the four enlisted above and two the army
    // already had.
    EXPECT_FALSE(game.find("ClickOnUnitUI_Camp:6#7"));

    // The sixth card is refused at the limit of five; a second tap on 2 frees a place, and 6 then
    // takes it. Had the first tap on 6 been accepted, the last one would have removed it and left
    // four.
    for (int card : {1, 2, 3, 4, 5, 6, 2, 6}) game.tap(fmt::format("ClickOnUnitUI_Camp:6#{}", card));
    EXPECT_EQ(game.textOf("text_FlankNumber"), "Flanking Troops: 5");
    auditEveryLanguage();
    game.tap("ClickOn_AcceptFlanking");
    game.tap("ClickOn_ReturnFromRegion");
    march();
    std::vector<UnitType> flanking;
    for (const UnitPtr& unit : campaign().LCS_list_PlayerArmy)
        if (unit->isFlanking) flanking.push_back(unit->unitType);
    // The choice must survive the march and reach the army list that the campaign keeps.
    EXPECT_EQ(flanking, std::vector(5, UnitType::LC));
}

}  // namespace
}  // namespace velmora
