#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/enum_array.h"
#include "platform/math.h"
#include "shell/state/army_skills.h"
#include "shell/state/campaign_statistics.h"
#include "shell/units/unit_template.h"

namespace velmora {

template <class T>
using PerRegion = EnumArray<Region, T>;

/// A tribute convoy in a save: time, origin region, current region, content, gold, supplies and equipment.
using ConvoyRecord = std::array<int, 7>;

/// A saved campaign. A new record is the start of a new one.
struct GameData {
    /// The key of the campaign map's pieces.
    std::string campaignMapPosition = "0";
    float difficultyMod_increase = 1;
    float difficultyMod_decrease = 1;
    /// The one chosen when the campaign began. An older save has none, and is played at the settings' difficulty.
    std::optional<Difficulty> difficulty;
    bool isTutorial = false;
    Vec2 playerPosition{13.769f, -26.991f};
    MarchOrder unitsOrder = kDefaultMarchOrder;

    // The settlement where the army stands.
    int playerIconPosition = 1;
    bool hasLocalBattle = false;
    bool alreadyRaided = true;
    int availableMerc_LI = 2, availableMerc_LC = 1, availableMerc_S = 2;

    int LI_PlayerArmy = 2, HI_PlayerArmy = 0, LC_PlayerArmy = 1, HC_PlayerArmy = 1, S_PlayerArmy = 2;
    int HQ_PlayerArmy = 1, EL_PlayerArmy = 1;

    int gold = 1425, supplies = 2810, equipment = 642;
    int senateSupport = 50;
    int armyMaxCapacity = 15;
    float dayFloat = 1;
    int day = 1, month = 3, year = 219;

    bool existRFT = false;
    int rft_time = 0, rft_supplies = 0, rft_equip = 0, rft_hi = 0, rft_hc = 0;

    // One entry for each unit, in RosterOrder; the equipment has four.
    std::vector<int> ArmyHealthList = std::vector<int>(8, kFullStrength);
    std::vector<int> ArmyExpList{2001, 0, 0, 0, 701, 2001, 0, 0};
    std::vector<std::string> ArmyNameList{"Nequm Qadisu",       "III Belumah Portus Magnus",
                                          "IV Belumah Mauri",   "I Parsumah Lusitani",
                                          "I Parsumah Numidia", "Milhepil",
                                          "VI Meros Utica",     "II Meros Tunes"};
    std::vector<int> list_armyEquipment{0, 2, 0, 5, 5, 2, 3, 1, 5, 2, 3, 1, 0, 2, 3, 2,
                                        5, 2, 3, 5, 5, 0, 3, 1, 1, 0, 2, 0, 1, 0, 1, 0};
    std::vector<Faction> list_unitFaction{Faction::Velmora, Faction::Velmora, Faction::Velmora, Faction::Iberia,
                                          Faction::Velmora, Faction::Velmora, Faction::Iberia,  Faction::Velmora};

    /// The file holds its thirteen counters as members of their own.
    CampaignStatistics statistics;

    int aSkills_points = 0;
    PerSkill<int> armySkillsLevels = startingSkillLevels();
    PerSkill<float> armySkillsModifiers = startingSkillModifiers();
    PerSkill<bool> armySkillMaximumLevel{};

    PerRegion<int> captured{}, goldInc{}, suppliesInc{}, equipmentInc{};
    PerRegion<int> distance{1, 2, 3, 4};
    PerRegion<int> compliance{46, 22, 38, 14};
    PerRegion<int> bandits{28, 47, 33, 51};
    Region currentRegion = Region::Iberia;
    PerRegion<int> totalSettlements{11, 15, 8, 21};
    PerRegion<int> capturedSettlements{1, 0, 0, 0};
    PerRegion<float> totalUpkeep{0.75f, 0.75f, 0.75f, 0.75f};
    PerRegion<float> complianceGroth{}, banditGrowth{};
    PerRegion<int> assignedGeneral{kNoOfficer, kNoOfficer, kNoOfficer, kNoOfficer};
    PerRegion<std::string> generalName{"- - - - ", "- - - - ", "- - - -", "- - - -"};
    PerRegion<float> tributeMod{}, complianceMod{}, banditMod{};
    PerRegion<int> totalGold{}, totalSupplies{}, totalEquipment{};
    /// The convoys under way. Those that have arrived are paid, and are not kept.
    std::vector<ConvoyRecord> convoysListData;
    bool currentSettlementCaptured = true;
    /// A month that ended while the army was busy, still to be settled.
    bool endMonthPending = false;

    std::array<int, 2> scoutRisk{};
    std::array<std::string, 2> scoutReport;
    std::array<ScoutInfo, 4> infoStatus{};
    bool isScouted = false;
    std::array<int, 2> attempt{};

    std::vector<bool> unlockedWeapon{true, true, false, false, false, true, true};
    std::vector<bool> unlockedShield{true, true, true, false, false};
    std::vector<bool> unlockedRange{true, true, false, true};
    std::vector<bool> unlockedArmor{true, true, true, false, false, true};
    EnumArray<OfficerPost, int> selectedOfficer{kNoOfficer, kNoOfficer, kNoOfficer};

    /// One of the seven `_PlayerArmy` counts.
    int& unitCount(UnitType type) { return this->*kUnitCounts[type]; }
    int unitCount(UnitType type) const { return this->*kUnitCounts[type]; }

    static constexpr EnumArray<UnitType, int GameData::*> kUnitCounts{
        &GameData::LI_PlayerArmy, &GameData::HI_PlayerArmy, &GameData::LC_PlayerArmy, &GameData::HC_PlayerArmy,
        &GameData::S_PlayerArmy,  &GameData::HQ_PlayerArmy, &GameData::EL_PlayerArmy};
};

}  // namespace velmora
