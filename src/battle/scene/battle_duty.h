#pragma once

#include <string_view>

#include "platform/behaviour.h"

namespace velmora {

class BattleAndDeploy;
class UnitMovement;
struct LocalCampaignSave;
struct UnitsListBattle;
enum class AudioIndex;

/// One screen or duty of the battle. It sits on the controller's object, and reaches the others through the controller.
class BattleDuty : public Behaviour {
protected:
    explicit BattleDuty(BattleAndDeploy& battle);

    void play(std::string_view sound) const;
    /// A call that is heard across the whole field, and loudest near the unit.
    void playAt(AudioIndex sound, const UnitMovement& unit) const;

    BattleAndDeploy& battle_;
    LocalCampaignSave& game_;
    UnitsListBattle& registry_;
};

}  // namespace velmora
