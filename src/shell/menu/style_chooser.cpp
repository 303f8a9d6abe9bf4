/*
 * Runs the page on which the player tries out a unit style and an army colour. The choice is a
 * draft in newStyle and armyNewColor: open fills it from the records, the click handlers change
 * it, and ShowStyle redraws the whole preview from it. The records stay as they were until
 * ClickOn_AcceptStyle copies the draft into them, has the settings saved and calls accepted_,
 * which decides where to go next.
 */
#include "shell/menu/style_chooser.h"

#include "platform/record.h"
#include "shell/menu/counter_view.h"
#include "shell/menu/units_sprites_ref_giver.h"
#include "shell/state/local_campaign_save.h"
#include "texts/tables/text_manager_main_menu.h"

namespace velmora {
namespace {

constexpr Localized kPictograms{"Emblems", "Emblemas", "Emblèmes", "Emblemas", "Emblemi"};
constexpr Localized kRanks{"Soldiers", "Soldados", "Soldats", "Soldados", "Soldati"};
constexpr Localized kArmyColor{"Army color", "Color del ejército", "Couleur de l’armée", "Cor do exército",
                               "Colore dell’esercito"};
constexpr Localized kAccept{"Accept", "Aceptar", "Accepter", "Aceitar", "Accetta"};

/// All dark enough to carry an ivory emblem.
constexpr Color kPalette[]{
    kDefaultPlayerColor,  Color::hex(0x2a74b4), Color::hex(0x1c8486), Color::hex(0x2e7d46),
    Color::hex(0x6f8a24), Color::hex(0xb88a14), Color::hex(0xc4601c), Color::hex(0xb8302c),
    Color::hex(0xa83670), Color::hex(0x6e3496), Color::hex(0x5c6c7c), Color::hex(0x1e2a52),
};

}  // namespace

// The army preview and the palette are built first, since the page takes them in as finished
// parts. Pictures that depend on the draft get their sprite or colour from ShowStyle, so the page
// must be reached through open.
StyleChooser::StyleChooser(MenuStage& stage, UnitsSpritesRefGiver& giver, std::function<void()> accepted)
    : stage_(stage), unitsSpritesRefGiver(giver), accepted_(std::move(accepted)) {
    Box& army = row().gap(8).justify(Align::Center);
    for (UnitType type : RosterOrder)
        army.append(stack(BIND(showStyleUnitBackground[type], image(basePicture(type))),
                          BIND(showStyleUnitSymbol[type], image()))
                        .size(118));

    Box& palette = grid(6);
    for (int swatch = 0; swatch < std::ssize(kPalette); ++swatch) {
        Image& paint = image(basePicture(UnitType::S)).tint(kPalette[swatch]).size(96).at(anchor::kCenter);
        // The position in swatches_ equals the index into kPalette; the click handler and
        // ShowStyle both rely on that.
        palette.append(*swatches_.emplace_back(card(ON(ClickOn_ChoseColorFromPalette, swatch)).with(paint)));
    }

    stage.addPage(BIND(UI_chooseStyle,
                       modal(panel(title(TextManagerMainMenu::text_style_title), meander(),
                                   grid(2, styleCard(UnitStyle::Pictograms, kPictograms, ON(ClickOn_StyleA)),
                                        styleCard(UnitStyle::Ranks, kRanks, ON(ClickOn_StyleB))),
                                   well(army), heading(kArmyColor).margin(0, 12, 0, 0), palette,
                                   primaryButton(Icon::Check, kAccept, ON(ClickOn_AcceptStyle)).margin(0, 12, 0, 0)))));
}

// Records the card and its sample under their style while the page is being put together, so
// ShowStyle can reach both by style later.
Button& StyleChooser::styleCard(UnitStyle style, const Localized& name, Action action) {
    styleSamples_[style] = CounterView::make(UnitType::HI, 170);
    styleCards_[style] = card(std::move(action)).padding(28).with(*styleSamples_[style], label(name).centered());
    return *styleCards_[style];
}

void StyleChooser::open() {
    // A style that has not been chosen yet counts as pictograms, so the draft holds one of the two
    // real styles and one card is selected from the start.
    const bool hasRanks = record<LocalCampaignSave>().choosenStyle == UnitStyle::Ranks;
    newStyle = hasRanks ? UnitStyle::Ranks : UnitStyle::Pictograms;
    armyNewColor = record<UnitsSpritesReferences>().playerColor;
    ShowStyle();
    stage_.open(UI_chooseStyle);
}

// Changes the draft alone; the counters in use keep their style until the player accepts.
void StyleChooser::chooseStyle(UnitStyle style) {
    stage_.play(kForwardSound);
    newStyle = style;
    ShowStyle();
}

// The index must be a valid one for kPalette, as it is not checked here. The swatches pass their
// own position.
void StyleChooser::ClickOn_ChoseColorFromPalette(int swatch) {
    armyNewColor = kPalette[swatch];
    ShowStyle();
}

// Safe to repeat, as it sets every picture and selection anew from the draft and adds nothing.
void StyleChooser::ShowStyle() {
    for (UnitType type : RosterOrder) {
        showStyleUnitBackground[type]->color = armyNewColor;
        showStyleUnitSymbol[type]->sprite = soldiersPicture(newStyle, type);
    }
    for (UnitStyle style : {UnitStyle::Pictograms, UnitStyle::Ranks}) {
        styleCards_[style]->selected = style == newStyle;
        // Both samples take the new colour but keep their own style, so the player can compare the
        // two.
        styleSamples_[style]->show(armyNewColor, style);
    }
    // Selection goes by colour, not by the last click: a stored colour that is in the palette is
    // marked as soon as the page opens, and one that is not leaves all swatches unmarked.
    for (std::size_t swatch = 0; swatch < swatches_.size(); ++swatch)
        swatches_[swatch]->selected = kPalette[swatch] == armyNewColor;
}

void StyleChooser::ClickOn_AcceptStyle() {
    stage_.play(kBackSound);
    auto& game = record<LocalCampaignSave>();
    unitsSpritesRefGiver.ChoseStyle(newStyle);
    game.choosenStyle = newStyle;
    // Tells UI_MainMenu::LateStart that the style has been handed over, so it can go straight to
    // the main buttons.
    game.styleIsLoaded = true;
    record<UnitsSpritesReferences>().playerColor = armyNewColor;
    // Must follow the changes above, because UI_MainMenu::SaveLanguage reads the style and the
    // colour from the records.
    stage_.services.settings->SaveGameLanguage();
    accepted_();
}

}  // namespace velmora
