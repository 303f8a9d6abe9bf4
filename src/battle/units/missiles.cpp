#include "battle/units/missiles.h"

#include "battle/maps/battle_layers.h"
#include "battle/units/unit_movement.h"
#include "platform/particles.h"

namespace velmora {
namespace {

constexpr EnumArray<ShieldItem, float> kThroughShield{1, 0.65f, 0.8f, 0.65f, 0.55f};
constexpr EnumArray<ArmourItem, float> kThroughArmour{1, 0.8f, 0.8f, 0.6f, 0.6f, 0.6f};
constexpr EnumArray<UnitType, float> kByType{1, 1, 1.1f, 1.1f, 1, 1.1f, 1.2f};

/// Missiles slow at this rate, and so come to rest where they were aimed as the volley lands.
constexpr float kMissileDrag = 1.7f;
constexpr float kMissileSpeedPerDistance = 1.9f;

ParticleSettings volleyOf(const char* sprite, int count, float size) {
    return {.sprite = Sprite(sprite),
            .duration = 0.1f,
            .burst = count,
            .lifetime = 2.8f,
            .area = {0.26f, 0.14f},
            .spread = 7,
            .drag = kMissileDrag,
            .startSize = size,
            .variation = 0.14f,
            .fadeIn = 0.02f,
            .fadeOut = 0.3f,
            .alignToMotion = true};
}

ParticleSettings restocAmmoPref() {
    return {.sprite = Sprite("effects/quiver"),
            .duration = 0.1f,
            .burst = 1,
            .lifetime = 2.2f,
            .spread = 0,
            .startSpeed = 0.7f,
            .drag = 1,
            .startSize = 0.5f,
            .startScale = 0.6f,
            .alignToMotion = true};
}

ParticleSettings lookOf(PooledEffect kind) {
    switch (kind) {
        case PooledEffect::TowerVolley: return volleyOf("effects/arrow", 4, 0.24f);
        case PooledEffect::Arrows: return volleyOf("effects/arrow", 12, 0.22f);
        case PooledEffect::SlingStones: return volleyOf("effects/stone", 14, 0.2f);
        case PooledEffect::Javelins: return volleyOf("effects/javelin", 9, 0.32f);
        case PooledEffect::Restock: break;
    }
    return restocAmmoPref();
}

/// Hands an effect back to its pool whenever it has played to its end.
struct ParticleCallBackManager {
    ParticlesPooling::Pool& whatPart;
    ParticleSystem& myPartSystem;

    void operator()() const {
        whatPart.push_back(myPartSystem);
        myPartSystem.object().setActive(false);
    }
};

}  // namespace

float missileFactor(const UnitMovement& victim, float shooterHeading) {
    const UnitsReference& gear = *victim.unitReference;
    const float turn = std::abs(deltaAngle(shooterHeading, victim.object().rotation()));
    const bool fromBehind = turn < 60;
    const float shield = fromBehind ? 1 : kThroughShield[gear.shield()];
    const float angle = fromBehind ? 3 : turn < 120 ? 1.5f : 1;
    return shield * kByType[victim.unitType] * kThroughArmour[gear.equipment[EquipmentSlot::Armour]] * angle *
           (victim.inCombat ? 0.5f : 1);
}

ParticlesPooling::Pool& ParticlesPooling::poolOf(PooledEffect kind) {
    return kind == PooledEffect::TowerVolley ? List_TowerProjectiles : List_SkirmishersProj[toInt(kind) - 1];
}

ParticleSystem& ParticlesPooling::take(PooledEffect kind, Vec2 position, float angle) {
    Pool& pool = poolOf(kind);
    if (pool.empty()) {
        Object& made = object().createChild("Effect");
        made.setActive(false);
        auto& effect = made.add<ParticleSystem>(lookOf(kind));
        effect.onStopped = ParticleCallBackManager{pool, effect};
        pool.push_back(effect);
    }
    ParticleSystem& effect = *pool.front();
    pool.pop_front();
    effect.object().setPosition(position);
    effect.object().setRotation(angle);
    effect.sortingOrder = BattleOrder::Missiles;
    return effect;
}

ParticleSystem& ParticlesPooling::shoot(PooledEffect volley, Vec2 from, Vec2 to) {
    ParticleSystem& effect = take(volley, from, angleOf(to - from));
    effect.settings.startSpeed = distance(from, to) * kMissileSpeedPerDistance;
    effect.object().setActive(true);
    return effect;
}

void ParticlesPooling::land(Ref<ParticleSystem>& volley) {
    if (volley) volley->sortingOrder = BattleOrder::Dust;
    volley = nullptr;
}

void ParticlesPooling::showRestock(Vec2 position) {
    take(PooledEffect::Restock, position, 0).object().setActive(true);
}

}  // namespace velmora
