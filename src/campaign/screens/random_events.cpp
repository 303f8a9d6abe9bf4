/*
 * Rolls for a random event, picks one that suits the situation and lays it out in a panel behind a
 * notification. The player's answer applies the effect and swaps the story for its conclusion,
 * after which the same panel can be closed. The event and whether it has been concluded are kept
 * in LocalCampaignSave, and the button handlers read them from there. The widgets that raise()
 * fills are made in onCreate(), so that has to run first.
 */
#include "campaign/screens/random_events.h"

#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/map_interface.h"
#include "campaign/screens/notifications.h"
#include "campaign/screens/roster.h"
#include "campaign/world/army_resources.h"
#include "campaign/world/campaign_icons_interactions.h"
#include "campaign/world/regions_manager.h"
#include "platform/random.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {

namespace {

using Texts = TextManager;
using enum RandomEvent;

// The chance goes back to this after a hit.
constexpr float kLowestChance = 1;
constexpr float kChancePerMiss = 2;

/// An event's picture, and where its texts are. Each decision has its own conclusion, counted on from the first.
struct EventStory {
    Frieze picture;
    int conclusion;
    int decisions = 0;
    int firstDecision = 0;
};

// Looked up by event, so the rows must keep the order of RandomEvent. Uprising's {14, 2, 3} means
// two decisions with texts 3 and 4 and conclusions 14 and 15.
constexpr EnumArray<RandomEvent, EventStory> kStories{{
    {Frieze::Victory, 0},
    {Frieze::Victory, 11, 3, 0},
    {Frieze::Unrest, 14, 2, 3},
    {Frieze::Drill, 16, 2, 5},
    {Frieze::Convoy, 1},
    {Frieze::March, 2},
    {Frieze::March, 3},
    {Frieze::Desertion, 4},
    {Frieze::March, 5},
    {Frieze::Raid, 18, 2, 7},
    {Frieze::Raid, 6},
    {Frieze::Drill, 7},
    {Frieze::Convoy, 8},
    {Frieze::Victory, 9},
    {Frieze::Convoy, 10},
}};

// No list is empty, so there is something to pick for any situation. Scouting takes the default
// branch.
std::vector<RandomEvent> eventsOf(EventSituation situation) {
    switch (situation) {
        case EventSituation::AfterBattle: return {LocalAdmiration, NobleCaptives, Uprising};
        case EventSituation::AfterCapture: return {VolunteerMilitia, Uprising};
        case EventSituation::Arrival:
            return {LostCarts, CaptivatingDisplay, EnlighteningStumble, Assassination, MysteriousEncounter};
        case EventSituation::AfterRaid: return {BeggingForMercy, PlunderersDelight, CombatLessons};
        default: return {GoldConvoy, NobleSupport, EquipmentConvoy};
    }
}

RandomEvent currentEvent() {
    return RandomEvent(record<LocalCampaignSave>().currenREM);
}

}  // namespace

void RandomEvents::onCreate() {
    Box& accept = column(primaryButton(kContinueCaption, ON(ClickOn_REM_Accept)));
    Box& answers = column().gap(12);
    // showDecisions() relies on this order: 0 is the accepting button, 1 the group of answers.
    UI_buttonsGrid = {accept, answers};
    for (int index = 0; index < kMostDecisions; ++index) {
        UI_textOptions[index] = buttonLabel();
        UI_buttonsOptions[index] = primaryButton(ON(ClickOn_REM_Decision, index)).with(*UI_textOptions[index]);
        answers.append(*UI_buttonsOptions[index]);
    }
    Box& frame = panel(BIND(picture, column()), BIND(text_REM_Title, heading()),
                       parchment(scroll(BIND(text_REM_content, ink()))), accept, answers);
    ui.notifications->setPanel(NotificationKind::RandomEvent,
                               BIND(UI_RandomEvent_Parent, ui.mapInterface->addMessage(frame)));
}

void RandomEvents::CheckIfRandomEvent(EventSituation situation) {
    float& chance = record<LocalCampaignSave>().randomEventChance;
    // A roll above the chance is a miss. At a chance of 1 a roll of 3 misses and lifts the chance
    // to 3, at which the same roll would hit.
    if (chance < float(rng().range(0, 100))) {
        chance += kChancePerMiss;
        return;
    }
    const std::vector<RandomEvent> candidates = eventsOf(situation);
    raise(rng().pick(candidates));
    chance = kLowestChance;
}

void RandomEvents::raise(RandomEvent event) {
    auto& campaign = record<LocalCampaignSave>();
    campaign.currenREM = toInt(event);
    // Cleared so that the next press on the accepting button applies the effect instead of closing
    // the panel.
    campaign.REMconclusion = false;
    ui.notifications->CreateLeftScreenButtons(NotificationKind::RandomEvent);

    const EventStory& story = kStories[event];
    picture->destroyChildren();
    picture->append(frieze(story.picture));
    text_REM_Title->setText(Texts::text_REM_title[toInt(event)]);
    text_REM_content->setText(Texts::text_REM_content[toInt(event)]);
    // Labels past the event's last decision keep their old text, which does not show because
    // showDecisions() hides their buttons.
    for (int index = 0; index < story.decisions; ++index)
        UI_textOptions[index]->setText(Texts::text_REM_decisions[story.firstDecision + index]);
    showDecisions(story.decisions);
}

// With no decisions the accepting button takes the place of the answers. An event with two
// decisions shows answers 0 and 1 and hides the third.
void RandomEvents::showDecisions(int count) {
    UI_buttonsGrid[0]->setActive(count == 0);
    UI_buttonsGrid[1]->setActive(count > 0);
    for (int index = 0; index < kMostDecisions; ++index) UI_buttonsOptions[index]->setActive(index < count);
}

void RandomEvents::ClickOn_REM_Accept() {
    // The button serves twice: the first press applies the effect and shows the conclusion, the
    // next one closes the panel. Testing the flag first keeps the effect from being applied again.
    if (record<LocalCampaignSave>().REMconclusion) return ui.notifications->close(NotificationKind::RandomEvent);
    takeEffect(currentEvent());
    REMconclusion(kStories[currentEvent()].conclusion);
}

void RandomEvents::ClickOn_REM_Decision(int index) {
    // Brings back the accepting button, which closes the panel once REMconclusion() has set the
    // flag.
    showDecisions(0);
    decide(currentEvent(), index);
    REMconclusion(kStories[currentEvent()].conclusion + index);
}

void RandomEvents::REMconclusion(int index) {
    record<LocalCampaignSave>().REMconclusion = true;
    text_REM_content->setText(Texts::text_REM_conclusion[index]);
}

// Handles the events without decisions. Those with decisions fall to the default and get their
// effect from decide().
void RandomEvents::takeEffect(RandomEvent event) {
    switch (event) {
        case LocalAdmiration:
        case CaptivatingDisplay: raiseCompliance(10); return play("SelectReturnUI");
        case LostCarts: treasury().SubstractResources(0, 200, 0); return play("UI_disbandUnit");
        case EnlighteningStumble:
            ++record<ArmySkills>().aSkills_points;
            ui.notifications->CreateLeftScreenButtons(NotificationKind::SkillPoints);
            return play("SelectUI");
        case Assassination:
            // A headquarters unit loses five soldiers but keeps at least one: 30 become 25, and 4
            // become 1.
            for (const UnitPtr& unit : ui.roster->units())
                if (unit->unitType == UnitType::HQ) unit->soldiers = std::max(unit->soldiers - 5, 1.0f);
            return play("UI_disbandUnit");
        case MysteriousEncounter: return play("scouting");
        case PlunderersDelight: record<LocalCampaignSave>().isArmyElated = true; return play("SelectReturnUI");
        case CombatLessons:
            // In an army of one the same unit comes back twice and so advances twice.
            for (const UnitPtr& unit : pickTwoUnits()) unit->AdvanceLevelByREM();
            return play("SelectReturnUI");
        case GoldConvoy: treasury().AddResources(50, 0, 0); return play("GoldSound");
        case NobleSupport: {
            // Nothing lies beyond the last settlement, whose own nobles are then meant.
            const CampaignIconsInteractions& place = nextSettlement() ? *nextSettlement() : currentSettlement();
            record<RegionsManager>().AssignCompliance(place.iconRegionNumber, 10);
            return play("SelectReturnUI");
        }
        case EquipmentConvoy: treasury().AddResources(0, 0, 50); return play("GoldSound");
        default: return;
    }
}

void RandomEvents::decide(RandomEvent event, int decision) {
    // Handled apart because it has three answers; the events below have two, where 0 agrees and 1
    // refuses.
    if (event == NobleCaptives) {
        enum { Free, Sell, SendHome };
        if (decision == Free) raiseCompliance(20);
        if (decision == Sell) treasury().AddResources(100, 0, 0);
        if (decision == SendHome) record<LocalCampaignSave>().SenateSupportMod(10);
        return play(decision == Sell ? "GoldSound" : "SelectReturnUI");
    }

    const bool agrees = decision == 0;
    // Agreeing gains 15 compliance at the cost of health in two units, while refusing spares the
    // army and loses 20.
    if (event == Uprising && agrees) {
        raiseCompliance(15);
        for (const UnitPtr& unit : pickTwoUnits()) unit->ReduceHealthByREM();
        play("SelectReturnUI");
        play("UI_disbandUnit");
    } else if (event == Uprising) {
        raiseCompliance(-20);
        play("SelectUI");
    } else if (event == VolunteerMilitia && agrees) {
        enlistMilitia();
        play("SelectUI");
    } else if (event == VolunteerMilitia) {
        auto& regions = record<RegionsManager>();
        int& bandits = regions.bandits[regions.currentRegion];
        // Keeps the figure within 0 to 100, so 50 drops to 30 but 15 stops at 0.
        bandits = std::clamp(bandits - 20, 0, 100);
        play("SelectUI");
    } else if (event == BeggingForMercy) {
        // The 100 in the middle comes with either answer. Refusing adds 80 to the first amount,
        // agreeing adds 5 compliance.
        treasury().AddResources(agrees ? 0 : 80, 100, 0);
        if (agrees) raiseCompliance(5);
        play("GoldSound");
    }
}

void RandomEvents::raiseCompliance(int change) {
    auto& regions = record<RegionsManager>();
    regions.AssignCompliance(regions.currentRegion, change);
}

// The balance and the capacity are worked out after the unit has joined, so that both take it into
// account.
void RandomEvents::enlistMilitia() {
    ui.roster->enlist(UnitType::LI, currentSettlement().iconName);
    treasury().CalculateResourcesBalance();
    treasury().CheckArmyCapacity();
}

// Needs at least one unit in the army.
std::array<UnitPtr, 2> RandomEvents::pickTwoUnits() const {
    const Army& army = ui.roster->units();
    const UnitPtr first = rng().pick(army);
    // Must return before the loop, which in an army of one would never find a different unit.
    if (army.size() < 3) return {first, army.front()};
    UnitPtr second = first;
    while (second == first) second = rng().pick(army);
    return {first, second};
}

}  // namespace velmora
