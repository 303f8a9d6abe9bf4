/*
 * Sends a rider figure from the general to a unit and back. Two routines share the work:
 * GoingToUnit rides until the order is handed over or cannot be, then GoingToHQ brings him home,
 * hands the messenger back for use and destroys the figure. The destination travels with the order
 * and is passed on at delivery.
 */
#include "battle/scene/messenger_actions.h"

#include "battle/maps/battle_layers.h"
#include "battle/scene/battle_and_deploy.h"
#include "battle/scene/unit_info_panel.h"
#include "platform/renderers.h"
#include "shell/state/skill_modifier.h"

namespace velmora {
namespace {

constexpr float kEarshot = 0.6f;
constexpr Vec2 kFigureSize{0.46f, 0.46f};

}  // namespace

void messengerPref(BattleAndDeploy& battle, UnitMovement& target, MessengerOrder order, Vec2 destination) {
    createObject("Messenger", record<UnitsListBattle>().HQscript->position())
        .add<MessengerActions>(battle, target, order, destination);
}

MessengerActions::MessengerActions(BattleAndDeploy& battle, UnitMovement& target, MessengerOrder order,
                                   Vec2 destination)
    : BattleDuty(battle),
      targetScript(target),
      HQscript(registry_.HQscript),
      messageToDeliver(order),
      moveToOrderPos(destination),
      moveSpeed(modifierOf(ArmySkill::SwiftMounts)) {}

void MessengerActions::onCreate() {
    addSprite(object(), "disc", Sprite("command/rider_disc"), kFigureSize, BattleOrder::Messenger).color =
        sideColorOf(kPlayerTeam);
    addSprite(object(), "rider", Sprite("command/rider"), kFigureSize, BattleOrder::Messenger + 1);
}

bool MessengerActions::rideTo(Vec2 targetPos) {
    Object& figure = object();
    // Mirrors the figure when its goal lies to the left.
    figure.setLocalScale({targetPos.x < figure.position().x ? -1 : 1, 1});
    figure.setPosition(moveTowards(figure.position(), targetPos, moveSpeed * deltaTime()));
    return distance(figure.position(), targetPos) < kEarshot;
}

Routine MessengerActions::GoingToUnit() {
    // The target's position is read anew each frame, so he follows a moving unit. If it routs or
    // is gone the order is dropped, and he rides home all the same.
    while (!returningToHQ && targetScript && !targetScript->isRouting()) {
        returningToHQ = rideTo(targetScript->position());
        if (returningToHQ) targetScript->ReceiveMessage(messageToDeliver, moveToOrderPos);
        co_await nextFrame();
    }
    co_await GoingToHQ();
}

Routine MessengerActions::GoingToHQ() {
    // Here the flag means that he is still on his way, and it turns false within earshot of the
    // general.
    for (returningToHQ = true; returningToHQ && HQscript;) {
        // With the general in rout the rider vanishes and is not handed back.
        if (HQscript->isRouting()) {
            object().destroy();
            co_return;
        }
        returningToHQ = !rideTo(HQscript->position());
        co_await nextFrame();
    }
    battle_.unitInfo->orders->takeMessengerBack();
    object().destroy();
}

}  // namespace velmora
