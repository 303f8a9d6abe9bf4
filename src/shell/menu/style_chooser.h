#pragma once

#include <vector>

#include "shell/menu/menu_stage.h"

namespace velmora {

class CounterView;
class UnitsSpritesRefGiver;

/// Lets the player choose how units are drawn and the colour of the army.
class StyleChooser {
public:
    StyleChooser(MenuStage& stage, UnitsSpritesRefGiver& giver, std::function<void()> accepted);

    /// Starts from the style and the colour that are in force.
    void open();

    void ClickOn_StyleA() { chooseStyle(UnitStyle::Pictograms); }
    void ClickOn_StyleB() { chooseStyle(UnitStyle::Ranks); }
    void ClickOn_ChoseColorFromPalette(int swatch);
    void ClickOn_AcceptStyle();

private:
    Button& styleCard(UnitStyle style, const Localized& name, Action action);
    void chooseStyle(UnitStyle style);
    void ShowStyle();

    MenuStage& stage_;
    UnitsSpritesRefGiver& unitsSpritesRefGiver;
    std::function<void()> accepted_;
    UnitStyle newStyle = UnitStyle::Pictograms;
    Color armyNewColor;

    Ref<Node> UI_chooseStyle;
    EnumArray<UnitStyle, Ref<Button>> styleCards_;
    EnumArray<UnitStyle, Ref<CounterView>> styleSamples_;
    /// The army in the chosen colour and style.
    EnumArray<UnitType, Ref<Image>> showStyleUnitBackground, showStyleUnitSymbol;
    std::vector<Ref<Button>> swatches_;
};

}  // namespace velmora
