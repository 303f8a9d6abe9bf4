#pragma once

#include "battle/scenarios/marathon/unit_group.h"
#include "battle/scenarios/marathon_levels.h"
#include "platform/behaviour.h"

namespace velmora {

class Image;
class Label;
class Node;
class ScenarioHost;

/// The scripted event of a boss level: the timer that starts it, the message that announces it, and the five scripts.
class BossEvents : public Behaviour {
public:
    /// The message goes into `layer`.
    BossEvents(ScenarioHost& controller, Node& layer);

    /// Prepares the level's event, which begins some time after the fight does.
    void AssignBossTrigger(BossEvent whatTrigger);
    void ClickOn_AcceptBossMessage();

private:
    Routine BossTimer(float firstTimer, int secondTimer, BossEvent whatTrigger);
    void BegindSpecialBossTrigger(BossEvent whatTrigger);
    /// Pauses the battle until the player has read the message.
    Routine announce(BossEvent boss);

    Routine BossTrigger_Massalians();
    // boss_hordes.cpp
    Routine BossTrigger_Gauls();
    Routine BossTrigger_Iberians();
    // boss_romans.cpp, boss_velmora.cpp
    Routine BossTrigger_Romans();
    Routine BossTrigger_Velmora();

    Ref<ScenarioHost> battleAndDeployScript;
    Ref<Node> bossMsgObj;
    Ref<Label> text_bossMsg;
    Ref<Image> image_bossBanner;
    bool acceptedBossMsg = false;
};

// What the Romans' script and Velmora's share.

UnitGroup enemyUnits();
/// Empty once he has fallen or fled.
UnitGroup enemyGeneral();
/// Whether any unit of the player's is not holding its ground.
bool playerIsMove();

/// An army's answer to a player who stands far to one side. The mounted wing on that side withdraws behind the lines,
/// to ride round to the other flank later, while all the rest shift across to face him.
struct WingSwing {
    enum class Side { None, Left, Right };

    WingSwing(const UnitGroup& leftWing, const UnitGroup& rightWing);

    /// Sounds the horn and sends the swinging wing back.
    void withdraw() const;
    void lineUp(const UnitGroup& infantry) const;

    /// None if the player is near the middle, or if the wing on his side is empty.
    Side intBoolCavBehind = Side::None;
    UnitGroup swinging;
    /// Both wings if neither swings.
    UnitGroup staying;
};

}  // namespace velmora
