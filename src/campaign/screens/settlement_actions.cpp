/*
 * Runs the arrival at a settlement, its capture and its raid as chains of clicks and delayed
 * calls. An arrival or an order ends either in startBattle, which hands over to the battle bridge,
 * or in a message whose button gives the map back. The steps share no local state about the
 * settlement: each asks currentSettlement() again and keeps flags and counts in the saved records.
 * An order hides the map interface first, and the handler that closes its message shows it again
 * unless a battle follows.
 */
#include "campaign/screens/settlement_actions.h"

#include <fmt/format.h>
#include "campaign/screens/battle_bridge.h"
#include "campaign/screens/campaign_start.h"
#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/map_interface.h"
#include "campaign/screens/notifications.h"
#include "campaign/screens/random_events.h"
#include "campaign/screens/reinforcements.h"
#include "campaign/screens/settlement_screen.h"
#include "campaign/world/army_resources.h"
#include "campaign/world/campaign_icons_interactions.h"
#include "campaign/world/regions_manager.h"
#include "campaign/world/unit_campaign.h"
#include "platform/random.h"
#include "platform/record.h"
#include "shell/state/local_campaign_save.h"
#include "shell/state/scout_manager.h"
#include "shell/state/skill_modifier.h"

namespace velmora {

namespace {

constexpr float kAmbienceDelay = 2;
// These two delays follow one another: the settlement changes hands 5 + 2 = 7 seconds after the
// order.
constexpr float kCaptureRide = 5, kFlagRaising = 2;
// Both of these count from the order itself, so the sound comes at 2 seconds and the loot at 7.
constexpr float kRaidRide = 2, kRaidDuration = 7;
constexpr int kSupportForCapture = 4;
/// A raid takes this many months of gold and supplies.
constexpr int kRaidedMonths = 3;
/// Here the enemy bars the river, and waits on its far bank instead of attacking.
constexpr int kRhoneCrossing = 16;

constexpr Localized kExecute{"Execute", "Ejecutar", "Exécuter", "Executar", "Giustiziali"};
constexpr Localized kSell{"Sell", "Vender", "Vendre", "Vender", "Vendili"};
constexpr Localized kSendHome{"To the Senate", "Al Senado", "Au Sénat", "Ao Senado", "Al Senato"};

/// Readiness runs from 0 to 10.
bool localForceAttacks(const CampaignIconsInteractions& settlement, float readiness) {
    // The roll is drawn even where there is no local battle, so each call uses up one random
    // number. With readiness 3 a roll of 2.5 attacks and one of 3.5 does not; at 10 every roll
    // attacks.
    const float roll = rng().range(0.0f, 10.0f);
    return settlement.hasLocalBattle && roll <= readiness;
}

}  // namespace

// Rises in a straight line from 1 for a single prisoner to the fate's largest reward at 20000, and
// is clamped beyond both ends. Selling 10000 gives a share of 9999 / 19999, about 0.5, and 1 + 399
// * 0.5 comes to 200 gold after rounding. No prisoners would still yield 1, so callers have to
// rule that case out.
int prisonersReward(PrisonersFate fate, int prisoners) {
    constexpr int kMostPrisoners = 20000;
    // In the order of PrisonersFate: compliance for Execute, gold for Sell, senate support for
    // SendHome.
    constexpr EnumArray<PrisonersFate, float> kLargestReward{7, 400, 40};
    const float share = clamp01(float(prisoners - 1) / float(kMostPrisoners - 1));
    return roundHalfEven(1 + (kLargestReward[fate] - 1) * share);
}

void SettlementActions::onCreate() {
    MapInterface& frame = *ui.mapInterface;
    Button& raid = button(Icon{"icons/torch", theme::kGold}, TextManager::text_QM_Raid, ON(ClickOn_RaidRegion));
    Button& capture =
        primaryButton(Icon{"icons/flying-flag"}, TextManager::text_QM_Capture, ON(ClickOn_CaptureRegion_QM));
    frame.UI_QuickMenu->append(BIND(Button_QM_RaidRegion, raid).size(380, 132),
                               BIND(Button_QM_CaptureRegion, capture).size(380, 132));

    // The first line of the announcement is its headline.
    Label& announcement = label().centered().named("text_REG_CaptureWarning");
    // Every translation of this text needs a line break, since substr throws when find returns
    // npos. The second part starts at the break itself, which puts the rest below the headline.
    announcement.setTextSource([] {
        const std::string text = TextManager::text_REG_CaptureWarning;
        const std::size_t lineEnd = text.find('\n');
        return fmt::format("<size=64><color=#e0b85c>{}</color></size>{}", text.substr(0, lineEnd),
                           text.substr(lineEnd));
    });
    BIND(UI_CaptureRegionInfo,
         frame.addMessage(
             Frieze::Victory, announcement, well(text_capturedResources.build("text_capturedResources")),
             BIND(UI_PrisonersParent, buildPrisoners()),
             BIND(button_AcceptCapturedSettScreen, primaryButton(kContinueCaption, ON(ClickOn_AcceptCapturedRegion)))));

    Box& loot = raidLoot.build({"RR_goldNumber", "RR_suppliesNumber", "RR_equipmentNumber"});
    BIND(UI_RaidResults, frame.addMessage(Frieze::Raid, heading(TextManager::text_RAID_Title), well(loot),
                                          primaryButton(kContinueCaption, ON(ClickOn_RaidResultsAccept))));
}

Box& SettlementActions::buildPrisoners() {
    const auto choice = [this](PrisonersFate fate, const Icon& which, const Localized& caption) -> Button& {
        return tileButton(which, caption, ON(ClickOn_PrisonersDecision, fate)).minHeight(170);
    };
    return column(divider(), icon(Icon{"icons/manacles", theme::kMuted}, 72).at(anchor::kCenter),
                  BIND(text_PrisonersMsg, label()).centered(),
                  BIND(grid_risonersButtons, grid(3, choice(PrisonersFate::Execute, Icon{"icons/gladius"}, kExecute),
                                                  choice(PrisonersFate::Sell, Icon::Gold, kSell),
                                                  choice(PrisonersFate::SendHome, campaign_icon::kSenate, kSendHome))));
}

// A settlement of the player's offers neither order. A foreign one can always be captured, but
// raided only until RaidRegion has marked it.
void SettlementActions::QuickMenuSetUp() {
    const CampaignIconsInteractions& here = currentSettlement();
    const bool isForeign = here.owner != SettlementOwner::Player;
    ui.mapInterface->UI_QuickMenu->setActive(true);
    Button_QM_CaptureRegion->setActive(isForeign);
    Button_QM_RaidRegion->setActive(isForeign && !here.alreadyRaided);
}

// The type goes into the save before the transition starts, so that it is already there for
// whatever the transition sets off.
void SettlementActions::startBattle(BattleType type) {
    record<LocalCampaignSave>().battleType = type;
    ui.battleBridge->StartBattleTransition();
}

// The cases are tried in a fixed order: an ambush on the player, an ambush on the enemy, then the
// roll for an open attack. Each of them returns early, so the options, the buttons and the quick
// menu come back only when no battle starts.
void SettlementActions::CheckEnemyAttackInRegion() {
    const CampaignIconsInteractions& here = currentSettlement();
    // Scouting takes the surprise out of an ambush: the battle still happens, but as a normal one.
    if (here.ambushPlayer)
        return startBattle(record<ScoutManager>().isScouted ? BattleType::Normal : BattleType::PlayerAmbushed);
    if (here.enemyIsAmbushed) return startBattle(BattleType::PlayerAmbushes);
    if (localForceAttacks(here, here.localAgressivity_default)) {
        if (here.iconNumber != kRhoneCrossing) record<LocalCampaignSave>().isEnemyAttacking = true;
        return startBattle(BattleType::Normal);
    }

    ui.start->callAfter(kAmbienceDelay, &CampaignStart::CallCampaignAmbience);
    ui.mapInterface->UI_Options->setActive(true);
    ui.mapInterface->UI_DownButtons->setActive(true);
    QuickMenuSetUp();
    ui.notifications->Event_Message(StoryMoment::Arrival);
    treasury().CheckIfEndMonthPending();
    ui.randomEvents->CheckIfRandomEvent(EventSituation::Arrival);
    // The march hid the news; the arrival has just made some.
    ui.notifications->UI_LeftScreen->setActive(true);
}

// Where a local force stands, the order leads straight to battle. Otherwise the followers ride
// out, and CaptureSettlementSound and CaptureSettlement follow on timers. The raid also comes
// through here when the locals strike back.
void SettlementActions::ClickOn_CaptureRegion_QM() {
    // Scouts still out have a delayed report that ends the running calendar. Left pending, it
    // could go off in the middle of the ride.
    ui.settlementScreen->awaitScouts();
    ui.HideUI();
    if (currentSettlement().hasLocalBattle) {
        // Here the player is the attacker. ClickOn_RaidResultsAccept relies on being able to
        // overwrite this after the call.
        record<LocalCampaignSave>().isEnemyAttacking = false;
        startBattle(BattleType::Normal);
    } else {
        ui.playerScript->CallFollowersToCapture();
        callAfter(kCaptureRide, &SettlementActions::CaptureSettlementSound);
    }
    play("hornCallCapture");
}

void SettlementActions::CaptureSettlementSound() {
    play("captureSettlement");
    callAfter(kFlagRaising, &SettlementActions::CaptureSettlement);
}

// The calendar stops before the spoils are booked. The screen comes last because it shows the
// prisoners counted in the save and the labels that takeSettlement has filled.
void SettlementActions::CaptureSettlement() {
    treasury().EndTime();
    takeSettlement(kSupportForCapture);
    ShowCapturedSettlementScreen();
}

// Books everything but opens no screen and leaves the calendar alone, so a caller that wants the
// message calls ShowCapturedSettlementScreen afterwards. A second call would book spoils and count
// the region again.
void SettlementActions::takeSettlement(int senateSupport) {
    const Resources spoils = currentSettlement().RegionIsCaptured(senateSupport);
    treasury().AddResources(spoils.gold, spoils.supplies, spoils.equipment);
    text_capturedResources.show(spoils);
    ++record<CampaignStatistics>().regionsCaptured;
}

// With prisoners, the continue button stays hidden until a fate is chosen, so the message cannot
// be closed without a decision. With none, the whole prisoners' part is hidden and the button is
// there at once.
void SettlementActions::ShowCapturedSettlementScreen() {
    const int prisoners = record<LocalCampaignSave>().capturedPrisoners;
    UI_CaptureRegionInfo->setActive(true);
    UI_PrisonersParent->setActive(prisoners > 0);
    // The last decision hid these buttons, so they have to be switched on again for each capture.
    grid_risonersButtons->setActive(true);
    button_AcceptCapturedSettScreen->setActive(prisoners <= 0);
    text_PrisonersMsg->setText(TextManager::_str_PrisonersMsg[0] + fmt::format("<color=#E0E06B>{}</color>", prisoners));
}

void SettlementActions::ClickOn_PrisonersDecision(PrisonersFate whatDec) {
    auto& campaign = record<LocalCampaignSave>();
    auto& regions = record<RegionsManager>();
    // Reading the count also sets it to zero, so the same prisoners cannot bring a reward twice.
    const int reward = prisonersReward(whatDec, std::exchange(campaign.capturedPrisoners, 0));
    if (whatDec == PrisonersFate::Execute) regions.AssignCompliance(regions.currentRegion, reward);
    if (whatDec == PrisonersFate::Sell) treasury().AddResources(reward, 0, 0);
    if (whatDec == PrisonersFate::SendHome) campaign.SenateSupportMod(reward);
    // Entry 0 is the text shown before the choice, so the answers start at 1: Execute takes entry
    // 1, Sell entry 2 and SendHome entry 3.
    text_PrisonersMsg->setText(TextManager::_str_PrisonersMsg[1 + toInt(whatDec)] + fmt::format(" +{}", reward));
    grid_risonersButtons->setActive(false);
    button_AcceptCapturedSettScreen->setActive(true);
}

void SettlementActions::ClickOn_AcceptCapturedRegion() {
    play("GoldSound");
    UI_CaptureRegionInfo->setActive(false);
    ui.notifications->Event_Message(StoryMoment::Capture);
    // A pending end of month is checked on each path here that gives the map back: after a quiet
    // arrival, a capture and an unanswered raid.
    treasury().CheckIfEndMonthPending();
    ui.ShowUI();
    ui.randomEvents->CheckIfRandomEvent(EventSituation::AfterCapture);
    ui.reinforcements->CheckIfRFT();
}

// Scouts report first for the same reason as before a capture. Both timers start now, so the sound
// does not delay the loot.
void SettlementActions::ClickOn_RaidRegion() {
    ui.settlementScreen->awaitScouts();
    play("hornCallRaid");
    ui.HideUI();
    ui.playerScript->CallFollowersToRaid();
    callAfter(kRaidRide, &SettlementActions::RaidSound);
    callAfter(kRaidDuration, &SettlementActions::RaidRegion);
}

void SettlementActions::RaidRegion() {
    CampaignIconsInteractions& here = currentSettlement();
    treasury().EndTime();
    // Keeps the raid button out of the quick menu from now on, as QuickMenuSetUp tests this flag.
    here.alreadyRaided = true;
    // With a Raiders modifier of 1.2, a difficulty factor of 1 and 50 local gold, the loot is 3 *
    // 50 * 1.2 = 180 gold. Equipment is scaled the same way but not multiplied by the months.
    const auto looted = [](int amount) {
        return roundHalfEven(modifierOf(ArmySkill::Raiders) * float(amount) *
                             record<LocalCampaignSave>().difficultyMod_increase);
    };
    // The loot is worked out before the raid's effects on the region are applied, so they cannot
    // change what this raid brings in.
    ShowRaidInfo({looted(kRaidedMonths * here.defaultLocalGold), looted(kRaidedMonths * here.defaultLocalSupplies),
                  looted(here.raidableEquipment)});
    here.RaidEffectsOnRegionWealth();
    record<RegionsManager>().RaidingEffectOnRegion();
    ++record<CampaignStatistics>().regionsRaided;
}

// Besides showing the loot, this adds it to the treasury and to the statistics, so it must run
// just once for each raid.
void SettlementActions::ShowRaidInfo(Resources loot) {
    play("GoldSound");
    UI_RaidResults->setActive(true);
    raidLoot.show(loot);
    treasury().AddResources(loot.gold, loot.supplies, loot.equipment);
    record<CampaignStatistics>().goldFromRaid += loot.gold;
    record<CampaignStatistics>().suppliesFromRaid += loot.supplies;
}

void SettlementActions::ClickOn_RaidResultsAccept() {
    play("SelectSmallUI");
    UI_RaidResults->setActive(false);
    // The answer to a raid uses its own readiness, separate from the one rolled against on
    // arrival.
    if (localForceAttacks(currentSettlement(), currentSettlement().localAgressivity_raiding)) {
        // A successful roll implies a local battle, so this call always takes the battle branch.
        // That branch clears isEnemyAttacking, which is why the flag is set after the call and not
        // before.
        ClickOn_CaptureRegion_QM();
        record<LocalCampaignSave>().isEnemyAttacking = true;
        return;
    }
    ui.ShowUI();
    treasury().CheckIfEndMonthPending();
    ui.randomEvents->CheckIfRandomEvent(EventSituation::AfterRaid);
}

}  // namespace velmora
