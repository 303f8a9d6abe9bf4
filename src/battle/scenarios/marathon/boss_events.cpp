/*
 * Runs the event of a boss level from its assignment to its script, and gives the scripts their
 * shared helpers. AssignBossTrigger() starts a timer, which waits for the battle to start and for
 * its delays to pass, and then launches the boss's script as a routine of its own. The script
 * awaits announce(), which holds the battle still until the button's handler sets acceptedBossMsg.
 */
#include "battle/scenarios/marathon/boss_events.h"

#include "battle/scenarios/muster.h"
#include "battle/scenarios/scenario_host.h"
#include "battle/units/unit_movement.h"
#include "platform/random.h"
#include "platform/record.h"
#include "shell/audio/audio_manager.h"
#include "texts/tables/text_manager_battle.h"
#include "widgets/widgets.h"

namespace velmora {
namespace {

// The no-break space in the French text keeps the exclamation mark from wrapping onto a line of
// its own.
constexpr Localized kToArms{"To arms!", "¡A las armas!", "Aux armes\u00a0!", "Às armas!", "Alle armi!"};

/// The Iberian riders show themselves for so long before they are called back.
constexpr float kIberianFeintSeconds = 30;

// The player stands to one side when his army's centre lies beyond these.
constexpr float kPlayerFarLeft = -12;
constexpr float kPlayerFarRight = -8;
// Added to y, which grows away from the player's side.
constexpr float kWingWithdrawal = 2.5f;

}  // namespace

BossEvents::BossEvents(ScenarioHost& controller, Node& layer) : battleAndDeployScript(controller) {
    Node& message = panel(BIND(image_bossBanner, image()).size(180, 240).at(anchor::kTop), meander(),
                          parchment(BIND(text_bossMsg, ink())),
                          primaryButton(Icon{"icons/crossed-swords"}, kToArms, ON(ClickOn_AcceptBossMessage)));
    layer.append(BIND(bossMsgObj, modal(message).hidden()));
}

// The random delays are drawn here, before the fight. The Iberians' map also turns at once, not
// when their event begins. A value that is no boss starts nothing.
void BossEvents::AssignBossTrigger(BossEvent whatTrigger) {
    if (whatTrigger == BossEvent::Gauls) {
        startRoutine(BossTimer(0, rng().range(40, 70), whatTrigger));
    } else if (whatTrigger == BossEvent::Iberians) {
        battleAndDeployScript->turnMap(180);
        startRoutine(BossTimer(kIberianFeintSeconds, rng().range(5, 10), whatTrigger));
    } else if (isBoss(whatTrigger)) {
        startRoutine(BossTimer(0, 0, whatTrigger));
    }
}

// Without the flag, announce() would stop the battle again at its next frame. The speed becomes 1
// whatever it was before the message.
void BossEvents::ClickOn_AcceptBossMessage() {
    record<UnitsListBattle>().audioManagerScript->PlayAudio("SelectSmallUI");
    acceptedBossMsg = true;
    bossMsgObj->setActive(false);
    battleAndDeployScript->GameSpeed(1);
}

// The start of the battle is polled once a second, so the delays can begin up to a second late.
// With a draw of 7, the Iberians are called back after 30 seconds and their script starts after
// 37.
Routine BossEvents::BossTimer(float firstTimer, int secondTimer, BossEvent whatTrigger) {
    while (!battleAndDeployScript->battleStarted) co_await seconds(1);
    co_await seconds(firstTimer);
    if (whatTrigger == BossEvent::Iberians) record<UnitsListBattle>().Special_AI_Tactics(EnemyTactic::AllBack);
    if (secondTimer > 0) co_await seconds(static_cast<float>(secondTimer));
    BegindSpecialBossTrigger(whatTrigger);
}

void BossEvents::BegindSpecialBossTrigger(BossEvent whatTrigger) {
    switch (whatTrigger) {
        case BossEvent::Gauls: startRoutine(BossTrigger_Gauls()); break;
        case BossEvent::Iberians: startRoutine(BossTrigger_Iberians()); break;
        case BossEvent::Massalians: startRoutine(BossTrigger_Massalians()); break;
        case BossEvent::Romans: startRoutine(BossTrigger_Romans()); break;
        case BossEvent::Velmora: startRoutine(BossTrigger_Velmora()); break;
        case BossEvent::None: break;
    }
}

Routine BossEvents::announce(BossEvent boss) {
    // A click on an earlier message leaves this true, which would end the wait below at once.
    acceptedBossMsg = false;
    // The boss's number is the index of his text, so the order of BossEvent and of the texts must
    // agree.
    text_bossMsg->setText(TextManagerBattle::str_Mar_BossMsg[static_cast<std::size_t>(boss)]);
    image_bossBanner->sprite = record<UnitsListBattle>().mar_enemyBanner;
    bossMsgObj->setActive(true);
    while (!acceptedBossMsg) {
        // Every frame, since closing the options or the help would let the battle run on behind the message.
        battleAndDeployScript->GameSpeed(0);
        co_await nextFrame();
    }
}

/// The walls of Massalia speak for themselves.
Routine BossEvents::BossTrigger_Massalians() {
    return announce(BossEvent::Massalians);
}

UnitGroup enemyUnits() {
    return UnitGroup(record<UnitsListBattle>().enemyUnitsList);
}

UnitGroup enemyGeneral() {
    const Ref<UnitMovement>& general = record<UnitsListBattle>().HQenemyScript;
    return general ? UnitGroup(UnitList{general}) : UnitGroup();
}

// One unit under any order but Hold is enough, and an army without units counts as waiting.
bool playerIsMove() {
    const UnitGroup player(record<UnitsListBattle>().playerUnitsList);
    return !player.where([](const UnitMovement& unit) { return unit.moveMode != MoveMode::Hold; }).empty();
}

// The choice is made once, from where the player stands now. With his centre at x = -14 the left
// wing swings and the right one stays; at -10, or at -14 with no left wing, both stay. Exactly -12
// or -8 still counts as the middle.
WingSwing::WingSwing(const UnitGroup& leftWing, const UnitGroup& rightWing) : staying(leftWing + rightWing) {
    const float playerX = UnitGroup(record<UnitsListBattle>().playerUnitsList).centre().x;
    if (playerX < kPlayerFarLeft && !leftWing.empty()) {
        intBoolCavBehind = Side::Left;
        swinging = leftWing;
        staying = rightWing;
    } else if (playerX > kPlayerFarRight && !rightWing.empty()) {
        intBoolCavBehind = Side::Right;
        swinging = rightWing;
        staying = leftWing;
    }
}

// The horn sounds even if no wing swings, so check intBoolCavBehind first.
void WingSwing::withdraw() const {
    soundEnemyHorn(AudioIndex::RomanHorn);
    swinging.moveBy({0, kWingWithdrawal});
}

// The swinging wing is left out, or it would be drawn back into the line it has just left.
void WingSwing::lineUp(const UnitGroup& infantry) const {
    record<UnitsListBattle>().AI_Tactic_CheckPlayerX((infantry + staying).present());
}

}  // namespace velmora
