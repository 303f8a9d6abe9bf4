/*
 * Drives the deployment screen through simulated taps, drags and pinches, and checks what ends up
 * selected, moved, planned or shown. Every test starts from the same armies, six units against
 * two, and looks a unit's position up before acting on it, so none depends on where the fixture
 * happens to place them. The size of the selection is read from the deploy grid manager's list,
 * and its effects from the interface's texts and buttons or from the units themselves.
 */
#include "battle/scene/battle_camera.h"
#include "battle/scene/battle_scene_fixture.h"
#include "battle/scene/deploy_grid_manager.h"
#include "platform/camera.h"

namespace velmora {
namespace {

using Type = UnitType;

class Deployment : public BattleSceneTest {
protected:
    void SetUp() override {
        openCustomBattle({Type::HQ, Type::LI, Type::LI, Type::HI, Type::LC, Type::S}, {Type::HQ, Type::HI});
    }
    std::size_t selected() const { return battle->deployGridManager->list_selectedUnit.size(); }
};

TEST_F(Deployment, TapsBoxesAndButtonsSelect) {
    const Vec2 foot = own(Type::LI)[0]->position();
    game.tapWorld(foot);
    EXPECT_EQ(game.textOf("BD_Orders_UnitName"), "Light Infantry");
    EXPECT_FALSE(game.find("ClickOn_StartBattle"));
    // A second tap on the same unit widens the selection to both light infantry units, and the
    // panel then adds up their soldiers.
    game.tapWorld(foot);
    EXPECT_EQ(game.textOf("BD_Orders_UnitName"), "2 - Light Infantry");
    EXPECT_EQ(game.textOf("BD_Orders_SoldiersNumber"), "2000");

    game.tapWorld(foot + Vec2{4, 0});
    EXPECT_EQ(selected(), 0u);
    // The drag starts off the units, so it draws a box instead of moving anybody. The four units
    // it catches are of mixed types, which is why the panel falls back to a plain count and a dash
    // for the attack.
    game.dragWorld(foot + Vec2{-4.5f, 0.9f}, foot + Vec2{4, -0.4f});
    EXPECT_EQ(game.textOf("BD_Orders_UnitName"), "4 - Units");
    EXPECT_EQ(game.textOf("BD_Orders_AttackNumber"), "-");

    // The button replaces the four boxed units rather than adding to them, or the count would stay
    // at four or more.
    game.tap("ClickOn_SelectAllCavalry");
    EXPECT_EQ(selected(), 1u) << "the general is no cavalry to this button";
    game.tap("ClickOn_Deselect");
    EXPECT_TRUE(game.canTap("ClickOn_StartBattle"));
}

// Deselect stands where the start button stands. Closing the formations, or drawing a box that catches nobody, must
// leave it there, or a finger meant for it starts the battle.
TEST_F(Deployment, DeselectKeepsTheStartButtonsPlaceUntilItIsTapped) {
    const Vec2 foot = own(Type::LI)[0]->position(), emptyCell = foot + Vec2{4, 0};
    game.dragWorld(emptyCell - Vec2{0.3f, 0.3f}, emptyCell + Vec2{0.3f, 0.3f});
    EXPECT_EQ(selected(), 0u);
    EXPECT_FALSE(game.find("unitsOrders"));
    EXPECT_TRUE(game.canTap("ClickOn_Deselect"));
    EXPECT_FALSE(game.find("ClickOn_StartBattle"));
    game.tap("ClickOn_Deselect");
    EXPECT_TRUE(game.canTap("ClickOn_StartBattle"));

    // With nobody selected, opening the formations and closing them again gives the place back to
    // the start button.
    game.tap("ClickOn_ArmyFormations");
    game.tap("ClickOn_ArmyFormations");
    EXPECT_TRUE(game.canTap("ClickOn_StartBattle"));

    // With a unit selected, the trip through the formations must keep the selection, so the start
    // button stays away until Deselect is tapped.
    game.tapWorld(foot);
    game.tap("ClickOn_ArmyFormations");
    game.tap("ClickOn_SelectFormation:1");
    game.tap("ClickOn_ArmyFormations");
    EXPECT_EQ(selected(), 1u);
    EXPECT_FALSE(game.find("ClickOn_StartBattle"));
    game.tap("ClickOn_Deselect");
    EXPECT_EQ(selected(), 0u);
    EXPECT_TRUE(game.canTap("ClickOn_StartBattle"));
}

TEST_F(Deployment, ADragMovesTheGroupAndANearMissMovesNobody) {
    UnitMovement& general = *own(Type::HQ)[0];
    const Vec2 home = general.position();
    // The tap lands 0.4 beside the general's centre. It still selects him, but the offset must not
    // be taken for a move.
    game.tapWorld(home + Vec2{0.4f, 0});
    EXPECT_EQ(selected(), 1u);
    EXPECT_EQ(general.position(), home);

    game.tap("ClickOn_SelectAllInfantry");
    UnitMovement& heavy = *own(Type::HI)[0];
    const Vec2 from = heavy.position(), lead = own(Type::LI)[0]->position();
    // The drag overshoots by (0.2, 0.1), yet the group must land exactly three cells to the right
    // and one up, because moves go by whole cells. The heavy infantry is checked because it was
    // not the unit under the finger.
    const Vec2 shift{3 * kGridCellSize, kGridCellSize};
    game.dragWorld(lead, lead + shift + Vec2{0.2f, 0.1f});
    EXPECT_LT(distance(heavy.position(), from + shift), 0.001f);
    EXPECT_EQ(general.position(), home);
}

TEST_F(Deployment, APlanReachesOnlyTheSelectionAndOnlyItsPhase) {
    game.tap("ClickOn_SelectAllInfantry");
    // In each pair the first number is the phase, counted from zero, and the second the plan: CM:1
    // with SelectCM:2 makes phase II Defensive, and MMM:2 with SelectMMM:4 makes phase III
    // DefendCamp.
    for (const char* step : {"ClickOn_CM:1", "ClickOn_SelectCM:2", "ClickOn_MMM:2", "ClickOn_SelectMMM:4"})
        game.tap(step);
    for (const UnitMovement* unit : registry.playerUnitsList) {
        EXPECT_EQ(unit->combatModeII == CombatMode::Defensive, isInfantry(unit->unitType));
        EXPECT_EQ(unit->MMMIII == SpecialMovement::DefendCamp, isInfantry(unit->unitType));
        EXPECT_EQ(unit->combatModeI, CombatMode::Balanced);
    }
}

TEST_F(Deployment, TheEnemyIsDrawnUpOnlyAfterTheSwitchAndGetsNoPlans) {
    const Vec2 enemy = registry.enemyUnitsList.front()->position();
    game.tapWorld(enemy);
    EXPECT_EQ(selected(), 0u);
    game.tap("ClickOn_SwitchPlayerEnemyDeploy");
    game.dragWorld(enemy, enemy - Vec2{0, kGridCellSize});
    EXPECT_NEAR(registry.enemyUnitsList.front()->position().y, enemy.y - kGridCellSize, 0.001f);
    EXPECT_TRUE(game.find("unitsOrders"));
    EXPECT_FALSE(game.find("UI_Phases"));
}

TEST_F(Deployment, TheViewStaysWithinItsLimits) {
    const Camera& camera = battle->view->camera();
    game.pinch(100);
    EXPECT_NEAR(camera.orthographicSize, 8.4f, 0.05f);
    // Four wide pinches would zoom in further if they could, so a size of exactly 4 shows the
    // limit at work.
    for (int i = 0; i < 4; ++i) game.pinch(400);
    EXPECT_EQ(camera.orthographicSize, 4);
    // Dragging to the right moves the view to the left. Eight long drags run into its limit, which
    // is measured at the left border of the screen.
    for (int i = 0; i < 8; ++i) game.dragScreen({100, 1300}, {1000, 1300});
    EXPECT_NEAR(camera.screenToWorld({0, 0}).x, -30.7f, 0.01f);
}

}  // namespace
}  // namespace velmora
