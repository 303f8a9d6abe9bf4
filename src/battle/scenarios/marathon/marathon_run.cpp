/*
 * Applies the marathon's prices, purchases and rewards directly to the save record. A purchase
 * takes its price from costs(), pays through spend(), and changes units only if that succeeded.
 * Each enlisted unit exists twice, as a battle unit and as a stored entry that its myData points
 * to, and both must be kept in step. win() moves the run on to the next level, and writeTo()
 * copies it into the settings.
 */
#include "battle/scenarios/marathon/marathon_run.h"

#include <algorithm>
#include <cmath>

#include "battle/scenarios/marathon_levels.h"
#include "platform/random.h"
#include "shell/saves/game_language.h"
#include "shell/state/local_campaign_save.h"
#include "shell/units/unit_levels.h"

namespace velmora {
namespace {

using Slot = MarathonCostSlot;

// Every people but the Massalians, who train more cheaply, has one type of unit at a lower price.
constexpr PerPlayableFaction<MarathonCosts> kRecruitCosts{
    MarathonCosts{0, 5, 8, 6, 9, 4, 10},  // Velmora
    MarathonCosts{0, 5, 7, 6, 9, 4, 12},  // Rome
    MarathonCosts{0, 5, 8, 5, 9, 4, 12},  // Iberia
    MarathonCosts{0, 4, 8, 6, 9, 4, 12},  // Gallia
    MarathonCosts{0, 5, 8, 6, 9, 4, 12},  // Massalia
};

// The values follow the order of UnitType, as kSlots does below, so the sixth is the general's.
// Healing is free only above the value: light infantry with exactly 900 soldiers still pays.
constexpr EnumArray<UnitType, float> kFreeHealingAbove{900, 950, 925, 950, 900, 950, 975};
/// How many times cheaper a healed soldier is than a new one.
constexpr float kHealingDiscount = 2.25f;
constexpr auto kFullUnit = static_cast<float>(kFullStrength);

void restore(UnitsReference& unit) {
    unit.soldiers = unit.soldiersAtBattleStart = kFullUnit;
    // The stored health must follow, because enlist() rebuilds the unit from it and would bring
    // the losses back.
    unit.myData->health = kFullStrength;
}

bool isPlayable(Faction faction) {
    return toInt(faction) >= 0 && toInt(faction) < kPlayableFactions;
}

}  // namespace

MarathonCostSlot costSlotOf(UnitType type) {
    constexpr EnumArray<UnitType, Slot> kSlots{Slot::LI, Slot::HI, Slot::LC, Slot::HC, Slot::S, Slot::HC, Slot::EL};
    return kSlots[type];
}

int ObtainUnitHealCost(int cost, const UnitsReference& ur) {
    if (ur.soldiers > kFreeHealingAbove[ur.unitType]) return 0;
    const float lost = (kFullUnit - ur.soldiers) / kFullUnit;
    // Rounded up, so that a paid healing costs at least one point. With a price of 8, a unit that
    // lost half its soldiers costs 4 / 2.25 = 1.78, hence 2.
    return static_cast<int>(std::ceil(lost * static_cast<float>(cost) / kHealingDiscount));
}

bool isWounded(const UnitsReference& unit) {
    // An exact comparison of floats works here, since restore() assigns this very constant.
    return unit.soldiers != kFullUnit;
}

Faction MarathonRun::faction() const {
    return save_.marathonFaction;
}

int MarathonRun::level() const {
    return save_.marathonStats_Current.level;
}

int MarathonRun::points() const {
    return save_.marathonStats_Current.points;
}

const Army& MarathonRun::army() const {
    return save_.LCS_list_PlayerArmy;
}

bool MarathonRun::isArmyFull() const {
    return army().size() >= kMarathonArmyLimit;
}

int MarathonRun::stat(MarathonStat whatStat) const {
    return save_.marathonStats[faction()][whatStat];
}

void MarathonRun::InstantiateTroopsReferencesFromData() {
    for (const auto& data : save_.list_MarathonArmy_Current) enlist(data);
}

MarathonCosts MarathonRun::costs(const UnitsReference* selected) const {
    MarathonCosts costs = kRecruitCosts[faction()];
    // Promotion costs the next level, plus one for everyone but Massalia: from level 2 it takes 4
    // points, or 3 for Massalia.
    costs[Slot::LevelUp] = (selected ? selected->lvl + 1 : 0) + (faction() == Faction::Massalia ? 0 : 1);
    if (selected) costs[Slot::Heal] = ObtainUnitHealCost(costs[costSlotOf(selected->unitType)], *selected);
    // The table names only the first seven slots, so this sum starts from zero. One is added to
    // each unit's price before the discount: half a unit priced 9 costs 2 alone, but 10 * 0.5 /
    // 2.25 = 2.22, hence 3, within the total.
    for (const UnitPtr& unit : army())
        costs[Slot::HealAll] += ObtainUnitHealCost(costs[costSlotOf(unit->unitType)] + 1, *unit);
    return costs;
}

bool MarathonRun::levelUp(UnitsReference& unit) {
    // The level is checked before spend(), so a unit at the top level loses no points.
    if (unit.lvl >= kMaxUnitLevel || !spend(costs(&unit)[Slot::LevelUp])) return false;
    unit.AdvanceLevelByREM();
    unit.myData->exp = unit.exp;
    return true;
}

bool MarathonRun::recruit(UnitType type) {
    if (isArmyFull() || !spend(costs(nullptr)[costSlotOf(type)])) return false;
    // The new entry goes into the stored list and the same pointer into the unit, so later healing
    // and training reach both.
    enlist(save_.list_MarathonArmy_Current.emplace_back(std::make_shared<UnitData>(type, kFullStrength, 0)));
    save_.OrderArmiesReferencesLists();
    AddStat(MarathonStat::HiredUnits, 1);
    return true;
}

bool MarathonRun::heal(UnitsReference& unit) {
    // A price of 0 passes spend() too, which is how light losses are made good.
    if (!spend(costs(&unit)[Slot::Heal])) return false;
    restore(unit);
    return true;
}

bool MarathonRun::healAll() {
    if (!spend(costs(nullptr)[Slot::HealAll])) return false;
    for (const UnitPtr& unit : army()) restore(*unit);
    return true;
}

void MarathonRun::AddStat(MarathonStat whatStat, int addInt) {
    if (isPlayable(faction())) save_.marathonStats[faction()][whatStat] += addInt;
}

void MarathonRun::win(int extraPoints) {
    save_.currentRandomBM = save_.marathonFixedRandomMap[faction()] = rng().range(0, kMarathonRandomMaps);
    AddStat(MarathonStat::LevelsWon, 1);
    LevelEarnings(extraPoints);
    // LevelEarnings has already raised the level, so the record holds the level reached: winning
    // at 4 stores 5.
    save_.marathonRecords[faction()] = std::max(save_.marathonRecords[faction()], level());
}

void MarathonRun::writeTo(GameLanguage& settings) {
    std::vector<UnitData>& stored = save_.list_MarathonArmy[faction()];
    // Cleared first, so that units no longer in the run disappear and none is stored twice.
    stored.clear();
    for (const auto& data : save_.list_MarathonArmy_Current) stored.push_back(*data);
    MarathonStats& stats = save_.marathonStats[faction()];
    stats[MarathonStat::SavedPoints] = points();
    stats[MarathonStat::SavedLevel] = level();
    save_._mar_hasData[faction()] = true;

    // Army and statistics are copied for this faction alone. The three assignments after them copy
    // whole arrays, and so rely on the record holding the other factions' values.
    settings.list_MarathonArmy[faction()] = stored;
    settings.marathonStats[faction()] = stats;
    settings._hasFactionData = save_._mar_hasData;
    settings.marathonFixedRandomMap = save_.marathonFixedRandomMap;
    settings.marathonRecords = save_.marathonRecords;
}

void MarathonRun::enlist(const std::shared_ptr<UnitData>& data) {
    const UnitPtr unit = makeUnit(data->unitType, true, data->exp);
    unit->myData = data;
    unit->soldiers = unit->soldiersAtBattleStart = static_cast<float>(data->health);
    unit->Marathon_DefaultUnitEquipment(faction());
    save_.LCS_list_PlayerArmy.push_back(unit);
}

bool MarathonRun::spend(int cost) {
    if (cost > points()) return false;
    save_.marathonStats_Current.points -= cost;
    return true;
}

void MarathonRun::LevelEarnings(int extraPoints) {
    // The reward is reckoned from the level just won, before it is raised. pointsToAdd keeps the
    // sum for the screen to count up, although the points already include it.
    save_.pointsToAdd = pointsForWinning(level()) + extraPoints;
    save_.marathonStats_Current.points += save_.pointsToAdd;
    ++save_.marathonStats_Current.level;
}

}  // namespace velmora
