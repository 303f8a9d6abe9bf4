#include "battle/units/tower_shoter.h"

#include "battle/maps/battle_layers.h"
#include "battle/maps/siege_pictures.h"
#include "battle/units/battle_effects.h"
#include "battle/units/missiles.h"
#include "battle/units/unit_movement.h"
#include "battle/units/units_list_battle.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "platform/record.h"

namespace velmora {
namespace {

constexpr LayerMask enemyLayer = layerMask(PhysicsLayer::PlayerUnits);
constexpr LayerMask friendlyLayer = layerMask(PhysicsLayer::EnemyUnits);
constexpr PooledEffect projectilePref = PooledEffect::TowerVolley;
constexpr float kWakeInterval = 2;
constexpr int kWakesPerVolley = 4;
constexpr float kRange = 4;
constexpr float kVolleyDamage = 4;
constexpr float kCollapseSeconds = 5;

}  // namespace

TowerShoter::TowerShoter(SpriteRenderer& picture) : picture_(picture) {}

void TowerShoter::onStart() {
    startRoutine(TowerShooting(rng().range(5.0f, 10.0f)));
}

Routine TowerShoter::TowerShooting(float startDelay) {
    co_await seconds(startDelay);
    isTowerActive = true;
    for (int wake = 1; !isTaken(); ++wake) {
        if (wake % kWakesPerVolley == 0) shootNearest();
        co_await seconds(kWakeInterval);
    }
    collapse();
}

bool TowerShoter::isTaken() const {
    const Vec2 here = object().position();
    if (overlapCircle(here, 1, friendlyLayer)) return false;
    return nearestUnit(here, overlapCircleAll(here, 1.5f, enemyLayer),
                       [](const UnitMovement& unit) { return !unit.whiteFlag->activeSelf(); });
}

void TowerShoter::shootNearest() {
    const auto& registry = record<UnitsListBattle>();
    const Vec2 here = object().position();
    UnitMovement* victim = UnitMovement::of(overlapCircle(here, kRange, enemyLayer));
    if (!victim || registry.isBattleFinished) return;
    projectilesSystem = registry.partPoolingScript->shoot(projectilePref, here, victim->position());
    callAfter(kVolleyFlight, &TowerShoter::LandProjectiles);
    victim->ReceiveDamage(kVolleyDamage * missileFactor(*victim, object().rotation()), true, false);
}

void TowerShoter::LandProjectiles() {
    ParticlesPooling::land(projectilesSystem);
}

void TowerShoter::collapse() {
    isTowerActive = false;
    destructionPref(object().position());
    createObject("FallenTower", object().position())
        .add<SpriteRenderer>(Sprite(kFallenTowerPicture.sprite), kFallenTowerPicture.size, BattleOrder::Tower - 1);
    startRoutine(animate(kCollapseSeconds, [this](float share) { picture_->color.a = 1 - share; }));
    object().destroyAfter(kCollapseSeconds);
}

}  // namespace velmora
