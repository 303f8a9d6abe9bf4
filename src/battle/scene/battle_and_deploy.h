#pragma once

#include <functional>

#include "battle/scenarios/scenario_host.h"
#include "battle/units/unit_movement.h"
#include "battle/units/units_list_battle.h"
#include "platform/record.h"
#include "shell/loader/scene_services.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {

class ArmyOrders;
class BattleCamera;
class BattleEnd;
class BattleHud;
class BattleOptions;
class BattleSetUp;
class Camera;
class Campaign_BattleManager;
class Canvas;
class DeployGridManager;
class DeployScreen;
class FieldInput;
class FightStart;
class GeneralControl;
class MarathonManager;
class OrderArrow;
class SpeedControl;
class UnitInfoPanel;

/// The controller of the battle scene. It owns one class for each screen and duty, and passes on to them what the units
/// and the scenarios ask of the scene.
class BattleAndDeploy : public ScenarioHost {
public:
    BattleAndDeploy(const SceneServices& services, Camera& camera, Canvas& canvas);

    Ref<AudioManager> audioManager;
    Ref<AdressablesLoader> adressablesLoader;
    Ref<Campaign_BattleManager> battleManager;
    /// Only in the marathon.
    Ref<MarathonManager> marathonManagerScript;

    Ref<BattleCamera> view;
    Ref<BattleSetUp> setUp;
    Ref<DeployGridManager> deployGridManager;
    Ref<DeployScreen> deployScreen;
    Ref<FightStart> fight;
    Ref<BattleHud> hud;
    Ref<SpeedControl> speed;
    Ref<FieldInput> fieldInput;
    Ref<UnitInfoPanel> unitInfo;
    Ref<ArmyOrders> armyOrders;
    Ref<GeneralControl> general;
    Ref<BattleEnd> ending;
    Ref<BattleOptions> options;

    /// Runs after the start button has started the fight.
    std::function<void()> onStartPressed;

    Canvas& canvas() const { return *canvas_; }
    void ClickOn_ChangeGameSpeedPause();

    void ShowArrow(Vec2 startPoint, Vec2 endPoint) override;
    void HideArrow() override;
    void CheckButtonsUnitInfo(UnitMovement& umScript) override;
    void CloseUnitInfoWhenDestruction() override;
    void ShowUnitName(UnitMovement& unit) override;
    void CheckCompanionResult(UnitMovement* choosenCompanion, int compSlot) override;
    void CompanionDies(UnitMovement& comp) override;
    void WhenOurGeneralDies() override;
    void StopHQcontrol() override;
    void CloseHQcontrolScreen() override;
    void EnemyHQhornCall(Vec2 whereHQ) override;
    void EndBattle(BattleResult result) override;

    void ShowCurrentSoldiers() override;
    void StartCheckingMiddlePoint() override;
    void StartCheckingEnemyArmyPosWhenAmbush() override;
    void InstantiateMarathonEnemyReferences(int level) override;
    void showDeployScreens(bool shown) override;
    void turnMap(float degrees) override;
    void showUnitsAboveTrees(bool above) override;
    void GameSpeed(float newSpeed) override;
    void ShowMarathonStatsScreen() override;
    void Mar_RestartScene() override;
    void ClickOn_Options() override;
    void ClickOn_O_MainMenu() override;

private:
    void onCreate() override;
    /// Lets go of everything that this battle holds outside its scene, and opens another.
    Routine leaveFor(SceneIndex scene);

    Ref<Camera> mainCamera;
    Ref<Canvas> canvas_;
    Ref<OrderArrow> arrow_;
};

/// Fills the empty scene with the battle that LocalCampaignSave describes: one of the campaign or the tutorial, a
/// historical or a custom one, or a level of the marathon.
BattleAndDeploy& buildBattleScene(HelpScreenTemplate helpScreen = {});

}  // namespace velmora
