/*
 * Places tokens for the enemy armies at the current and the next settlement, and makes them creep
 * towards the player. The two sets are kept apart so that, when the army moves on, the next
 * settlement's tokens become the current ones without being rebuilt. What scouting has revealed
 * decides whether a token appears on loading or only once the enemy advances.
 */
#include "campaign/world/enemy_army_markers.h"

#include "campaign/world/campaign_icons_interactions.h"
#include "campaign/world/map_pictures.h"
#include "platform/record.h"
#include "shell/state/local_campaign_save.h"
#include "shell/state/scout_manager.h"
#include "shell/state/units_sprites_references.h"

namespace velmora {
namespace {

constexpr float kCreepSpeed = 0.04f;
constexpr float kCreepTurnSpeed = 2;

constexpr int kSlotsPerRank = 5;
constexpr float kSymbolSize = 0.135f;
const Vec2 kSlotPitch{0.125f, 0.11f};

EnemyArmyCampaign& makeToken(const EnemyMarkerRow& row) {
    auto& colours = record<UnitsSpritesReferences>();
    // The colour passes through a shared record, so it is read back at once, before another row
    // can change it.
    colours.SetEnemyColor(row.colour);
    auto& token = createObject("EnemyArmy", row.position, row.rotation).add<EnemyArmyCampaign>();
    token.enemyArmyColor = colours.enemyColor;
    // The colour must already be set, as the counters are drawn with it.
    token.AssignEnemyArmy(row.slots);
    token.moveToPlayer = row.marches;
    return token;
}

}  // namespace

void EnemyArmyCampaign::AssignEnemyArmy(const EnemySlots& slots) {
    // Old counters go first, so the method can be called again with a new army.
    object().destroyChildren();
    for (int slot = 0; slot < int(slots.size()); ++slot) {
        // An empty slot leaves a gap, and the others keep their places.
        if (!slots[slot]) continue;
        Object& unit = addCounter(object(), *slots[slot], enemyArmyColor, kSymbolSize, MapOrder::Enemies);
        const Vec2 place(slot % kSlotsPerRank, slot / kSlotsPerRank);
        // Centres the block of two ranks on the token. Slot 7 is column 2 of rank 1, so it lands
        // at 0 across and 0.5 * 0.11 = 0.055 up.
        unit.setLocalPosition((place - Vec2{2, 0.5f}) * kSlotPitch);
        unit.setLocalRotation(180);
    }
}

Routine EnemyArmyCampaign::MoveToPlayer(Vec2 playerPos) {
    // Measured once, as the token walks straight along this line and the direction stays the same.
    const float facing = angleOf(object().position() - playerPos);
    // Arriving does not end the loop; only clearing the flag does. A token whose row does not
    // march never starts.
    while (moveToPlayer) {
        object().setPosition(moveTowards(object().position(), playerPos, kCreepSpeed * deltaTime()));
        object().setRotation(turnTowards(object().rotation(), facing, kCreepTurnSpeed * deltaTime()));
        co_await nextFrame();
    }
}

void EnemyArmyMarkers::CampaignEnemyArmyAppear(int settIndex, int index) {
    Tokens& tokens = index == ScoutManager::kCurrent ? enemyArmyRefCurrent : enemyArmyRefNext;
    std::size_t place = 0;
    // The rows for a settlement must fit the fixed places of the set.
    for (const EnemyMarkerRow& row : enemyMarkerRows(settIndex)) tokens[place++] = makeToken(row);
}

void EnemyArmyMarkers::LoadEnemyArmy() {
    const auto& campaign = record<LocalCampaignSave>();
    const auto& status = record<ScoutManager>().infoStatus;
    // A settlement that the player already holds shows no enemy, even if scouts once found one.
    if (status[ScoutManager::kCurrent] == ScoutInfo::EnemyFound &&
        campaign.currectIconScript->owner != SettlementOwner::Player)
        CampaignEnemyArmyAppear(campaign.currectIconScript->iconNumber, ScoutManager::kCurrent);
    if (status[ScoutManager::kNext] == ScoutInfo::EnemyFound && campaign.nextIconScript)
        CampaignEnemyArmyAppear(campaign.nextIconScript->iconNumber, ScoutManager::kNext);
}

void EnemyArmyMarkers::SetEnemyArmyWhenMove() {
    for (std::size_t place = 0; place < enemyArmyRefNext.size(); ++place)
        if (enemyArmyRefNext[place]) enemyArmyRefCurrent[place] = std::exchange(enemyArmyRefNext[place], nullptr);
}

void EnemyArmyMarkers::advanceOn(Vec2 playerPos) {
    const ScoutInfo known = record<ScoutManager>().infoStatus[ScoutManager::kCurrent];
    // After a failed or absent scouting no token was placed on loading, so it appears only now.
    if (known == ScoutInfo::NotScouted || known == ScoutInfo::Failed)
        CampaignEnemyArmyAppear(record<LocalCampaignSave>().currectIconScript->iconNumber, ScoutManager::kCurrent);
    // The second token only ever joins a first one.
    for (EnemyArmyCampaign* token : enemyArmyRefCurrent) {
        if (!token) break;
        // Each token runs its own routine, so they all creep at the same time.
        token->startRoutine(token->MoveToPlayer(playerPos));
    }
}

}  // namespace velmora
