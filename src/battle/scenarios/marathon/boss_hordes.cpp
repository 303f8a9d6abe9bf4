#include <span>
#include <vector>

#include "battle/maps/battle_layers.h"
#include "battle/scenarios/deploy_cell.h"
#include "battle/scenarios/marathon/boss_events.h"
#include "battle/scenarios/muster.h"
#include "battle/scenarios/scenario_host.h"
#include "battle/units/unit_movement.h"
#include "platform/camera.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "platform/record.h"
#include "shell/state/local_campaign_save.h"

// The two bosses who bring a second army onto the field in the middle of the fight.

namespace velmora {
namespace {

/// An edge of the field at which a horde can arrive.
struct Approach {
    Vec2 edge;
    /// The middle of the line on which the units appear, and the direction in which it runs.
    Vec2 line;
    Vec2 along;
    float rot;
    Vec2 desiredCamPos;
};

constexpr Approach kFromRight{{0, 0}, {-0.6f, 0}, {0, 1}, 90, {-2, 0}};
constexpr Approach kFromLeft{{-20, 0}, {-19.4f, 0}, {0, 1}, -90, {-18, 0}};
constexpr Approach kFromTop{{-10, 10}, {-10, 9.4f}, {1, 0}, kFacingPlayer, {-10, 8}};
constexpr Approach kApproaches[]{kFromRight, kFromLeft, kFromTop};

constexpr int kGaulishWarbands = 17;
constexpr float kWarbandSpacing = 0.61f;
constexpr float kIberianVanguardX[]{-11.34f, -8.72f, -13.94f, -6.12f, -16.54f, -3.56f};
constexpr float kIberianMainBodyX[]{-14.57f, -13.31f, -17.17f, -15.91f, -10.71f, -11.97f,
                                    -8.09f,  -9.35f,  -5.49f,  -6.75f,  -2.93f,  -4.19f};

constexpr int kHordeExperience = 1001;
constexpr int kRightEdge = 2;
constexpr float kWatchingCameraSize = 9;

/// From the middle of the line outwards, to either side in turn.
std::vector<Vec2> shoulderToShoulder(const Approach& approach) {
    std::vector<Vec2> enemiesPos;
    for (int i = 0; i < kGaulishWarbands; ++i) {
        const int step = i % 2 == 1 ? (i + 1) / 2 : -i / 2;
        enemiesPos.push_back(approach.line + approach.along * (kWarbandSpacing * static_cast<float>(step)));
    }
    return enemiesPos;
}

std::vector<Vec2> alongTheTop(std::span<const float> xs) {
    std::vector<Vec2> points;
    for (const float x : xs) points.emplace_back(x, kFromTop.line.y);
    return points;
}

/// A bank of dust that rolls in over the edge: thick along the ground, and a veil above the men.
void raiseDust(const Approach& approach) {
    Object& gaulBossPart = createObject("gaulBossPart", approach.edge, approach.rot);
    ParticleSettings dust{.sprite = Sprite("effects/puff"),
                          .duration = 9,
                          .burst = 40,
                          .rate = 36,
                          .lifetime = 5,
                          .area = {7.5f, 0.7f},
                          .spread = 50,
                          .startSpeed = 0.9f,
                          .drag = 0.35f,
                          .startSize = 1.6f,
                          .endScale = 2.1f,
                          .variation = 0.45f,
                          .startColor = Color::hex(0xd9c39a, 0.55f),
                          .fadeIn = 0.2f,
                          .fadeOut = 0.6f,
                          .spin = 20,
                          .sortingOrder = BattleOrder::Dust};
    gaulBossPart.add<ParticleSystem>(dust);
    dust.startColor.a = 0.14f;
    dust.sortingOrder = BattleOrder::Smoke;
    gaulBossPart.createChild("veil").add<ParticleSystem>(dust);
}

Routine lookAt(const Approach& approach) {
    const Ref<Camera> camera = mainCamera();
    return animate(1, [camera, camStartPos = camera->object().position(), desiredCamPos = approach.desiredCamPos,
                       startCamSize = camera->orthographicSize, desiredCamSize = kWatchingCameraSize](float share) {
        camera->object().setPosition(lerpClamped(camStartPos, desiredCamPos, share));
        camera->orthographicSize = lerpClamped(startCamSize, desiredCamSize, share);
    });
}

/// Both hordes are barely armed and barely trained, and come running.
void InstantiateEnemyBossArmy(UnitType type, float unitRot, const std::vector<Vec2>& unitsPos) {
    const UnitGroup player(record<UnitsListBattle>().playerUnitsList);
    (player + enemyUnits()).each([](UnitMovement& unit) { unit.CheckPosition(kRightEdge); });

    for (const Vec2& position : unitsPos) {
        const UnitPtr warband = makeUnit(type, false, kHordeExperience);
        warband->Marathon_DefaultEquipment_Boss(Faction::Gallia);
        record<LocalCampaignSave>().LCS_list_EnemyArmy.push_back(warband);

        UnitMovement& unit = musterUnit(warband, position, unitRot);
        unit.isBoss = true;
        unit.defaultRotDirection = unitRot;
        // The unit applies its first plan as it starts, so that is where its pace and temper belong.
        unit.moveMode = unit.moveModeI = MoveMode::Run;
        unit.combatMode = unit.combatModeI = CombatMode::Aggressive;
    }
}

}  // namespace

/// A few Gauls sit in their camp as bait, until the horde falls on the player from one side.
Routine BossEvents::BossTrigger_Gauls() {
    soundEnemyHorn(AudioIndex::TribalHorn);
    const Approach approach = rng().pick(kApproaches);
    raiseDust(approach);
    co_await seconds(2);

    co_await announce(BossEvent::Gauls);
    co_await lookAt(approach);
    // It may come through a wood, and must be seen all the same.
    battleAndDeployScript->showUnitsAboveTrees(true);
    InstantiateEnemyBossArmy(UnitType::LI, approach.rot, shoulderToShoulder(approach));
    soundEnemyHorn(AudioIndex::RomanHorn);
    co_await seconds(2);
    soundEnemyHorn(AudioIndex::TribalHorn);

    co_await seconds(25);
    battleAndDeployScript->showUnitsAboveTrees(false);
    record<UnitsListBattle>().Special_AI_Tactics(EnemyTactic::AllAttack);
}

/// The riders were only a screen. They fall back, and the real army comes over the hill in two waves.
Routine BossEvents::BossTrigger_Iberians() {
    auto& battle = record<UnitsListBattle>();
    battle.Special_AI_Tactics(EnemyTactic::AllBack);
    soundEnemyHorn(AudioIndex::TribalHorn);
    co_await seconds(8);
    raiseDust(kFromTop);
    co_await seconds(2);

    co_await announce(BossEvent::Iberians);
    co_await lookAt(kFromTop);
    soundEnemyHorn(AudioIndex::RomanHorn);
    InstantiateEnemyBossArmy(UnitType::LI, kFromTop.rot, alongTheTop(kIberianVanguardX));
    co_await seconds(4);
    InstantiateEnemyBossArmy(UnitType::HI, kFromTop.rot, alongTheTop(kIberianMainBodyX));
    co_await seconds(1);
    soundEnemyHorn(AudioIndex::TribalHorn);

    co_await seconds(10);
    battle.Special_AI_Tactics(EnemyTactic::AllRun);
}

}  // namespace velmora
