#pragma once

#include "battle/scene/battle_duty.h"
#include "battle/units/battle_templates.h"

namespace velmora {

class Node;
class SpriteRenderer;

/// Leads from the black screen to the end of deployment: the armies, the map, its walls and camps, and the opening
/// of each type of battle.
class BattleSetUp : public BattleDuty {
public:
    BattleSetUp(BattleAndDeploy& battle, Node& canvas);

    /// The field's solid edges, which are open while a column marches in.
    Ref<Object> BT_TerrainLimitColls;
    Ref<SpriteRenderer> battleMapTrees;

    void StartDeploy();
    void ClickOn_EndDeploy();
    /// Takes the grids away, and lets the trees, which lay under them, cover the units.
    void closeDeployment();
    void turnMap(float degrees);

private:
    void onStart() override;
    Routine BlackFade(float desiredAlpha);
    Routine InstatiateUnitsReferences();
    /// All but two marathon levels are fought on generated ground, under a map's trees.
    bool hasPaintedGround() const;
    int pictureIndex() const;

    void openFieldBattle();
    void openEnemyAmbush();
    void openPlayerAmbush();
    void SetCameraToDefaultInEnemyAmbush();
    void SetCameraToDefaultInPlayerAmbush();
    void LetEndDeploy();

    void SetUpBattleMapSprites();
    void InstantiateSiegeSceneObjects(int battleNumber);
    void InstantiateDestroyablesAreas();
    void SetUpCamps();

    Ref<Object> BT_TerrainTriggers;
    Ref<Node> sRend_blackFade;
};

CampStyle ObtainCorrectCampFaction(Faction realFaction);

}  // namespace velmora
