/*
 * Keeps the record of the battle and acts on it: it decides when the battle ends, reacts to a
 * general's death and passes the enemy army's orders on to its units. Most methods walk one of the
 * two lists of standing units, so what they do depends on those lists being kept up to date. The
 * enemy general's reference also acts as a switch: once it is cleared, the second and third orders
 * do nothing. The checks on marching columns read the order of the lists as well, taking the first
 * unit as the head and the last as the tail.
 */
#include "battle/units/units_list_battle.h"

#include "battle/units/battle_host.h"
#include "battle/units/camp_manager.h"
#include "battle/units/unit_movement.h"
#include "platform/record.h"
#include "shell/state/local_campaign_save.h"
#include "shell/units/unit_pictures.h"

namespace velmora {
namespace {

/// An enemy that is down to so many units abandons its camp.
constexpr std::size_t kLastStandUnits = 3;

// The list must not be empty, since the sum is divided by its size; both callers check this first.
Vec2 meanPosition(const UnitList& units) {
    Vec2 sum{};
    for (const UnitMovement* unit : units) sum += unit->position();
    return sum / float(units.size());
}

/// Stops the units, and returns how many soldiers they have.
int standDown(const UnitList& winners) {
    int soldiers = 0;
    for (UnitMovement* unit : winners) {
        unit->StopCoroutines();
        // Each unit is rounded by itself, so two units at 10.4 count as 20 soldiers, not 21.
        soldiers += roundHalfEven(unit->health);
    }
    return soldiers;
}

// Runs from 0.5, when `current` is at or below kFullStrength, to 1, when it is back at `atStart`;
// halfway between gives 0.75. If both reference values are equal the division is skipped and the
// result is 0.5.
float armyMorale(int current, int atStart) {
    const float strength =
        atStart == kFullStrength ? 0 : float(current - kFullStrength) / float(atStart - kFullStrength);
    return 0.5f + 0.5f * clamp01(strength);
}

}  // namespace

void addUnit(UnitList& list, UnitMovement& unit) {
    if (std::find(list.begin(), list.end(), &unit) == list.end()) list.push_back(unit);
}

void removeUnit(UnitList& list, const UnitMovement& unit) {
    std::erase(list, &unit);
}

Sprite UnitsListBattle::bannerOf(int team) const {
    const auto& battle = record<LocalCampaignSave>();
    const bool isPlayer = team == kPlayerTeam;
    Sprite chosen = isPlayer ? Sprite() : enemyBanner;
    if (battle.isCB) chosen = isPlayer ? cb_playerBanner : cb_enemyBanner;
    // Comes last, so a marathon's banner wins if both flags are set. If the chosen sprite is
    // empty, the faction's banner stands in.
    if (battle.isMarathon) chosen = isPlayer ? mar_playerBanner : mar_enemyBanner;
    return chosen ? chosen : factionBanner(isPlayer ? Faction::Velmora : battle.enemyFaction);
}

void UnitsListBattle::ResetUnitsBattleInfo() {
    // Everything goes back to its default except what is copied back below, so a new field that
    // must outlast a reset has to be added here. battleScript and the general references are
    // dropped and must be set again. isBattleFinished is kept, so a reset alone does not make
    // CountBattleUnits active again.
    const UnitsListBattle last = std::exchange(*this, {});
    eAI_canCallForHelp = true;
    audioManagerScript = last.audioManagerScript;
    availableMessengers = last.availableMessengers;
    isBattleFinished = last.isBattleFinished;
    enemyPhaseIIcanFindTarget = last.enemyPhaseIIcanFindTarget;
    eAI_isAdvancedHQ = last.eAI_isAdvancedHQ;
    canRepeatChargeTactic = last.canRepeatChargeTactic;
    cb_playerBanner = last.cb_playerBanner;
    cb_enemyBanner = last.cb_enemyBanner;
    _surroundLeft = last._surroundLeft;
}

void UnitsListBattle::CountBattleUnits() {
    if (isBattleFinished) return;
    // Checked first, so if both armies are gone the result is a defeat. Player units still fleeing
    // do not delay it, whereas a victory also waits until fleeingUnits_E is empty.
    if (playerUnitsList.empty()) {
        // Set before EndBattle, so that a further call finds the battle finished and cannot end it
        // twice.
        isBattleFinished = true;
        // The beaten side is left with the soldiers who fled; the winner's are counted from its
        // standing units.
        playerSoldiersAB = playerSoldiers_Fled;
        enemySoldierAB = standDown(enemyUnitsList);
        battleScript->EndBattle(BattleResult::Defeat);
    } else if (enemyUnitsList.empty() && fleeingUnits_E.empty()) {
        isBattleFinished = true;
        enemySoldierAB = enemySoldiers_Fled;
        playerSoldiersAB = standDown(playerUnitsList);
        battleScript->EndBattle(BattleResult::Victory);
    } else if (enemyUnitsList.size() <= kLastStandUnits && !alreadyEvacuatedCamp) {
        alreadyEvacuatedCamp = true;
        if (_campScripts[kEnemyTeam]) _campScripts[kEnemyTeam]->StartAbandonCamp();
    }
}

void UnitsListBattle::GetArmiesMorale() {
    playerArmyMorale = armyMorale(playerSoldiersCurrent, playerSoldierBB);
    enemyArmyMorale = armyMorale(enemySoldiersCurrent, enemySoldierBB);
}

void UnitsListBattle::DeadPlayerHQ(Vec2 startPos) {
    battleScript->WhenOurGeneralDies();
    if (battleScript->isControlHQ) {
        battleScript->StopHQcontrol();
        battleScript->CloseHQcontrolScreen();
    }
    HQscript = nullptr;
    for (UnitMovement* unit : playerUnitsList) {
        // Every escort in the army ends here, whoever it was for. With isCompanion off,
        // MovingFighting goes back to steering at the unit's own target.
        unit->targetAsCompanion = nullptr;
        unit->isCompanion = false;
        unit->HQdead_MoraleReduction(startPos);
    }
}

void UnitsListBattle::DeadEnemyHQ(Vec2 startPos) {
    HQenemyScript = nullptr;
    for (UnitMovement* unit : enemyUnitsList) unit->HQdead_MoraleReduction(startPos);
}

void UnitsListBattle::EnemySecondOrder() {
    if (!HQenemyScript) return;
    battleScript->EnemyHQhornCall(HQenemyScript->position());
    for (UnitMovement* unit : enemyUnitsList) {
        unit->ApplyPhaseII();
        if (enemyPhaseIIcanFindTarget || unit->unitType == UnitType::S) unit->CanFindTarget();
    }
}

void UnitsListBattle::EnemyThirdOrder() {
    if (!HQenemyScript) return;
    battleScript->EnemyHQhornCall(HQenemyScript->position());
    for (UnitMovement* unit : enemyUnitsList) unit->ApplyPhaseIII();
}

void UnitsListBattle::Special_AI_Tactics(EnemyTactic whatTactic) {
    // This tactic concerns the general alone, so the switch below leaves the other units as they
    // are.
    if (whatTactic == EnemyTactic::GeneralBack && HQenemyScript) HQenemyScript->GoBackToStartPos();
    for (UnitMovement* unit : enemyUnitsList) {
        switch (whatTactic) {
            case EnemyTactic::AllAttack: unit->StopDefendingCamp(); break;
            case EnemyTactic::AllBack: unit->GoBackToStartPos(); break;
            case EnemyTactic::AllRun: unit->ChangeMoveMode(MoveMode::Run); break;
            default: break;
        }
    }
}

void UnitsListBattle::EAI_CallForHelp(Vec2 whereToHelp) {
    // With no reserve left, the flag is turned off to show that calling is pointless.
    if (list_enemyReserve.empty()) {
        eAI_canCallForHelp = false;
        return;
    }
    const auto nearer = [whereToHelp](const UnitMovement* a, const UnitMovement* b) {
        return distance(a->position(), whereToHelp) < distance(b->position(), whereToHelp);
    };
    UnitMovement* helper = *std::min_element(list_enemyReserve.begin(), list_enemyReserve.end(), nearer);
    helper->MoveToAsReserve(whereToHelp);
}

void UnitsListBattle::AI_Tactic_CheckPlayerX(const UnitList& toWhatArmy) {
    constexpr float kOffCentre = 2;
    constexpr float kFurthestOut = 9.4f;
    const float playerX = GetCentralPosition_Army(playerUnitsList).x;
    if (playerUnitsList.empty() || std::abs(playerX - kFieldCentre.x) <= kOffCentre) return;
    // Multiplying by this sign mirrors the field, so that `outermost` and the limit are measured
    // towards the player's side in both cases.
    const float side = playerX < kFieldCentre.x ? -1 : 1;

    // A copy, so that leaving out flanking units and bosses does not remove them from the army.
    UnitList line = toWhatArmy;
    std::erase_if(line, [](const UnitMovement* unit) { return unit->isSurround || unit->isBoss; });
    float outermost = -kField.size().x;
    for (const UnitMovement* unit : line) outermost = std::max(outermost, side * (unit->position().x - kFieldCentre.x));
    float shift = 0.8f * std::abs(playerX - GetCentralPosition_Army(toWhatArmy).x);
    // Stops the outermost unit at the limit. With it at 6 and a gap of 5 between the armies, the
    // shift would be 4 and end at 10, so it is cut to 3.4.
    if (outermost + shift > kFurthestOut) shift = std::abs(kFurthestOut - outermost);
    for (UnitMovement* unit : line) unit->XposTactic(side * shift);
}

Vec2 UnitsListBattle::GetCentralPosition_Army(const UnitList& listToCheck) const {
    // Gives the origin if either army is empty, even when the list asked about has units, so
    // callers must check for that themselves.
    if (playerUnitsList.empty() || enemyUnitsList.empty() || listToCheck.empty()) return {};
    return meanPosition(listToCheck);
}

// An army with no units left keeps its last value.
void UnitsListBattle::GetBehindArmiesPoint() {
    if (!playerUnitsList.empty()) playerBehindPoint = meanPosition(playerUnitsList).y;
    if (!enemyUnitsList.empty()) enemyBehindPoint = meanPosition(enemyUnitsList).y;
}

bool UnitsListBattle::GetMiddlePointWhenAmbush() const {
    if (playerUnitsList.empty()) return false;
    const float tail = playerUnitsList.back()->position().y;
    // Both the midpoint and the tail must be far enough up: a head at 6 and a tail at -9 give
    // -1.5, which is too low.
    return (playerUnitsList.front()->position().y + tail) / 2 > -0.8f && tail > -9.5f;
}

bool UnitsListBattle::GetEnemyArmyPosChecks1() const {
    return !enemyUnitsList.empty() && enemyUnitsList.back()->position().y < 9.3f;
}

bool UnitsListBattle::GetEnemyArmyPosChecks2() const {
    return !enemyUnitsList.empty() && enemyUnitsList.front()->position().y < -9;
}

void UnitsListBattle::OrderPlayerArmyList(const MarchOrder& customOrder) {
    const auto rank = [&customOrder](const UnitMovement* unit) {
        const auto place = std::find(customOrder.begin(), customOrder.end(), unit->unitType);
        // Types that the order does not name rank -1 and so go to the front. The stable sort keeps
        // units of one type in their former sequence.
        return place == customOrder.end() ? -1 : place - customOrder.begin();
    };
    std::stable_sort(playerUnitsList.begin(), playerUnitsList.end(),
                     [&rank](const UnitMovement* a, const UnitMovement* b) { return rank(a) < rank(b); });
}

}  // namespace velmora
