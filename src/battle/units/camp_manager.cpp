/*
 * Follows a camp from its set-up through raids to its fall or abandonment. Hits add up in
 * campDmgReceiver, and reaching a threshold raises destructionLvl by one and reveals more damage;
 * the last threshold calls fall, which ends camp duties on both sides and sets the losers'
 * moraleCamp. StartAbandonCamp decides instead by how near the enemy stands. ReceiveStartInfo has
 * to run first, as it sets the side and the posts.
 */
#include "battle/units/camp_manager.h"

#include <glm/common.hpp>

#include "battle/maps/battle_layers.h"
#include "battle/units/battle_effects.h"
#include "battle/units/unit_movement.h"
#include "battle/units/units_list_battle.h"
#include "platform/record.h"
#include "platform/renderers.h"

namespace velmora {
namespace {

// In the camp's own space, a ring about 1.05 to 1.22 from its centre, inside the collider radius
// of 1.3 that _campPrefab gives it.
constexpr std::array<Vec2, kMaxCampDefenders> _defendersPos{{{-1.034f, 0.585f},
                                                             {-0.263f, 1.022f},
                                                             {0.591f, 1.066f},
                                                             {1.027f, 0.335f},
                                                             {1.086f, -0.505f},
                                                             {0.372f, -1.035f},
                                                             {-0.507f, -1.035f},
                                                             {-1.076f, -0.286f}}};

/// The hits after which each damage level is reached.
constexpr std::array<float, 3> kHitsForLevel{10, 25, 40};
constexpr float kLostCampMorale = 0.85f;
// Equal to the duration of 6 in fleeingCaravansPart, so wagons keep setting out while the camp
// fades; change both together.
constexpr float kStrikingCampSeconds = 6;

// Intact is -1, so it becomes 0, the first index of the thresholds and effects. Destroyed must not
// be passed in, as it would give 3, past their end.
CampDamageLevel worse(CampDamageLevel level) {
    return CampDamageLevel(toInt(level) + 1);
}

}  // namespace

void CampManager::ReceiveStartInfo(int team) {
    myTeam = team;
    object().layer = team == kEnemyTeam ? PhysicsLayer::EnemyCamp : PhysicsLayer::PlayerCamp;
    destructionLvl = CampDamageLevel::Intact;
    isAbandoned = false;

    // Some camps stand so near the edge that a post would lie beyond it.
    const Rect reachable = kField.grown(-0.45f);
    list_orderedDefPos.clear();
    for (const Vec2& post : _defendersPos) {
        const Vec2 place = object().transformPoint(post);
        // Clamping works on each axis: a post 0.2 beyond the edge is pulled back to 0.45 inside
        // it.
        list_orderedDefPos.push_back({false, glm::clamp(place, reachable.min, reachable.max)});
    }
}

bool CampManager::hasFreePost() const {
    return std::any_of(list_orderedDefPos.begin(), list_orderedDefPos.end(),
                       [](const DefendersPositions& post) { return !post.isOcuppied; });
}

// At equal distances the earlier post wins. Ask hasFreePost first, since the (0, 0) returned for a
// full camp looks like any other place.
Vec2 CampManager::AssignDefenderPosition(const UnitMovement& defenderScript) {
    const Vec2 from = defenderScript.position();
    DefendersPositions* nearest = nullptr;
    for (DefendersPositions& post : list_orderedDefPos)
        if (!post.isOcuppied && (!nearest || distance(from, post.worldPos) < distance(from, nearest->worldPos)))
            nearest = &post;
    if (!nearest) return {};
    nearest->isOcuppied = true;
    return nearest->worldPos;
}

void CampManager::setLevel(CampDamageLevel level) {
    destructionLvl = level;
    // Showing the lower levels too matters when a camp jumps from Intact straight to Destroyed.
    for (int shown = 0; shown <= toInt(level); ++shown) _destructionEffects[shown]->setActive(true);
}

void CampManager::Camp_ReceiveDmg() {
    ++campDmgReceiver;
    // The tenth hit brings Damaged, the 25th BadlyDamaged and the 40th Destroyed. isDestroyed must
    // be tested first, because a destroyed camp has no next threshold to look up.
    if (isDestroyed() || campDmgReceiver < kHitsForLevel[toInt(worse(destructionLvl))]) return;
    setLevel(worse(destructionLvl));
    // Only the enemy keeps a reserve, and it comes to save its own camp, not to burn ours.
    if (destructionLvl == CampDamageLevel::Damaged && myTeam == kEnemyTeam)
        record<UnitsListBattle>().EAI_CallForHelp(object().position());
    if (isDestroyed()) fall();
}

void CampManager::fall() {
    auto& registry = record<UnitsListBattle>();
    for (UnitMovement* unit : registry.unitsOf(myTeam)) {
        if (unit->defendsCamp()) unit->StopDefendingCamp();
        unit->moraleCamp = kLostCampMorale;
    }
    // The other side is found as 1 - myTeam, which relies on the teams being numbered 0 and 1.
    for (UnitMovement* unit : registry.unitsOf(1 - myTeam))
        if (unit->attacksCamp()) unit->StopCampAttack();
    myColl->setEnabled(false);
}

void CampManager::StartAbandonCamp() {
    if (isDestroyed()) return;
    const LayerMask enemyLayer = layerMask(myTeam == kEnemyTeam ? PhysicsLayer::PlayerUnits : PhysicsLayer::EnemyUnits);
    const auto enemyWithin = [&](float radius) { return overlapCircle(object().position(), radius, enemyLayer); };
    myColl->setEnabled(false);
    // An enemy within 1.2 destroys the camp at once and no wagons leave. One at 1.5 costs it a
    // single level, and wagons leave but the picture stays. With nobody within 2 the whole camp
    // fades away.
    if (enemyWithin(1.2f)) return setLevel(CampDamageLevel::Destroyed);
    const bool isUnhindered = !enemyWithin(2);
    if (!isUnhindered) setLevel(worse(destructionLvl));
    startRoutine(RetreatCamp(isUnhindered));
}

Routine CampManager::RetreatCamp(bool isTotalRetreat) {
    isAbandoned = true;
    fleeingCaravansPart(object().position());
    if (!isTotalRetreat) co_return;
    for (float elapsed = 0; elapsed < kStrikingCampSeconds; elapsed += deltaTime()) {
        mySprRend->color = lerpClamped(kWhite, kTransparent, elapsed / kStrikingCampSeconds);
        co_await nextFrame();
    }
    // The loop ends before it draws full transparency, so the renderer is switched off to remove
    // the last trace.
    mySprRend->setEnabled(false);
}

}  // namespace velmora
