/*
 * Plays the same battle several times through the interface and compares the units' positions and
 * health at the end. Equal seeds must give equal results whether or not frames are drawn.
 */
#include "battle/units/unit_movement.h"
#include "driver/tap_through.h"
#include "platform/drawing/draw_list.h"
#include "platform/random.h"
#include "support/game_fixture.h"

namespace velmora {
namespace {

/// Where every unit stands after a minute of battle, and how many men it has.
std::vector<float> afterAMinute(std::uint64_t seed, bool drawn) {
    Driver game({.buildScene = buildScene, .seed = seed});
    DrawList list;
    list.readsPictures = false;
    if (drawn)
        game.afterFrame = [&] {
            game.application().draw(list);
            // Takes a cosmetic random number after every frame, so the test fails if such numbers
            // ever affect the battle.
            cosmeticRng().value();
        };
    passFirstStart(game);
    tapThrough(game, {"ClickOn_PlayBattles", "ClickOn_HistoricalBattleScreen", "ClickOn_CustomBattle:3",
                      "ClickOn_DifficultyCB:1", "ClickOn_StartBattle"});
    game.wait(60);

    std::vector<float> state;
    // The order of the units is part of the comparison, as are the exact float values.
    for (const UnitMovement* unit : findAll<UnitMovement>())
        state.insert(state.end(), {unit->object().position().x, unit->object().position().y, unit->health});
    return state;
}

TEST(SlowDeterminism, TheSameSeedGivesTheSameBattleDrawnOrNot) {
    const std::vector<float> unseen = afterAMinute(7, false);
    EXPECT_EQ(afterAMinute(7, true), unseen);
    // Shows that the seed matters; otherwise a battle that ignored it would pass too.
    EXPECT_NE(afterAMinute(8, false), unseen);
}

}  // namespace
}  // namespace velmora
