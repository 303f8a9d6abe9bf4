#pragma once

#include <vector>

#include "battle/scenarios/marathon/marathon_run.h"
#include "platform/behaviour.h"
#include "platform/ui/controls.h"

namespace velmora {

class Label;
class UI_unitButtonMarathon;

/// The screen between two levels, on which the points won are spent on the army.
class MarathonScreen : public Behaviour {
public:
    /// The screen goes into `layer`; `start` and `options` are its two ways out.
    MarathonScreen(MarathonRun run, Node& layer, Action start, Action options);

    /// Shows the army, and counts up the points of the last victory.
    void SetMarathonScreen();
    /// Hides the screen, and throws the level's number over the field.
    void close();

    void UnitUI_Click(UI_unitButtonMarathon& selUnit);
    void ClickOn_IncreaseExperience();
    void ClickOn_RecruitNewUnits(UnitType whatType);
    void ClickOn_HealSingleUnit();
    void ClickOn_HealAll();

private:
    Node& headerRow(Action options);
    Node& unitActions();
    Node& recruitSection();
    Button& priced(MarathonCostSlot slot, Button& button, Node& picture, Node& caption);

    void showArmy();
    void SetActionsCosts();
    void showPoints();
    void showPurchase(const char* sound);
    UnitsReference* selection() const;
    Routine countUpPoints();
    Routine AnimateLevelText();

    MarathonRun run_;
    Ref<Node> marathonMainScreen;
    Ref<Node> mar_armyScreen;
    Ref<Node> recruiting_, armyIsFull_;
    Ref<Label> text_availablePoints, text_nextLevel, text_animatedLevel, text_selectedUnit, text_armySize;
    Ref<Image> _UI_nextExpLvl;
    EnumArray<MarathonCostSlot, Ref<Label>> _text_Costs;
    EnumArray<MarathonCostSlot, Ref<Button>> _button_actions;
    std::vector<Ref<UI_unitButtonMarathon>> unitButtons_;
    Ref<UI_unitButtonMarathon> selectedUnit;
    /// Won and ready to be spent, but not yet shown.
    int uncountedPoints_ = 0;
};

}  // namespace velmora
