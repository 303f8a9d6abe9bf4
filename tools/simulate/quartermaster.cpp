/*
 * Plays the upkeep of an army through the campaign's own screens: it reads the game's records to
 * decide and acts by tapping buttons and moving a slider. runTheArmy is the main path, and its
 * steps share no plan, since each one reads the stores and the ranks afresh from the running game.
 * room, canKeep and mostWanted settle how many units to add, whether they can be paid and which
 * type comes next. Screens are opened and closed by the steps themselves, so the order of taps
 * matters as much as the decisions.
 */
#include "simulate/quartermaster.h"

#include <fmt/format.h>

#include "campaign/screens/unit_ui_campaign.h"
#include "campaign/world/army_resources.h"
#include "campaign/world/campaign_icons_interactions.h"
#include "campaign/world/regions_manager.h"
#include "driver/driver.h"
#include "platform/record.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {
namespace {

using Skill = ArmySkill;

/// Each entry is one level.
constexpr ArmySkill kSkillPlan[]{
    // The order is the priority, and a skill listed three times is taken to level three at
    // different points of the plan.
    Skill::SupplyLines,      Skill::ArmyMaintenance,  Skill::ArmyCapacity,     Skill::TroopsExperience,
    Skill::TroopsUpgrades,   Skill::TroopsTraining,   Skill::Armorsmith,       Skill::Swordsmith,
    Skill::ArmyCapacity,     Skill::EquipmentRepairs, Skill::FieldMedics,      Skill::Armorsmith,
    Skill::Swordsmith,       Skill::ArmyCapacity,     Skill::Armorsmith,       Skill::Swordsmith,
    Skill::FieldMedics,      Skill::FieldMedics,      Skill::WoundedRecovery,  Skill::SecondChance,
    Skill::Raiders,          Skill::LootSharing,      Skill::LootSharing,      Skill::LootSharing,
    Skill::ArmyMaintenance,  Skill::ArmyMaintenance,  Skill::SecondChance,     Skill::SecondChance,
    Skill::EquipmentRepairs, Skill::EquipmentRepairs, Skill::Arrowsmith,       Skill::Arrowsmith,
    Skill::Arrowsmith,       Skill::WoundedRecovery,  Skill::WoundedRecovery,  Skill::LoyalProtectorate,
    Skill::ArmoredGuardians, Skill::ArmoredGuardians, Skill::ArmoredGuardians, Skill::BladeMastery};

/// The make-up that recruiting aims at, in fifteenths.
constexpr EnumArray<UnitType, float> kShares{2, 6, 1, 3, 2, 0, 0};
// One officer number for each post, put into the tap target by appointOfficers.
constexpr EnumArray<OfficerPost, int> kOfficers{3, 11, 4};

/// How many months of deficit the stores should cover before the army grows, and before it can do without raids.
constexpr int kMonthsToRecruit = 2;
constexpr int kMonthsInComfort = 4;
// Upgrades stop below this, and lacksEquipment adds the cost of filling the free places to it.
constexpr int kEquipmentInComfort = 600;

constexpr int kGift = 100;
constexpr int kSupportWorthBuying = 90;
constexpr int kMostRequests = 5;
constexpr int kLoyalCompliance = 85;

// Needs a current place on the map, because the pointer is followed without a check.
CampaignIconsInteractions& here() {
    return *record<LocalCampaignSave>().currectIconScript;
}

/// What is left of a store after some months, counting on half of the tribute getting through.
int after(int months, int store, int income, int expense) {
    // A surplus counts as nothing, so only deficits pile up. With 500 in store, income 200 and
    // expense 160, two months give 500 - 160 + 2 * (100 - 160) = 220.
    return store - expense + months * std::min(0, income / 2 - expense);
}

}  // namespace

ArmyResources& Quartermaster::treasury() {
    return *findFirst<ArmyResources>();
}

const Army& Quartermaster::army() {
    return treasury().playerArmy;
}

int Quartermaster::room() {
    // Negative when the army is over its capacity, which disbandSurplus relies on. The size is
    // cast before subtracting, as an unsigned result would wrap round instead.
    return int(record<ArmySkills>().armySkillsModifiers[Skill::ArmyCapacity]) - int(army().size());
}

bool Quartermaster::lacksEquipment() {
    const int toFillTheRanks = room() * int(templateOf(UnitType::HI).equipment_hireLocal);
    return treasury().equipment < kEquipmentInComfort + toFillTheRanks;
}

bool Quartermaster::canKeep(UnitType type) const {
    const ArmyResources& stores = treasury();
    const UnitTemplate& unit = templateOf(type);
    // Places already counted in armyTemporalCapacity are priced as if they held this same type, so
    // several picks in a row are charged together and not one at a time.
    const float soldiers = unit.maxHealth * float(1 + stores.armyTemporalCapacity);
    const int pay = stores.goldExpense + int(unit.gold_time * soldiers);
    const int food = stores.suppliesExpense + int(unit.supplies_time * soldiers);
    return !keepsReserves() || (after(kMonthsToRecruit, stores.gold, stores.goldIncome, pay) > 0 &&
                                after(kMonthsToRecruit, stores.supplies, stores.suppliesIncome, food) > 0);
}

bool Quartermaster::wantsToRaid() const {
    const ArmyResources& stores = treasury();
    // isDesperate plays no part here: a provident player still raids after a defeat, though he
    // keeps no reserves.
    return isProvident_ &&
           (after(kMonthsInComfort, stores.gold, stores.goldIncome, stores.goldExpense) < 0 ||
            after(kMonthsInComfort, stores.supplies, stores.suppliesIncome, stores.suppliesExpense) < 0 ||
            lacksEquipment());
}

UnitType Quartermaster::mostWanted(const EnumArray<UnitType, int>& picked) const {
    EnumArray<UnitType, int> counts = picked;
    for (const UnitPtr& unit : army()) ++counts[unit->unitType];
    // Dividing by one more than the count avoids a division by zero and favours types that are
    // behind. A share of 6 with two units gives 2, so a share of 3 with none, giving 3, goes
    // first. A share of zero never beats a positive one.
    const auto need = [&](UnitType type) { return kShares[type] / float(counts[type] + 1); };
    const auto types = counts.codes();
    return *std::max_element(types.begin(), types.end(), [&](UnitType a, UnitType b) { return need(a) < need(b); });
}

bool Quartermaster::tapIfOffered(const std::string& target) {
    if (!game_.canTap(target)) return false;
    game_.tap(target);
    return true;
}

void Quartermaster::runTheArmy() {
    // Comes first because a new level of ArmyCapacity can change what room returns to the later
    // steps.
    learnSkills();
    game_.tap("ClickOn_ArmyStats");
    appointOfficers();
    // Before rearming, so that nothing is spent on units about to be dismissed.
    disbandSurplus();
    rearm();
    // While places are free, equipment is left for recruiting.
    if (room() <= 0) upgrade();
    game_.tap("ClickOn_ArmyStats");
    trainLevies();
    hireMercenaries();
    governRegions();
    if (isProvident_) petitionSenate();
}

void Quartermaster::learnSkills() {
    const auto& skills = record<ArmySkills>();
    if (skills.aSkills_points == 0) return;
    game_.tap("ClickOn_ArmySkills");
    PerSkill<int> planned{};
    for (ArmySkill skill : kSkillPlan) {
        // The count must rise for skipped entries too, so it stands first in the condition. With
        // ArmyCapacity at level 1, its first entry gives 1 <= 1 and is passed over; its second
        // gives 2 and is bought.
        if (++planned[skill] <= skills.armySkillsLevels[skill] || skills.aSkills_points == 0) continue;
        game_.tap(fmt::format("ClickOn_OpenSkillsInfoScreen:{}", toInt(skill)));
        game_.tap("ClickOn_AcceptArmySkill");
        tapIfOffered("ClickOn_ExitSkillsInfoScreen");
    }
    game_.tap("ClickOn_ExitArmySkills");
}

void Quartermaster::appointOfficers() {
    if (record<LocalCampaignSave>().selectedOfficer == kOfficers) return;
    game_.tap("ClickOn_OpenOfficersScreen");
    for (OfficerPost post : kOfficers.codes()) {
        game_.tap(fmt::format("ClickOn_OpenOfficersList:{}", toInt(post)));
        game_.tap(fmt::format("ClickOn_SelectNewOfficer:{}", kOfficers[post]));
    }
    game_.tap("ClickOn_ReturnFromAS");
}

// Matches the card by the unit it refers to and passes over inactive or detached ones. The army's
// cards must therefore be on screen, or the run ends with StepFailed.
void Quartermaster::selectUnit(const UnitPtr& unit) {
    for (UnitUI_Campaign* card : findAll<UnitUI_Campaign>())
        if (card->referenceUnit == unit && card->object().activeInHierarchy() && card->object().parent())
            return game_.tap(static_cast<Node&>(card->object()));
    throw StepFailed("a unit has no card");
}

void Quartermaster::disbandSurplus() {
    const auto worth = [](const UnitPtr& unit) {
        // The huge value keeps HQ until nothing else is left. Otherwise 80 soldiers with attack 5
        // (400) go before 50 with attack 10 (500).
        return unit->unitType == UnitType::HQ ? 1e9f : unit->soldiers * unit->attack;
    };
    while (room() < 0) {
        selectUnit(
            *std::min_element(army().begin(), army().end(), [&](auto& a, auto& b) { return worth(a) < worth(b); }));
        game_.tap("ClickOn_Disband");
        game_.tap("ClickOn_AcceptDisband");
        // Lets the game advance before room and army are read again.
        game_.frame();
    }
}

void Quartermaster::rearm() {
    // Single units are healed only when the button for the whole army exists but cannot be tapped.
    if (!game_.find("ClickOn_HealArmy") || tapIfOffered("ClickOn_HealArmy")) return;
    for (const UnitPtr& unit : Army(army())) {
        selectUnit(unit);
        tapIfOffered("ClickOn_HealUnit");
    }
}

void Quartermaster::upgrade() {
    // Walks a copy, so taps that alter the game's list cannot disturb the loop.
    for (const UnitPtr& unit : Army(army())) {
        // Asked again for each unit, so that earlier upgrades count.
        const UnitType wanted = mostWanted({});
        const bool becomesIt = (unit->unitType == UnitType::LI && wanted == UnitType::HI) ||
                               (unit->unitType == UnitType::LC && wanted == UnitType::HC) ||
                               (unit->unitType == UnitType::S && wanted == UnitType::LI);
        if (!becomesIt || treasury().equipment < kEquipmentInComfort) continue;
        selectUnit(unit);
        tapIfOffered("ClickOn_Upgrade");
    }
}

bool Quartermaster::pickOffer(const std::string& cards, UnitType type) {
    if (treasury().armyTemporalCapacity >= room() || !canKeep(type)) return false;
    // Cards are numbered from 1, and the first number not found ends the search.
    for (int i = 1; Node* card = game_.find(fmt::format("{}#{}", cards, i)); ++i) {
        if (card->get<UnitUI_Campaign>()->unitTemplate->unitType != type) continue;
        game_.tap(*card);
        return true;
    }
    return false;
}

void Quartermaster::trainLevies() {
    if (room() <= 0 || here().owner != SettlementOwner::Player) return;
    game_.tap("ClickOn_Recruitment");
    game_.tap("ClickOn_LocalRecruitment");
    EnumArray<UnitType, int> picked{};
    // The picks are hired together by one tap after the loop, so their cost is tallied here. With
    // 100 equipment and a cost of 40, two are picked and the third would leave -20. The first type
    // that cannot be had ends the picking.
    for (float budget = float(treasury().equipment);;) {
        const UnitType type = mostWanted(picked);
        budget -= templateOf(type).equipment_hireLocal;
        if (budget < 0 || !pickOffer("ClickOnUnitUI_Camp:4", type)) break;
        ++picked[type];
    }
    tapIfOffered("ClickOn_HireLocal");
    game_.tap("ClickOn_Recruitment");
}

void Quartermaster::hireMercenaries() {
    if (room() <= 0) return;
    game_.tap("ClickOn_Recruitment");
    game_.tap("ClickOn_MercRecruitment");
    for (UnitType type : {UnitType::LI, UnitType::LC, UnitType::S}) {
        if (type == UnitType::S && keepsReserves()) continue;
        const int price = int(templateOf(type).gold_hireMerc);
        // At a price of 50 and a monthly expense of 100, hiring needs 250 gold with reserves and
        // 50 without.
        const int reserve = keepsReserves() ? kMonthsToRecruit * treasury().goldExpense : 0;
        while (treasury().gold >= price + reserve && pickOffer("ClickOnUnitUI_Camp:2", type))
            game_.tap("ClickOn_HireMercs");
    }
    game_.tap("ClickOn_Recruitment");
}

// Low tribute wins a region over and clears its roads; after that the middle keeps it so.
void Quartermaster::governRegions() {
    const auto& regions = record<RegionsManager>();
    game_.tap("ClickOn_RegionsList");
    // Steps back one region per tap, so the index and the list must start at the same region.
    for (int region = toInt(regions.currentRegion); region >= 0; --region) {
        // Both must hold: compliance 90 with bandits at 12 still gets the lower setting.
        const bool isSettled = regions.compliance[region] >= kLoyalCompliance && regions.bandits[region] < 10;
        game_.slide("slider_upkeed", isSettled ? 0.75f : 0.5f);
        tapIfOffered("ClickOn_PreviousRegion");
    }
    game_.tap("ClickOn_RegionsList");
}

void Quartermaster::petitionSenate() {
    const auto& campaign = record<LocalCampaignSave>();
    const ArmyResources& stores = treasury();
    if (campaign._RFTconvoy) return;
    game_.tap("ClickOn_Senate");
    // Gifts go on until equipment suffices, support reaches 90, or another gift would leave too
    // little gold for two months.
    while (lacksEquipment() && campaign.senateSupport < kSupportWorthBuying &&
           after(kMonthsToRecruit, stores.gold - kGift, stores.goldIncome, stores.goldExpense) > 0) {
        game_.tap("ClickOn_GiftGoldtAdd");
        game_.tap("ClickOn_GiftAceept");
    }

    const bool isHungry = after(kMonthsToRecruit, stores.supplies, stores.suppliesIncome, stores.suppliesExpense) < 0;
    if (isHungry || lacksEquipment()) {
        // Requests beyond the army's credit are ignored.
        for (int round = 0; round < kMostRequests; ++round) {
            // Asking in turns keeps supplies from using up all the credit before equipment is
            // asked for.
            if (isHungry) tapIfOffered("ClickOn_AskSupplies");
            tapIfOffered("ClickOn_AskEquipment");
        }
        tapIfOffered("ClickOn_AskAccept");
    }
    game_.tap("ClickOn_Senate");
}

}  // namespace velmora
