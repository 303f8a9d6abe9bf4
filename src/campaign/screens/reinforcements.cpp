/*
 * Plays the arrival of the senate's convoy in timed steps and hands its load to the army.
 * CheckIfRFT starts it once the convoy's time has run out: the UI is hidden and the followers set
 * off, RFTarrived shows the message three seconds later, and GiveRFTcontent adds the load one
 * second after that. The convoy stays in the save until this last step, so the pending calls are
 * what tells a running arrival from one that has yet to start.
 */
#include "campaign/screens/reinforcements.h"

#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/map_interface.h"
#include "campaign/screens/roster.h"
#include "campaign/world/army_resources.h"
#include "campaign/world/campaign_icons_interactions.h"
#include "campaign/world/unit_campaign.h"
#include "shell/state/campaign_statistics.h"
#include "shell/state/local_campaign_save.h"
#include "texts/tables/text_manager.h"

namespace velmora {

namespace {

using Texts = TextManager;

// The delay between the followers' start and the message.
constexpr float kApproachSeconds = 3;
// The delay between the message and the moment the load is added.
constexpr float kUnloadingSeconds = 1;
constexpr float kPictureSize = 96;

Box& cargo(const Localized& name, Node& picture, Label& amount) {
    return captioned(name, picture).gap(6).with(amount.fontSize(theme::kHeadingSize));
}

}  // namespace

void Reinforcements::onCreate() {
    // The first troop counter is for heavy infantry and the second for heavy cavalry.
    // ShowRFTscreen fills them by the same positions.
    Box& load = grid(
        2,
        cargo(Texts::text_SE_AskSupplies, icon(Icon::Supplies, kPictureSize), BIND(text_RFTsuppliesX, figureLabel())),
        cargo(Texts::text_SE_AskEquipment, icon(Icon::Equipment, kPictureSize),
              BIND(text_RFTequipmentX, figureLabel())),
        cargo(Texts::text_SE_AskInfantry, RFT_troops[0].build("RFT_troops", kPictureSize, ":0"),
              BIND(text_RFThiX, figureLabel())),
        cargo(Texts::text_SE_AskCavalry, RFT_troops[1].build("RFT_troops", kPictureSize, ":1"),
              BIND(text_RFThcX, figureLabel())));
    BIND(UI_WS_RFT, ui.mapInterface->addMessage(Frieze::Convoy, heading(Texts::text_RFT_Title),
                                                label(Texts::text_RFT_Message).centered(), well(load.gap(4)),
                                                primaryButton(kContinueCaption, ON(ClickOn_AddRFTtroops))));
}

void Reinforcements::CheckIfRFT() {
    const auto& convoy = record<LocalCampaignSave>()._RFTconvoy;
    // While GiveRFTcontent is pending the convoy is still stored and due, so without this check a
    // second call would start the arrival again.
    if (!convoy || convoy->time > 0 || isCallPending(&Reinforcements::GiveRFTcontent)) return;
    // The followers are already on their way. A repeated request only hides the UI again and
    // starts no second timer.
    if (isCallPending(&Reinforcements::RFTarrived)) return ui.HideUI();
    SetUpForRFTarrival();
    currentSettlement().RFT_sea ? ui.playerScript->CallFollowersRFTsea() : ui.playerScript->CallFollowersRFTland();
}

void Reinforcements::SetUpForRFTarrival() {
    ui.HideUI();
    callAfter(kApproachSeconds, &Reinforcements::RFTarrived);
}

void Reinforcements::RFTarrived() {
    ShowRFTscreen();
    ui.HideUI();
}

// Copies the amounts into the labels while the convoy is still stored, so they stay readable after
// GiveRFTcontent has taken it. Without a convoy the labels keep their last text and the later call
// gives nothing.
void Reinforcements::ShowRFTscreen() {
    play("hornRFT");
    ui.mapInterface->UI_QuickMenu->setActive(false);
    UI_WS_RFT->setActive(true);
    record<LocalCampaignSave>().isRFT = true;
    if (const auto& convoy = record<LocalCampaignSave>()._RFTconvoy) {
        text_RFTsuppliesX->setText(std::to_string(convoy->supplies));
        text_RFTequipmentX->setText(std::to_string(convoy->equipment));
        text_RFThiX->setText(std::to_string(convoy->HI));
        text_RFThcX->setText(std::to_string(convoy->HC));
        RFT_troops[0].show(UnitType::HI);
        RFT_troops[1].show(UnitType::HC);
    }
    callAfter(kUnloadingSeconds, &Reinforcements::GiveRFTcontent);
}

void Reinforcements::GiveRFTcontent() {
    // Takes the convoy out of the save before handing it over, so a second call finds nothing to
    // give. This also lets the senate accept a new request.
    const auto convoy = std::exchange(record<LocalCampaignSave>()._RFTconvoy, std::nullopt);
    if (!convoy) return;
    treasury().AddResources(0, convoy->supplies, convoy->equipment);
    enlist(UnitType::HI, convoy->HI);
    enlist(UnitType::HC, convoy->HC);
    // New units were added at the end, so one sort after both types puts them in their places.
    ui.roster->OrderUnitsReferences();
}

// Each unit takes the next home district for its name and counts once in the statistics. A count
// of zero adds none.
void Reinforcements::enlist(UnitType type, int count) {
    for (int made = 0; made < count; ++made) {
        ui.roster->enlist(type, ui.roster->nextHomeDistrict());
        ++record<CampaignStatistics>().senateReinforcements;
    }
}

void Reinforcements::ClickOn_AddRFTtroops() {
    play("SelectUI");
    ExitRFTscreen();
}

// Leaves a pending GiveRFTcontent alone, so closing the message within its first second does not
// lose the load.
void Reinforcements::ExitRFTscreen() {
    UI_WS_RFT->setActive(false);
    record<LocalCampaignSave>().isRFT = false;
    ui.ShowUI();
}

}  // namespace velmora
