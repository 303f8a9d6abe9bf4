#pragma once

#include <array>

#include "shell/menu/menu_stage.h"

namespace velmora {

/// The choice of a faction for the marathon, and the start of a new run or of its saved one.
class MarathonFactionScreen {
public:
    MarathonFactionScreen(MenuStage& stage, Action back);

    void open();

    /// Moves the choice by -1, 0 or 1.
    void ClickOn_Mar_SelectFaction(int whatInt);
    void ClickOn_Mar_FactionInfo() { showEquipment(false); }
    void ClickOn_Mar_FactionEquipment() { showEquipment(true); }
    void ClickOn_PlayMarathon() { start(false); }
    void ClickOn_ContinueMarathon() { start(true); }

private:
    Box& buildCarousel();
    Box& buildEquipment();
    void showEquipment(bool shown);
    void Mar_AssignCorrectEquipment();
    void start(bool hasData);
    void Mar_SetPlayerArmy(bool hasData) const;

    MenuStage& stage_;
    Faction selectedMarFaction = Faction::Velmora;

    Ref<Node> screen_Marathon, mar_FactionEquipment, mar_TransitionPart;
    std::array<Ref<Image>, 3> _prevNextFactionImage;
    Ref<Label> text_mar_factioName, text_factionInfo, transitionName_;
    Ref<Image> transitionBanner_;
    Ref<Button> infoTab_, equipmentTab_, mar_LoadMarButton;
    EnumArray<UnitType, Ref<Image>> _mar_unitsImages, _mar_unitsBackgrounds;
    EnumArray<UnitType, std::array<Ref<Image>, 4>> _mar_equipImages;
};

}  // namespace velmora
