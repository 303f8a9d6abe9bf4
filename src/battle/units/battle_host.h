#pragma once

#include "platform/behaviour.h"

namespace velmora {

class CantabricCircles;
class UnitMovement;

enum class BattleResult { Defeat, Victory };

/// The battle's controller, as far as units and the registry know it. The battle scene implements it.
class BattleHost : public Behaviour {
public:
    bool battleStarted = false;
    bool isSiege = false;
    bool enemyCampInsideWall = false;
    bool alreadyStartedSurround = false;
    /// The player steers the general directly.
    bool isControlHQ = false;
    Ref<UnitMovement> selectedUnitScript;
    Ref<CantabricCircles> cantabricCircles;

    virtual void ShowArrow(Vec2 startPoint, Vec2 endPoint) = 0;
    virtual void HideArrow() = 0;
    virtual void CheckButtonsUnitInfo(UnitMovement& umScript) = 0;
    virtual void CloseUnitInfoWhenDestruction() = 0;
    /// The selected unit has dismounted and has a new name.
    virtual void ShowUnitName(UnitMovement& unit) = 0;

    /// `choosenCompanion` is null if nobody is near enough.
    virtual void CheckCompanionResult(UnitMovement* choosenCompanion, int compSlot) = 0;
    virtual void CompanionDies(UnitMovement& comp) = 0;
    virtual void WhenOurGeneralDies() = 0;
    virtual void StopHQcontrol() = 0;
    virtual void CloseHQcontrolScreen() = 0;
    virtual void EnemyHQhornCall(Vec2 whereHQ) = 0;

    virtual void EndBattle(BattleResult result) = 0;

protected:
    /// Call it from onCreate. It enters the controller in the registry, and makes the missile pools and the keeper of
    /// the cantabrian circles.
    void registerBattle();
};

}  // namespace velmora
