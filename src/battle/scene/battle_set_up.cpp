/*
 * Prepares the field and opens the battle. onStart fades in from black, makes the edges and
 * terrain areas and, outside the marathon, musters the armies and goes on to StartDeploy; in a
 * marathon it does not start that step. StartDeploy puts up the map pictures, chooses an opening
 * by battle type and then pitches the camps. A field battle waits for the player, while the
 * ambushes run on delayed calls that move the camera or reveal a button. closeDeployment ends the
 * deploying stage and needs the trees' picture to exist.
 */
#include "battle/scene/battle_set_up.h"

#include <fmt/format.h>

#include "battle/maps/battle_layers.h"
#include "battle/maps/battle_map_objects.h"
#include "battle/scenarios/campaign_battle_manager.h"
#include "battle/scenarios/marathon_levels.h"
#include "battle/scene/army_muster.h"
#include "battle/scene/army_orders.h"
#include "battle/scene/battle_and_deploy.h"
#include "battle/scene/battle_camera.h"
#include "battle/scene/deploy_grid_manager.h"
#include "battle/scene/deploy_screen.h"
#include "battle/scene/fight_start.h"
#include "battle/units/camp_manager.h"
#include "battle/units/walls.h"
#include "platform/log.h"
#include "platform/renderers.h"
#include "shell/loader/adressables_manager.h"

namespace velmora {
namespace {

/// An ambush opens on the place where the column enters, and draws back to the whole field after this time.
constexpr float kAmbushCloseUp = 3;
// The close-up takes 1.5 of the 3 seconds before the view draws back, so the camera rests on the
// spot for the other 1.5. The whole field is in view after 3 + 5 = 8 seconds.
constexpr float kCloseUpSeconds = 1.5f;
constexpr float kDrawBackSeconds = 5;
constexpr float kWholeFieldSize = 12;

struct AmbushedRoad {
    int battleNumber;
    Vec2 closeUp;
};
constexpr AmbushedRoad kAmbushedRoads[]{{10, {-6.2f, -6.12f}}, {22, {-11.04f, -6.12f}}, {24, {-7, -6.12f}}};

bool liesBesideTheRoad(int battleNumber) {
    return battleNumber == 37 || battleNumber == 44;
}

/// The picture that the loader has fetched. For the tutorial it fetches none.
Sprite takePicture(Sprite& fetched, int mapIndex, const char* layer) {
    // Moves the fetched picture out and leaves the loader's record empty. Otherwise the path is
    // built from the index plus one in two digits: index 4 with "trees" gives
    // "battle_maps/05_trees".
    return fetched ? std::exchange(fetched, {}) : Sprite(fmt::format("battle_maps/{:02}_{}", mapIndex + 1, layer));
}

}  // namespace

CampStyle ObtainCorrectCampFaction(Faction realFaction) {
    switch (realFaction) {
        case Faction::Velmora: return CampStyle::Velmora;
        case Faction::Rome: return CampStyle::Roman;
        case Faction::Iberia:
        case Faction::Gallia: return CampStyle::Tribal;
        // Factions not named above share the Greek camp.
        default: return CampStyle::Greek;
    }
}

BattleSetUp::BattleSetUp(BattleAndDeploy& battle, Node& canvas) : BattleDuty(battle) {
    canvas.append(BIND(sRend_blackFade, stack().background(kBlack)));
}

void BattleSetUp::onStart() {
    startRoutine(BlackFade(0));
    registry_.isBattleFinished = false;
    BT_TerrainLimitColls = makeFieldEdges();
    makeFieldBorder();
    // Outside the marathon the stored number counts from one and the areas from zero, so 5 becomes
    // 4. A marathon number is used as it is.
    BT_TerrainTriggers = makeTerrainAreas(game_.terrainTriggerNumber - (game_.isMarathon ? 0 : 1),
                                          hasPaintedGround() ? TerrainSet::Everything : TerrainSet::ForestsOnly);
    if (!game_.isMarathon) startRoutine(InstatiateUnitsReferences());
}

// Runs to the desired opacity from the opposite end: 1 goes from clear to black and stays, 0 goes
// from black to clear. The node is switched off unless it ends black, so it does not go on
// covering the screen. Meant for 0 and 1 only: 0.5 would start from black and vanish at the end.
Routine BattleSetUp::BlackFade(float desiredAlpha) {
    sRend_blackFade->setActive(true);
    co_await animate(1, [this, desiredAlpha](float t) {
        sRend_blackFade->alpha = lerpClamped(desiredAlpha == 1 ? 0.0f : 1.0f, desiredAlpha, t);
    });
    sRend_blackFade->setActive(desiredAlpha == 1);
}

Routine BattleSetUp::InstatiateUnitsReferences() {
    musterArmies(game_);
    if (game_.isCB) registry_.canRepeatChargeTactic = true;
    battle_.fight->enemyIsAttacking = game_.isEnemyAttacking;
    // StartDeploy reaches into many other duties, so it is put off to the end of the frame instead
    // of running inside onStart.
    co_await endOfFrame();
    StartDeploy();
}

// Within a marathon only the levels of two bosses have a painted ground. On the others no ground
// picture is made and the terrain is limited to forests.
bool BattleSetUp::hasPaintedGround() const {
    const BossEvent boss = bossOfLevel(game_.marathonStats_Current.level);
    return !game_.isMarathon || boss == BossEvent::Massalians || boss == BossEvent::Velmora;
}

int BattleSetUp::pictureIndex() const {
    return game_.isMarathon ? game_.terrainTriggerNumber : game_.spriteBattleMapNumber - 1;
}

void BattleSetUp::StartDeploy() {
    // Must precede the openings, since openEnemyAmbush calls closeDeployment, which dereferences
    // battleMapTrees.
    SetUpBattleMapSprites();
    battle_.audioManager->MusicController(MusicType::Deployment);
    battle_.deployGridManager->showEnemyGrid(game_.isCB && game_.battleType != BattleType::PlayerAmbushes);
    switch (game_.battleType) {
        case BattleType::PlayerAmbushed: openEnemyAmbush(); break;
        case BattleType::PlayerAmbushes: openPlayerAmbush(); break;
        default: openFieldBattle();
    }
    SetUpCamps();
}

void BattleSetUp::openFieldBattle() {
    // A custom battle is recognised before a marathon, and a campaign battle is what remains.
    if (game_.isCB)
        battle_.battleManager->CustomBattle();
    else if (game_.isMarathon)
        battle_.battleManager->MarathonBattle(game_.marathonStats_Current.level);
    else
        battle_.battleManager->Battle(game_.playerIconPosition, BattleType::Normal);
    InstantiateSiegeSceneObjects(game_.playerIconPosition);
    battle_.deployScreen->offerStart();
}

// The player gets no time to deploy: the deploy screen and the plans are hidden, and the grids go
// as soon as the armies are placed.
void BattleSetUp::openEnemyAmbush() {
    // A battle that is not in the table gets no close-up; its camera stays where it is until the
    // delayed call shows the whole field.
    for (const AmbushedRoad& road : kAmbushedRoads)
        if (road.battleNumber == game_.playerIconPosition)
            battle_.view->SetCameraForPlayerAmbush(0, road.closeUp, BattleCamera::zoomOutMin, kCloseUpSeconds);
    callAfter(kAmbushCloseUp, &BattleSetUp::SetCameraToDefaultInEnemyAmbush);
    battle_.deployScreen->UI_Deploy->setActive(false);
    BT_TerrainLimitColls->setActive(false);
    battle_.battleManager->Battle(game_.playerIconPosition, BattleType::PlayerAmbushed);
    battle_.armyOrders->hidePlans();
    closeDeployment();
}

// The first half of the player's own ambush. Deployment stays open with the view turned by 90
// degrees, and ClickOn_EndDeploy carries on from there. The button for it appears after 3 seconds,
// when the camera's move of 1.5 seconds is over.
void BattleSetUp::openPlayerAmbush() {
    battle_.view->SetCameraForPlayerAmbush(90, {-9, 0}, 8, kCloseUpSeconds);
    BT_TerrainLimitColls->setActive(false);
    if (liesBesideTheRoad(game_.playerIconPosition)) battle_.deployGridManager->movePlayerGrid(kAmbushGrid);
    battle_.battleManager->Battle(game_.playerIconPosition, BattleType::PlayerAmbushes);
    callAfter(kAmbushCloseUp, &BattleSetUp::LetEndDeploy);
}

void BattleSetUp::LetEndDeploy() {
    battle_.deployScreen->endDeploy->setActive(true);
}

void BattleSetUp::ClickOn_EndDeploy() {
    // The selection and the tools are put away while the grids still exist, since closeDeployment
    // removes them.
    battle_.deployGridManager->ClickOn_Deselect();
    battle_.deployScreen->putToolsAway();
    battle_.battleManager->isEndDeploy = true;
    closeDeployment();
    // Turns the view back within a second and rests on the close-up for two more before the
    // delayed call draws back.
    battle_.view->SetCameraForPlayerAmbush(0, {-10, 6}, BattleCamera::zoomOutMin, 1);
    callAfter(kAmbushCloseUp, &BattleSetUp::SetCameraToDefaultInPlayerAmbush);
}

void BattleSetUp::SetCameraToDefaultInEnemyAmbush() {
    battle_.view->SetCameraForPlayerAmbush(0, kFieldCentre, kWholeFieldSize, kDrawBackSeconds);
}

void BattleSetUp::SetCameraToDefaultInPlayerAmbush() {
    battle_.view->SetCameraForPlayerAmbush(0, {-7.7f, 0}, kWholeFieldSize, kDrawBackSeconds);
}

void BattleSetUp::SetUpBattleMapSprites() {
    auto& assets = record<AdressablesManager>();
    const int map = pictureIndex();
    if (hasPaintedGround()) makeGroundPicture(map, takePicture(assets.battleMapSprites, map, "ground"));
    // Matters where there is no painted ground: the picture was then not taken, and the record
    // would go on holding it.
    assets.battleMapSprites = {};
    battleMapTrees = makeTreesPicture(takePicture(assets.battleMapTreesSprites, map, "trees"));
    // One step below the grid, so that its cells show over the trees while the player deploys.
    // closeDeployment raises the trees to their usual order.
    battleMapTrees->sortingOrder = BattleOrder::DeployGrid - 1;
}

void BattleSetUp::closeDeployment() {
    battle_.deployGridManager->removeGrids();
    battleMapTrees->sortingOrder = BattleOrder::Trees;
}

// The trees and the terrain areas have to turn by the same angle, or the areas would no longer lie
// under the trees that are drawn.
void BattleSetUp::turnMap(float degrees) {
    battleMapTrees->object().setRotation(degrees);
    BT_TerrainTriggers->setRotation(degrees);
}

void BattleSetUp::InstantiateSiegeSceneObjects(int battleNumber) {
    battle_.isSiege = isSiegeBattle(battleNumber);
    if (!battle_.isSiege) return;
    InstantiateDestroyablesAreas();
    // Towers and gates come together or not at all: if either list is empty, a warning is logged
    // and neither is placed. The destroyable areas are already made by then and remain.
    if (dic_towerPos(battleNumber).empty() || dic_siegeGates(battleNumber).empty())
        return logWarning(
            fmt::format("Tried to instantiate towers or gates, but didn't succed, in map number: {}", battleNumber));
    for (const MapPoint& tower : dic_towerPos(battleNumber)) towerPrefab(tower.position());
    for (const MapPoint& gate : dic_siegeGates(battleNumber)) _gatesPref(gateStyleOf(battleNumber), gate);
}

void BattleSetUp::InstantiateDestroyablesAreas() {
    for (const MapPoint& house : dic_destroyableAreasPos(game_.playerIconPosition))
        destroyableAreaPref(house.position());
}

void BattleSetUp::SetUpCamps() {
    CampSites sites = dic_CampsPos(pictureIndex());
    battle_.enemyCampInsideWall = isInsideWalls(sites.enemy.position(), 0.5f);
    if (game_.isMarathon && bossOfLevel(game_.marathonStats_Current.level) == BossEvent::Gauls)
        sites.enemy = {dic_CampsPosMarBoss.enemy.x, dic_CampsPosMarBoss.enemy.y, sites.enemy.angle};

    const Faction playerFaction = game_.isMarathon ? game_.marathonFaction : Faction::Velmora;
    // The player's camp comes first and the enemy's second, because BattleEnd::campOf looks them
    // up by team number.
    registry_._campScripts = {_campPrefab(ObtainCorrectCampFaction(playerFaction), sites.player, kPlayerTeam),
                              _campPrefab(ObtainCorrectCampFaction(game_.enemyFaction), sites.enemy, kEnemyTeam)};
}

}  // namespace velmora
