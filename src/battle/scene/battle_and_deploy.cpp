/*
 * Builds the battle scene and ties its parts together. buildBattleScene creates the services,
 * camera and canvas and hands them to the controller, whose onCreate adds a component for each
 * duty and screen. Most of the other methods just pass a request from the units or scenarios to
 * the component in charge. Both ways out of the scene run through leaveFor, which clears the state
 * that outlives the scene before it requests the next one.
 */
#include "battle/scene/battle_and_deploy.h"

#include "battle/maps/battle_layers.h"
#include "battle/scenarios/campaign_battle_manager.h"
#include "battle/scenarios/marathon/marathon_manager.h"
#include "battle/scene/army_orders.h"
#include "battle/scene/battle_camera.h"
#include "battle/scene/battle_end.h"
#include "battle/scene/battle_hud.h"
#include "battle/scene/battle_options.h"
#include "battle/scene/battle_set_up.h"
#include "battle/scene/deploy_grid_manager.h"
#include "battle/scene/deploy_screen.h"
#include "battle/scene/field_input.h"
#include "battle/scene/fight_start.h"
#include "battle/scene/general_control.h"
#include "battle/scene/order_arrow.h"
#include "battle/scene/speed_control.h"
#include "battle/scene/unit_info_panel.h"
#include "platform/camera.h"
#include "platform/renderers.h"
#include "shell/loader/device_setup.h"
#include "shell/state/army_skills.h"
#include "shell/state/units_sprites_references.h"

namespace velmora {
namespace {

/// A little behind the middle, so that the player's rear rank stands clear of his buttons.
constexpr Vec2 kOpeningView{-10, -1};

// buildBattleScene also takes the camera's first size from kPhone, before this component is
// attached.
struct ResolutionManagerBattle : ScreenFitter {
    static constexpr Fit kTablet{8, 0.8f}, kPhone{9, 0.5f};
    ResolutionManagerBattle(Canvas& canvas, Camera& camera) : ScreenFitter(canvas, camera, kTablet, kPhone) {}
};

// Describes a marathon battle in the save for the next scene to read. The flags for the other
// kinds of battle are cleared, because code such as musterArmies tests them to decide which armies
// to raise.
void prepareMarathonLevel() {
    auto& game = record<LocalCampaignSave>();
    game.battleType = BattleType::Normal;
    game.isTutorial = game.isHistoricalBattle = game.isCB = false;
    game.isMarathon = game.isEnemyAttacking = game.inBattle = true;
    game.enemyMoveMode = MoveMode::Walk;
    game.difficulty = Difficulty::Normal;
    game.AssignDifficultyMod();
    record<ArmySkills>().useStandaloneBattleValues();
}

}  // namespace

BattleAndDeploy& buildBattleScene(HelpScreenTemplate helpScreen) {
    const SceneServices services = addSceneServices(battleSounds(), std::move(helpScreen));
    Camera& camera = createCamera(kOpeningView, ResolutionManagerBattle::kPhone.cameraSize);
    Canvas& canvas = createCanvas("Canvas_Battle");
    camera.object().add<ResolutionManagerBattle>(canvas, camera);
    return createObject("BattleAndDeploy").add<BattleAndDeploy>(services, camera, canvas);
}

// Only stores what it is given; the components are null until onCreate has run.
BattleAndDeploy::BattleAndDeploy(const SceneServices& services, Camera& camera, Canvas& canvas)
    : audioManager(services.audioManager),
      adressablesLoader(services.adressablesLoader),
      mainCamera(camera),
      canvas_(canvas) {}

void BattleAndDeploy::onCreate() {
    registerBattle();

    Object& self = object();
    battleManager = self.add<Campaign_BattleManager>();
    view = self.add<BattleCamera>(*this, *mainCamera);
    arrow_ = createObject("orderArrow").add<OrderArrow>();
    fight = self.add<FightStart>(*this);
    fieldInput = self.add<FieldInput>(*this);
    deployGridManager = self.add<DeployGridManager>(*this);

    // The screens, from the lowest to the uppermost.
    deployScreen = self.add<DeployScreen>(*this, *canvas_);
    // The four components that follow take the HUD in their constructors, and ArmyOrders adds its
    // button to the HUD's row there, so the HUD has to come first.
    hud = self.add<BattleHud>(*this, *canvas_);
    armyOrders = self.add<ArmyOrders>(*this, *hud);
    general = self.add<GeneralControl>(*this, *hud);
    unitInfo = self.add<UnitInfoPanel>(*this, *hud);
    speed = self.add<SpeedControl>(*this, *hud);
    // The layer exists early so that the marathon's manager can receive it, but it joins the
    // canvas only after BattleEnd. That places it above the result and below the options and the
    // set-up screen.
    Box& marathonLayer = stack();
    if (record<LocalCampaignSave>().isMarathon)
        marathonManagerScript = self.add<MarathonManager>(*this, *deployGridManager, marathonLayer);
    ending = self.add<BattleEnd>(*this, *canvas_);
    canvas_->append(marathonLayer);
    options = self.add<BattleOptions>(*this, *canvas_);
    setUp = self.add<BattleSetUp>(*this, *canvas_);

    // The battle manager was added first and without arguments, so its links are set here, once
    // the grid and the HUD's slider exist.
    battleManager->battleMainScript = this;
    battleManager->deployGridManager = deployGridManager;
    battleManager->balanceSlider = hud->balanceSlider;
}

void BattleAndDeploy::ClickOn_ChangeGameSpeedPause() {
    speed->ClickOn_ChangeGameSpeedPause();
}

void BattleAndDeploy::ShowArrow(Vec2 startPoint, Vec2 endPoint) {
    arrow_->ShowArrow(startPoint, endPoint);
}

void BattleAndDeploy::HideArrow() {
    arrow_->HideArrow();
}

// The order buttons for a single unit belong to the unit panel, so the request goes one step
// further, to its orders member.
void BattleAndDeploy::CheckButtonsUnitInfo(UnitMovement& umScript) {
    unitInfo->orders->CheckButtonsUnitInfo(umScript);
}

void BattleAndDeploy::CloseUnitInfoWhenDestruction() {
    unitInfo->CloseUnitInfoWhenDestruction();
}

void BattleAndDeploy::ShowUnitName(UnitMovement& unit) {
    unitInfo->showIdentity(unit);
}

void BattleAndDeploy::CheckCompanionResult(UnitMovement* choosenCompanion, int compSlot) {
    general->CheckCompanionResult(choosenCompanion, compSlot);
}

void BattleAndDeploy::CompanionDies(UnitMovement& comp) {
    general->CompanionDies(comp);
}

// Both ways of commanding end with the general: the screen of horn calls closes and the orders for
// single units are withdrawn.
void BattleAndDeploy::WhenOurGeneralDies() {
    armyOrders->WhenOurGeneralDies();
    unitInfo->orders->withdraw();
}

void BattleAndDeploy::StopHQcontrol() {
    general->StopHQcontrol();
}

void BattleAndDeploy::CloseHQcontrolScreen() {
    general->CloseHQcontrolScreen();
}

// Draws the ring in the enemy's colour and plays no sound here, whereas the player's call plays
// its sound in ArmyOrders.
void BattleAndDeploy::EnemyHQhornCall(Vec2 whereHQ) {
    showHornCall(whereHQ, record<UnitsSpritesReferences>().enemyColor);
}

void BattleAndDeploy::EndBattle(BattleResult result) {
    ending->EndBattle(result);
}

void BattleAndDeploy::ShowCurrentSoldiers() {
    hud->ShowCurrentSoldiers();
}

void BattleAndDeploy::StartCheckingMiddlePoint() {
    fight->StartCheckingMiddlePoint();
}

void BattleAndDeploy::StartCheckingEnemyArmyPosWhenAmbush() {
    fight->StartCheckingEnemyArmyPosWhenAmbush();
}

// Relies on the manager that onCreate adds only when the save says isMarathon, so it must not be
// called in other battles.
void BattleAndDeploy::InstantiateMarathonEnemyReferences(int level) {
    marathonManagerScript->InstantiateMarathonEnemyReferences(level);
}

// The deployment screen, its grid and the options are shown and hidden as one.
void BattleAndDeploy::showDeployScreens(bool shown) {
    deployScreen->UI_Deploy->setActive(shown);
    deployGridManager->deployGridsParent->setActive(shown);
    options->UI_Options->setActive(shown);
}

void BattleAndDeploy::turnMap(float degrees) {
    setUp->turnMap(degrees);
}

void BattleAndDeploy::showUnitsAboveTrees(bool above) {
    // The trees move, not the units: one step beneath the deployment grid puts them under it, and
    // BattleOrder::Trees returns them to their usual place.
    setUp->battleMapTrees->sortingOrder = above ? BattleOrder::DeployGrid - 1 : BattleOrder::Trees;
}

void BattleAndDeploy::GameSpeed(float newSpeed) {
    setTimeScale(newSpeed);
}

void BattleAndDeploy::ShowMarathonStatsScreen() {
    ending->hideResult();
}

void BattleAndDeploy::ClickOn_Options() {
    options->ClickOn_Options();
}

void BattleAndDeploy::ClickOn_O_MainMenu() {
    startRoutine(leaveFor(SceneIndex::MainMenu));
}

// A restart does not rewind the running battle; it leaves the scene just as a return to the menu
// does, and leaveFor then prepares a new level.
void BattleAndDeploy::Mar_RestartScene() {
    startRoutine(leaveFor(SceneIndex::MarathonOrTutorial));
}

// The steps run in a fixed order: wait for the frame to end, release what the battle holds, reset
// the save, and only then ask for the next scene.
Routine BattleAndDeploy::leaveFor(SceneIndex scene) {
    // The units need the registry for as long as this frame lasts.
    co_await endOfFrame();
    // A battle may be left while paused or speeded up, and the next scene should not inherit that
    // speed.
    setTimeScale(1);
    adressablesLoader->UnloadEverythingBattle();
    record<UnitsListBattle>().ResetUnitsBattleInfo();
    battleManager->StopCheckingBalance();
    record<LocalCampaignSave>().ResetLocalCampaignData();
    // This has to follow the reset of the save, which would otherwise undo these settings.
    if (scene == SceneIndex::MarathonOrTutorial) prepareMarathonLevel();
    requestScene(scene);
}

}  // namespace velmora
