/*
 * Measures how far seven unit types get in ten seconds and compares their average speeds: nearly
 * equal at a walk, strictly ordered at a run.
 */
#include "battle/units/battlefield_fixture.h"

namespace velmora {
namespace {

/// What the encyclopedia promises about speeds, measured on the field with the army's own equipment.
class Pace : public BattlefieldTest {
protected:
    std::vector<float> speedsFastestTypeFirst(MoveMode mode) {
        constexpr float kSeconds = 10;
        std::vector<UnitMovement*> units;
        for (UnitType type : {LC, HC, HQ, EL, S, LI, HI}) {
            const Equipment gear = *defaultEquipment(EquipmentIssue::Standard, type, Faction::Velmora);
            // The units start abreast, two apart from x = -16 to -4, so that none stands in
            // another's way.
            units.push_back(&start(player(type, {-16 + 2.0f * float(units.size()), -3}, gear), mode));
        }
        game.wait(kSeconds);
        std::vector<float> speeds;
        // All start at y = -3, so a unit that reaches y = 1 has averaged 0.4.
        for (const UnitMovement* unit : units) speeds.push_back((unit->position().y + 3) / kSeconds);
        return speeds;
    }
};

TEST_F(Pace, AllTypesWalkTogether) {
    const auto speeds = speedsFastestTypeFirst(MoveMode::Walk);
    for (float speed : speeds) EXPECT_NEAR(speed, speeds.back(), 0.02f * speed);
}

TEST_F(Pace, RunningSeparatesThem) {
    const auto speeds = speedsFastestTypeFirst(MoveMode::Run);
    // The order of types in the helper is the expected ranking, so each must beat the one after
    // it.
    for (std::size_t i = 1; i < speeds.size(); ++i)
        EXPECT_GT(speeds[i - 1], speeds[i]) << testing::PrintToString(speeds);
}

}  // namespace
}  // namespace velmora
