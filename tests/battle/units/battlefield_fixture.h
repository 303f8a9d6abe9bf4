/*
 * Provides the field on which the unit tests fight, without any interface. A test places units
 * with player() or enemy(), sets them going with start(), lets time run, and then reads the
 * outcome from the units, the registry or the host. The host stands in for the battle's controller
 * and mostly ignores what it is told, keeping only the few calls that tests ask about.
 */
#pragma once

#include "battle/maps/battle_layers.h"
#include "battle/maps/battle_map_objects.h"
#include "battle/units/battle_host.h"
#include "battle/units/battle_templates.h"
#include "battle/units/camp_manager.h"
#include "battle/units/unit_movement.h"
#include "battle/units/units_list_battle.h"
#include "platform/record.h"
#include "shell/state/local_campaign_save.h"
#include "support/game_fixture.h"

namespace velmora {

inline constexpr UnitType LI = UnitType::LI, HI = UnitType::HI, LC = UnitType::LC, HC = UnitType::HC, S = UnitType::S,
                          HQ = UnitType::HQ, EL = UnitType::EL;

/// A controller without an interface, which notes what the units tell it.
class NotingHost : public BattleHost {
public:
    // One entry for each call, so a battle that ended twice would show two results.
    std::vector<BattleResult> results;
    int hornCalls = 0;
    int companionsLost = 0;
    // Holds the unit from the latest companion check, and is overwritten by the next one. It is
    // null until a check reports a unit.
    UnitMovement* companionFound = nullptr;

    void ShowArrow(Vec2, Vec2) override {}
    void HideArrow() override {}
    void CheckButtonsUnitInfo(UnitMovement&) override {}
    void CloseUnitInfoWhenDestruction() override {}
    void ShowUnitName(UnitMovement&) override {}
    void CheckCompanionResult(UnitMovement* unit, int) override { companionFound = unit; }
    void CompanionDies(UnitMovement&) override { ++companionsLost; }
    void WhenOurGeneralDies() override {}
    void StopHQcontrol() override {}
    void CloseHQcontrolScreen() override {}
    void EnemyHQhornCall(Vec2) override { ++hornCalls; }
    void EndBattle(BattleResult result) override { results.push_back(result); }

protected:
    void onCreate() override { registerBattle(); }
};

/// A bare field with two camps. Four idle units a side stand in its corners, so that the battle goes on whatever
/// happens to the units of a test.
class BattlefieldTest : public EmptySceneTest {
protected:
    static constexpr Equipment kSword{0, 0, 0, 0}, kSpear{5, 0, 0, 0}, kPike{6, 0, 0, 0};
    static constexpr Equipment kBow{1, 0, 1, 0}, kJavelins{0, 0, 3, 0};

    BattlefieldTest() {
        makeFieldEdges();
        // The camps are looked up by team number, as in _campScripts[kPlayerTeam], so their order
        // here matters.
        registry._campScripts = {_campPrefab(CampStyle::Velmora, {-10, -8}, kPlayerTeam),
                                 _campPrefab(CampStyle::Roman, {-10, 8}, kEnemyTeam)};
        // These units share the registry's lists with those of a test, so a test that counts or
        // walks a list meets them too.
        for (float x : {-19.3f, -18.5f, -1.5f, -0.7f}) {
            player(UnitType::LI, {x, -9.3f});
            enemy(UnitType::LI, {x, 9.3f});
        }
    }

    UnitMovement& player(UnitType type, Vec2 position, Equipment gear = kSword, float soldiers = kFullStrength) {
        return place(kPlayerTeam, type, position, gear, soldiers);
    }
    UnitMovement& enemy(UnitType type, Vec2 position, Equipment gear = kSword, float soldiers = kFullStrength) {
        return place(kEnemyTeam, type, position, gear, soldiers);
    }

    static UnitMovement& start(UnitMovement& unit, MoveMode mode = MoveMode::Hold) {
        // The mode belongs to the first phase and has to be set before the battle starts for the
        // unit to open with it.
        unit.moveModeI = mode;
        unit.CallUnitStartBattle(0);
        return unit;
    }

    static Object& area(const char* tag, Rect box, int layer = PhysicsLayer::Terrain) {
        Object& made = createObject("Area");
        made.tag = tag;
        made.layer = layer;
        // A trigger does not block, so units can walk into the area.
        made.add<Collider>(box).asTrigger();
        return made;
    }

    // Member initialisers run before the constructor's body, so the registry and the host exist by
    // the time the camps and the corner units are made.
    UnitsListBattle& registry = record<UnitsListBattle>();
    NotingHost& host = createObject("Host").add<NotingHost>();

private:
    UnitMovement& place(int team, UnitType type, Vec2 position, Equipment gear, float soldiers) {
        // Made as an enemy's, so that no army skill touches its stats.
        const UnitPtr unit = makeUnit(type, false);
        unit->AssignNewEquipment(gear);
        unit->soldiers = soldiers;
        // The unit takes its real side only here, after it was made, but before the field unit is
        // built from it.
        unit->playerTeam = team == kPlayerTeam;
        // Player units face up the field and enemies down it, so the two sides look at each other.
        // Tests rely on this when they put somebody in front of or behind a unit.
        UnitMovement& made = makeBattleUnit(unit, position, team == kPlayerTeam ? 0 : 180);
        addUnit(registry.unitsOf(team), made);
        return made;
    }
};

}  // namespace velmora
