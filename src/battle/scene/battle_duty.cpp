/*
 * Binds a duty to its controller and to two shared records, and sends its sounds through the
 * controller's audio manager, which must be set before either play method runs.
 */
#include "battle/scene/battle_duty.h"

#include "battle/scene/battle_and_deploy.h"

namespace velmora {

BattleDuty::BattleDuty(BattleAndDeploy& battle)
    : battle_(battle), game_(record<LocalCampaignSave>()), registry_(record<UnitsListBattle>()) {}

void BattleDuty::play(std::string_view sound) const {
    battle_.audioManager->PlayAudio(sound);
}

void BattleDuty::playAt(AudioIndex sound, const UnitMovement& unit) const {
    constexpr float kVolumeFarAway = 0.5f;
    battle_.audioManager->PlayAudioIndex_SetVolume(sound, unit.position(), kVolumeFarAway);
}

}  // namespace velmora
