#pragma once

#include <array>

#include "platform/enum_array.h"
#include "shell/state/units_reference.h"

namespace velmora {

struct GameLanguage;
struct LocalCampaignSave;

/// What points can be spent on between two levels.
enum class MarathonCostSlot { LevelUp, LI, HI, LC, HC, S, EL, Heal, HealAll, Count };
using MarathonCosts = EnumArray<MarathonCostSlot, int>;

constexpr std::array kRecruitableTypes{UnitType::LI, UnitType::HI, UnitType::LC,
                                       UnitType::HC, UnitType::S,  UnitType::EL};
constexpr int kMarathonArmyLimit = 30;

/// The slot that prices a type. The general cannot be recruited, but heals like heavy cavalry.
MarathonCostSlot costSlotOf(UnitType type);

/// The points that healing a unit takes, given the price of a new one. Light losses are made good for nothing.
int ObtainUnitHealCost(int cost, const UnitsReference& ur);

bool isWounded(const UnitsReference& unit);

/// The rules of the current run: its army, its points and its statistics. It keeps nothing itself: the run outlives
/// the scene in the save record, and every change to a unit is written to the unit's stored entry as well.
class MarathonRun {
public:
    explicit MarathonRun(LocalCampaignSave& save) : save_(save) {}

    Faction faction() const;
    int level() const;
    int points() const;
    const Army& army() const;
    bool isArmyFull() const;
    int stat(MarathonStat whatStat) const;

    void InstantiateTroopsReferencesFromData();

    /// The price list, with `selected` (or nobody) as the unit to be promoted or healed.
    MarathonCosts costs(const UnitsReference* selected) const;

    // Each purchase says whether it was made.
    bool levelUp(UnitsReference& unit);
    bool recruit(UnitType type);
    bool heal(UnitsReference& unit);
    bool healAll();

    void AddStat(MarathonStat whatStat, int addInt);
    /// Climbs one level: draws its map, pays for the victory and keeps the faction's record.
    void win(int extraPoints);
    /// Leaves the other factions' runs as they are.
    void writeTo(GameLanguage& settings);

private:
    void enlist(const std::shared_ptr<UnitData>& data);
    bool spend(int cost);
    void LevelEarnings(int extraPoints);

    LocalCampaignSave& save_;
};

}  // namespace velmora
