/*
 * Gives a derived screen a hidden frame on the map and registers it with the map interface, so
 * that opening one screen can put away the others. buildFrame has to run first, since isOpen,
 * show, close and dismiss dereference the frame it makes.
 */
#include "campaign/screens/bar_screen.h"

#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/map_interface.h"
#include "campaign/screens/next_settlement_marker.h"

namespace velmora {

Box& BarScreen::buildFrame(Label& title, Action close) {
    frame_ = panel(header(title, std::move(close))).at(anchor::kBottomBar).hidden();
    ui.mapInterface->screenArea->append(*frame_);
    ui.mapInterface->addScreen(*this);
    return *frame_;
}

void BarScreen::open() {
    show();
    ui.nextMarker->TurnOffNextIconButton();
}

void BarScreen::show() {
    play("SelectSmallUI2");
    ui.mapInterface->dismissScreens(this);
    ui.mapInterface->UI_QuickMenu->setActive(false);
    ui.mapInterface->UI_Options->setActive(false);
    frame_->setActive(true);
}

void BarScreen::close() {
    play("SelectSmallUI");
    frame_->setActive(false);
    ui.ShowUI();
}

}  // namespace velmora
