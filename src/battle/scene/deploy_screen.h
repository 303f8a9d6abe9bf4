#pragma once

#include <vector>

#include "battle/scene/battle_duty.h"
#include "battle/scene/battle_look.h"
#include "battle/units/units_list_battle.h"

namespace velmora {

class PlansPanel;

/// The controls of deployment: the selection buttons, the formations, the side switch and the way into the fight.
/// The formations and the selection's panel take turns between the two armies, where they hide neither.
class DeployScreen : public BattleDuty {
public:
    DeployScreen(BattleAndDeploy& battle, Node& canvas);

    Ref<Node> UI_Deploy;
    Ref<Button> startBattle;
    Ref<Button> endDeploy;

    void OpenUnitsOrdersScreen(const UnitList& selectedUnit, bool isSameType, bool isPlayer);
    void CloseUnitsOrdersScreen();
    void AssignBannerForSwitchButton(bool isEnemyDeploy);
    /// Puts the deselect button where the start button stands.
    void offerDeselect();
    /// Shows the start button, unless the player has yet to end the deployment of an ambush.
    void offerStart();
    /// Leaves only room for the start button.
    void putToolsAway();
    /// Keeps the unit's sheet below so many canvas units under the top of the safe area, where a message stands.
    void keepClearAtTop(float height);

    void ClickOn_ArmyFormations();
    void ClickOn_SelectFormation(int whatFormation);
    void ClickOn_StartBattle();

private:
    void onCreate() override;
    Box& buildTools();
    Button& selectionButton(Action action, std::vector<UnitType> types);
    Button& buildDeselect();
    Box& buildFormations();
    Button& buildSideSwitch();
    void AssignArmyFormationButtonImage(int i);
    void SetDeployButtonUnitColor(bool isEnemyDeploy);
    void showBetweenArmies(Node& sheet);

    Ref<Node> canvas_;
    Ref<PlansPanel> plans_;
    Ref<Node> tools_;
    Ref<Button> buttonObj_deselect;
    Ref<Button> button_switchFactionDeploy;
    Ref<Image> image_factionSymbol;
    Ref<Button> UI_ArmyFormations;
    Ref<Image> image_ButtonArmyFormations;
    Ref<Node> UI_ArmyFormationsScreen;
    std::vector<Ref<Button>> formationButtons_;
    std::vector<Ref<Image>> image_unitColor;
    float clearAtTop_ = 0;
};

}  // namespace velmora
