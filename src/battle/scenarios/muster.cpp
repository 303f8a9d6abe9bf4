/*
 * Brings units into the battle and sounds the enemy's horn, both by way of the shared
 * `UnitsListBattle` record.
 */
#include "battle/scenarios/muster.h"

#include "battle/units/battle_templates.h"
#include "battle/units/unit_movement.h"
#include "battle/units/units_list_battle.h"
#include "platform/record.h"
#include "shell/audio/audio_manager.h"

namespace velmora {

UnitMovement& musterUnit(const UnitPtr& unit, Vec2 position, float angle) {
    auto& battle = record<UnitsListBattle>();
    UnitMovement& made = makeBattleUnit(unit, position, angle);
    // One flag picks both the list and the tally, so they agree on the side. The tally takes the
    // rounded health of the unit as made, and a unit mustered twice would be counted twice.
    addUnit(unit->playerTeam ? battle.playerUnitsList : battle.enemyUnitsList, made);
    (unit->playerTeam ? battle.playerSoldierBB : battle.enemySoldierBB) += roundHalfEven(made.health);
    return made;
}

void soundEnemyHorn(AudioIndex horn) {
    constexpr float kLeastVolume = 0.5f;
    const auto& battle = record<UnitsListBattle>();
    if (battle.HQenemyScript)
        battle.audioManagerScript->PlayAudioIndex_SetVolume(horn, battle.HQenemyScript->position(), kLeastVolume);
}

}  // namespace velmora
