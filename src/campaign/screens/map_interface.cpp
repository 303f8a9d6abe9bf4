/*
 * Lays out the controls around the map and keeps the button bar in step with the screens it opens.
 * onCreate builds the layers, into which the other parts put their panels, either directly or
 * through addMessage. Screens of the bar register with addScreen; onLateUpdate then asks them each
 * frame whether they are open, to light the buttons and to hide the map's own controls beneath
 * them. The treasury, the date and the settlement's name are not polled, so their show methods
 * must be called after those values change.
 */
#include "campaign/screens/map_interface.h"

#include "campaign/screens/army_screen.h"
#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/logistics_screen.h"
#include "campaign/screens/map_view.h"
#include "campaign/screens/options_menu.h"
#include "campaign/screens/recruitment_screen.h"
#include "campaign/screens/regions_screen.h"
#include "campaign/screens/senate_screen.h"
#include "campaign/screens/settlement_screen.h"
#include "campaign/screens/skills_screen.h"
#include "campaign/world/army_resources.h"
#include "campaign/world/campaign_icons_interactions.h"
#include "platform/renderers.h"
#include "texts/tables/text_manager.h"

namespace velmora {

namespace {

constexpr Localized kRecruit{"Recruit", "Reclutar", "Recruter", "Recrutar", "Recluta"};
constexpr Localized kSkillsCaption{"Skills", "Habilidades", "Compétences", "Habilidades", "Abilità"};
constexpr Localized kMapCaption{"Map", "Mapa", "Carte", "Mapa", "Mappa"};

constexpr float kMessageWidth = 960;
constexpr float kFigureSize = theme::kBodySize;

Button& screenButton(const Icon& which, const Localized& caption, Action action) {
    return button(std::move(action))
        .flow(Flow::Column)
        .gap(0)
        .padding(4, 8)
        .height(140)
        .grow()
        .with(icon(which, 68).at(anchor::kCenter), label(caption).fontSize(theme::kSmallSize).singleLine().centered());
}

Label& figure() {
    return label().fontSize(kFigureSize).singleLine();
}

Label& dateStroke() {
    return label("/").fontSize(kFigureSize).tint(theme::kBronze);
}

// Sets the colour at every call, so a figure that climbs back to 0 or more loses the bad tint.
void showAmount(Label& figure, int amount) {
    figure.setText(std::to_string(amount));
    figure.color = amount < 0 ? theme::kBad : theme::kText;
}

}  // namespace

void MapInterface::onCreate() {
    Box& bar = panel(BIND(UI_DownButtons, buildScreenButtons()), buildTreasury())
                   .background(Sprite("widgets/slim_panel"))
                   .padding(18)
                   .gap(10);
    Box& corners =
        stack(BIND(cornerLayer, stack()),
              BIND(UI_Options, medallion(Icon::Menu, ON(ui.options->ClickOn_Options), 132)).at(anchor::kTopRight));
    Box& orders = row().justify(Align::Center).gap(24).hidden();
    // The quick menu, the settlement row and the bar share one column, so switching UI_DownScreen
    // off, as the map view does, removes all three at once.
    Box& bottom = column(BIND(UI_QuickMenu, orders), BIND(settlementRow, buildSettlementRow()), bar).gap(6);

    // The order matters for stacking: the map's controls go in first and the messages last, so
    // that a message covers everything else.
    ui.canvas->append(BIND(mapLayer, stack()), screenCorners(corners),
                      safeArea(column(BIND(screenArea, stack()).grow(), BIND(UI_DownScreen, bottom)).gap(6)),
                      BIND(UI_MessageScreenParent, stack()));
}

Box& MapInterface::buildSettlementRow() {
    constexpr float kHeight = theme::kSmallestControl;
    Button& plaque =
        button(ON(ui.settlementScreen->ClickOn_Region))
            .height(kHeight)
            .minWidth(520)
            .gap(22)
            .with(BIND(currentBanner, image()).size(54, 72), BIND(currentIconName, heading()).fontSize(44).singleLine(),
                  icon(campaign_icon::kSettlement, 56));
    Button& help = medallion(Icon::Help, ON(ui.options->ClickOn_Help, 0), kHeight);
    // The empty stack on the left is as wide as the help button on the right, so the two spacers
    // come out equal and the plaque stays centred.
    return row(stack().width(kHeight), spacer(), BIND(button_RegionInfo, plaque), spacer(), BIND(button_Help, help));
}

Box& MapInterface::buildScreenButtons() {
    using namespace campaign_icon;
    using Texts = TextManager;
    // Seven captions that can be read do not fit in one row of a phone: the army's own screens above, the world's
    // below.
    Box& army =
        row(BIND(button_ArmyInfo, screenButton(kArmy, Texts::string_AS_Title, ON(ui.army->ClickOn_ArmyStats))),
            BIND(button_Recruitment, screenButton(kRecruitment, kRecruit, ON(ui.recruitment->ClickOn_Recruitment))),
            BIND(button_Skills, screenButton(kSkills, kSkillsCaption, ON(ui.skills->ClickOn_ArmySkills))))
            .gap(6);
    Box& world =
        row(BIND(button_Regions,
                 screenButton(kRegions, Texts::text_RegionsListTitle, ON(ui.regions->ClickOn_RegionsList))),
            BIND(button_Logistics, screenButton(kLogistics, Texts::text_LO_Title, ON(ui.logistics->ClickOn_Logistics))),
            BIND(button_Senate, screenButton(kSenate, Texts::text_SE_Title, ON(ui.senate->ClickOn_Senate))),
            BIND(button_MiniMap, screenButton(kMap, kMapCaption, ON(ui.mapView->ClickOn_WarFog))))
            .gap(6);
    return column(army, world).gap(6);
}

Box& MapInterface::buildTreasury() {
    Box& date = row(icon(Icon::Time).margin(0, 0, 8, 0), BIND(text_day, figure()), dateStroke(),
                    BIND(text_month, figure()), dateStroke(), BIND(text_year, figure()))
                    .named("date")
                    .gap(3)
                    .grow(1.35f);
    return well(row(date, stat(Icon::Gold, BIND(showGold, figure())).grow(),
                    stat(Icon::Supplies, BIND(showSupplies, figure())).grow(),
                    stat(Icon::Equipment, BIND(showEquipment, figure())).grow())
                    .gap(6))
        .padding(22, 12, 8, 12)
        .named("treasury");
}

// The bar mirrors the screens' state here, so that no screen can leave it showing the wrong thing.
void MapInterface::onLateUpdate() {
    const auto isOpen = [](const BarScreen* screen) { return screen->isOpen(); };
    // The map button has no line here, because its view hides the whole bar while it is open.
    button_ArmyInfo->selected = ui.army->isOpen();
    button_Recruitment->selected = ui.recruitment->isOpen();
    button_Skills->selected = ui.skills->isOpen();
    button_Regions->selected = ui.regions->isOpen();
    button_Logistics->selected = ui.logistics->isOpen();
    button_Senate->selected = ui.senate->isOpen();
    // Lit only while the settlement screen shows the current settlement, not while it shows
    // another one.
    button_RegionInfo->selected = ui.settlementScreen->showsCurrentSettlement();

    // With no screen registered yet, none_of yields true and the map counts as clear.
    const bool mapIsClear = std::none_of(screens_.begin(), screens_.end(), isOpen);
    mapLayer->setActive(mapIsClear);
    cornerLayer->setActive(mapIsClear);
    // Reads the selected flag set above, so it must come after it. The row stays visible over the
    // current settlement's own screen, where its plaque remains in reach, but goes when another
    // screen opens or the button bar is hidden.
    settlementRow->setActive(UI_DownButtons->activeSelf() && (mapIsClear || button_RegionInfo->selected));
    // Copied every frame, so a settlement's change of flag appears without a call, unlike its
    // name.
    currentBanner->sprite = currentSettlement().iconFlag->sprite;
}

Box& MapInterface::addMessage(Box& frame) {
    // The message is returned hidden. The caller keeps the reference and shows or hides the
    // message with setActive.
    Box& message = modal(frame.maxWidth(kMessageWidth).gap(24)).hidden();
    UI_MessageScreenParent->append(message);
    return message;
}

void MapInterface::addScreen(BarScreen& screen) {
    // Only registered screens count when the map is tested for being clear, and only they are put
    // away by dismissScreens.
    screens_.emplace_back(screen);
}

void MapInterface::dismissScreens(const BarScreen* kept) {
    // The default of nullptr matches no screen, so a call without an argument puts away every open
    // one.
    for (BarScreen* screen : screens_)
        if (screen != kept && screen->isOpen()) screen->dismiss();
}

void MapInterface::showResources() {
    showAmount(*showGold, treasury().gold);
    showAmount(*showSupplies, treasury().supplies);
    showAmount(*showEquipment, treasury().equipment);
}

void MapInterface::showDate() {
    text_day->setText(std::to_string(treasury().day));
    text_month->setText(std::to_string(treasury().month));
    text_year->setText(std::to_string(treasury().year));
}

void MapInterface::showSettlementName() {
    currentIconName->setText(currentSettlement().iconName);
}

}  // namespace velmora
