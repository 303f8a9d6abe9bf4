/*
 * Turns the campaign and the settings into JSON text and back. One list of members per record
 * serves both directions, so names cannot drift apart between writing and reading. Reading starts
 * from a default record, fills in what the text holds within the bounds, and then checks the rules
 * that tie several members together. Writing checks nothing, so a value out of bounds is noticed
 * only when the text is read again.
 */
#include "shell/saves/record_json.h"

#include <algorithm>

#include "shell/saves/json_members.h"
#include "shell/state/mm_animation_position.h"
#include "shell/units/equipment.h"

namespace velmora {
namespace {

/// Far more than the rules allow, but few enough to find room on a battlefield.
constexpr int kLargestArmy = 100;
// The bounds of marathonStats only rule out negative numbers and those above 1e9, so this tighter
// limit for SavedLevel is tested on its own after reading.
constexpr int kHighestMarathonLevel = 100'000;
constexpr int kIndent = 4;

// Limits one unit type at a time; checkRoster limits the sum.
constexpr Bounds kUnitCount{0, kLargestArmy};
constexpr Bounds kPercent{0, 100};
constexpr Bounds kOnTheMap{-1000, 1000};
constexpr Bounds kDay{0, 1000};
constexpr Bounds kMonth{1, 12};
// The low end is the code for no officer, so a post that nobody holds can be read back.
constexpr Bounds kOfficer{kNoOfficer, kOfficerCount - 1};
// Also covers all the values of a convoy, whatever they stand for, which is why checkWhereabouts
// narrows some of them afterwards.
constexpr Bounds kCargo{-1e6, 1e6};
// These three leave room for the products of the income rule.
constexpr Bounds kYield{0, 100'000};
constexpr Bounds kTributeLevel{0, 2};
constexpr Bounds kTributeChange{-1, 1};
constexpr Bounds kMonthlyChange{-1000, 1000};
constexpr Bounds kDifficultyFactor{0, 10};
// A resizable list takes whatever length the file gives it, so the limit has to be tested after
// reading.
constexpr std::size_t kMostConvoys = 32;

constexpr auto require = MemberReader::require;

// Data is const when a MemberWriter walks the list and not const when a MemberReader does. The
// names are the file format: after a rename, the member in an existing file is ignored as unknown
// and the default stays, without an error. A member listed without bounds gets the wide default
// ones, and some of those are checked more closely once the whole record is read.
template <class Member, class Data>
void listSave(Member& member, Data& data) {
    member("campaignMapPosition", data.campaignMapPosition);
    member("difficultyMod_increase", data.difficultyMod_increase, kDifficultyFactor);
    member("difficultyMod_decrease", data.difficultyMod_decrease, kDifficultyFactor);
    member("difficulty", data.difficulty, boundsOf<Difficulty>());
    member("isTutorial", data.isTutorial);
    member("playerPosition", data.playerPosition, kOnTheMap);
    member("unitsOrder", data.unitsOrder, boundsOf<UnitType>());
    member("playerIconPosition", data.playerIconPosition);
    member("hasLocalBattle", data.hasLocalBattle);
    member("alreadyRaided", data.alreadyRaided);
    member("availableMerc_LI", data.availableMerc_LI, kUnitCount);
    member("availableMerc_LC", data.availableMerc_LC, kUnitCount);
    member("availableMerc_S", data.availableMerc_S, kUnitCount);
    member("LI_PlayerArmy", data.LI_PlayerArmy, kUnitCount);
    member("HI_PlayerArmy", data.HI_PlayerArmy, kUnitCount);
    member("LC_PlayerArmy", data.LC_PlayerArmy, kUnitCount);
    member("HC_PlayerArmy", data.HC_PlayerArmy, kUnitCount);
    member("S_PlayerArmy", data.S_PlayerArmy, kUnitCount);
    member("HQ_PlayerArmy", data.HQ_PlayerArmy, kUnitCount);
    member("EL_PlayerArmy", data.EL_PlayerArmy, kUnitCount);
    member("gold", data.gold);
    member("supplies", data.supplies);
    member("equipment", data.equipment);
    member("senateSupport", data.senateSupport, kPercent);
    member("armyMaxCapacity", data.armyMaxCapacity, kUnitCount);
    member("dayFloat", data.dayFloat, kDay);
    member("day", data.day, kDay);
    member("month", data.month, kMonth);
    member("year", data.year);
    member("existRFT", data.existRFT);
    member("rft_time", data.rft_time);
    member("rft_supplies", data.rft_supplies, kNotNegative);
    member("rft_equip", data.rft_equip, kNotNegative);
    member("rft_hi", data.rft_hi, kUnitCount);
    member("rft_hc", data.rft_hc, kUnitCount);

    // The bounds hold for each element. That the lists of the roster have matching lengths is left
    // to checkRoster.
    member("ArmyHealthList", data.ArmyHealthList, kSoldiers);
    // Rearming costs experience, and may leave a unit with less than none.
    member("ArmyExpList", data.ArmyExpList);
    member("ArmyNameList", data.ArmyNameList);
    // One flat list for the whole army, with Equipment::size() entries per unit. The highest item
    // depends on the slot, so checkRoster tests it.
    member("list_armyEquipment", data.list_armyEquipment);
    member("list_unitFaction", data.list_unitFaction, boundsOf<Faction>());

    member("regionsCaptured", data.statistics.regionsCaptured);
    member("regionsRaided", data.statistics.regionsRaided);
    member("goldFromRaid", data.statistics.goldFromRaid);
    member("suppliesFromRaid", data.statistics.suppliesFromRaid);
    member("battlesFought", data.statistics.battlesFought);
    member("enemiesKilled", data.statistics.enemiesKilled);
    member("playerTroopsLost", data.statistics.playerTroopsLost);
    member("localRecruited", data.statistics.localRecruited);
    member("mercenaryHired", data.statistics.mercenaryHired);
    member("senateReinforcements", data.statistics.senateReinforcements);
    member("troopsUpgraded", data.statistics.troopsUpgraded);
    member("troopsDisbanded", data.statistics.troopsDisbanded);
    member("troopsDeserted", data.statistics.troopsDeserted);

    member("aSkills_points", data.aSkills_points, kNotNegative);
    // The highest level and the range of modifiers differ from skill to skill, so checkSkills
    // tests both.
    member("armySkillsLevels", data.armySkillsLevels);
    member("armySkillsModifiers", data.armySkillsModifiers);
    member("armySkillMaximumLevel", data.armySkillMaximumLevel);

    member("captured", data.captured);
    member("goldInc", data.goldInc, kCargo);
    member("suppliesInc", data.suppliesInc, kCargo);
    member("equipmentInc", data.equipmentInc, kCargo);
    member("distance", data.distance);
    member("compliance", data.compliance, kPercent);
    member("bandits", data.bandits, kPercent);
    // Also the furthest region that a convoy may name, see checkWhereabouts.
    member("currentRegion", data.currentRegion, boundsOf<Region>());
    member("totalSettlements", data.totalSettlements, {1, kLastSettlement});
    member("capturedSettlements", data.capturedSettlements, {0, kLastSettlement});
    member("totalUpkeep", data.totalUpkeep, kTributeLevel);
    member("complianceGroth", data.complianceGroth, kMonthlyChange);
    member("banditGrowth", data.banditGrowth, kMonthlyChange);
    member("assignedGeneral", data.assignedGeneral, kOfficer);
    member("generalName", data.generalName);
    member("tributeMod", data.tributeMod, kTributeChange);
    member("complianceMod", data.complianceMod, kMonthlyChange);
    member("banditMod", data.banditMod, kMonthlyChange);
    member("totalGold", data.totalGold, kYield);
    member("totalSupplies", data.totalSupplies, kYield);
    member("totalEquipment", data.totalEquipment, kYield);
    member("convoysListData", data.convoysListData, kCargo);
    member("currentSettlementCaptured", data.currentSettlementCaptured);
    member("endMonthPending", data.endMonthPending);

    member("scoutRisk", data.scoutRisk);
    member("scoutReport", data.scoutReport);
    // A list of fixed size, for which gameDataFromJson fills up a short array before this line
    // reads it.
    member("infoStatus", data.infoStatus, boundsOf<ScoutInfo>());
    member("isScouted", data.isScouted);
    member("attempt", data.attempt);
    member("unlockedWeapon", data.unlockedWeapon);
    member("unlockedShield", data.unlockedShield);
    member("unlockedRange", data.unlockedRange);
    member("unlockedArmor", data.unlockedArmor);
    member("selectedOfficer", data.selectedOfficer, kOfficer);
}

template <class Member, class Data>
void listSettings(Member& member, Data& data) {
    member("choosenLanguage", data.choosenLanguage, {0, kLanguageCount - 1});
    member("choosenMainVolume", data.choosenMainVolume, kZeroToOne);
    member("choosenMusicVolume", data.choosenMusicVolume, kZeroToOne);
    member("choosenSoundsVolume", data.choosenSoundsVolume, kZeroToOne);
    // This and choosenStyle have no narrow bounds on purpose: a number such as 99 must get through
    // here, so that gameLanguageFromJson can replace it instead of refusing the whole file. A text
    // in its place is still refused.
    member("MManimationPositionInt", data.MManimationPositionInt);
    member("choosenStyle", data.choosenStyle);
    member("playerColor", data.playerColor);
    member("difficulty", data.difficulty, boundsOf<Difficulty>());
    member("hasSeenPatchNotes", data.hasSeenPatchNotes);
    member("_hasFactionData", data._hasFactionData);
    // One member per faction, with the faction's index in its name. Changing the order of the
    // factions would give a stored run to another faction.
    for (int f = 0; f < kPlayableFactions; ++f)
        member("marathonStats_" + std::to_string(f), data.marathonStats[f], kNotNegative);
    for (int f = 0; f < kPlayableFactions; ++f)
        member("list_MarathonArmy_" + std::to_string(f), data.list_MarathonArmy[f]);
    member("marathonFixedRandomMap", data.marathonFixedRandomMap, {0, kMarathonRandomMaps - 1});
    member("marathonRecords", data.marathonRecords, kNotNegative);
}

// Ties the counts per unit type to the lists per unit. Both describe the same army, and a file can
// satisfy the bounds of each member while the two contradict each other.
void checkRoster(const GameData& data) {
    std::size_t units = 0;
    for (UnitType type : RosterOrder) units += data.unitCount(type);
    require(data.HQ_PlayerArmy > 0, "the army has no general");
    // Needed besides the bounds of the counts: 60 units of one type and 60 of another pass those,
    // but make 120.
    require(units <= kLargestArmy, "the army is too large");
    // An army of 3 units needs 3 entries in each of the four lists per unit, and 3 times
    // Equipment::size() in the equipment list.
    require(data.ArmyHealthList.size() == units && data.ArmyExpList.size() == units &&
                data.ArmyNameList.size() == units && data.list_unitFaction.size() == units &&
                data.list_armyEquipment.size() == units * Equipment::size(),
            "the roster's lists disagree with its counts");
    for (std::size_t i = 0; i < data.list_armyEquipment.size(); ++i) {
        const int item = data.list_armyEquipment[i];
        // The remainder gives the slot within a unit. If a unit had 4 slots, entry 6 would be the
        // third slot of the second unit, since 6 % 4 is 2.
        require(item >= 0 && item < itemCount(Equipment::codes()[i % Equipment::size()]), "no such item of equipment");
    }
    // Any order will do, but a type that appears twice fails here, although its code is within
    // bounds.
    require(std::is_permutation(data.unitsOrder.begin(), data.unitsOrder.end(), RosterOrder.begin()),
            "the march order leaves out a unit type");
}

// Checks places whose valid range depends on other members, so the whole record must have been
// read before.
void checkWhereabouts(const GameData& data) {
    const int first = data.isTutorial ? kFirstTutorialSettlement : 1;
    const int last = data.isTutorial ? kLastTutorialSettlement : kLastSettlement;
    // The tutorial has its own range of settlements, so the same number can be valid in one kind
    // of game and refused in the other.
    require(data.playerIconPosition >= first && data.playerIconPosition <= last, "no such settlement");
    require(data.convoysListData.size() <= kMostConvoys, "too many convoys");
    for (const auto& [time, origin, region, content, gold, supplies, equipment] : data.convoysListData) {
        // A convoy's regions must not descend and must not pass the current one. With
        // currentRegion at 3, origin 1 and region 2 are accepted, while origin 2 and region 1 are
        // refused.
        require(origin >= 0 && origin <= region && region <= toInt(data.currentRegion), "a convoy is off the road");
        require(std::abs(content) <= 1000, "a convoy's content is out of range");
    }
}

// Besides checking, this brings some members into line with others, which is why it takes the
// record by non-const reference.
void checkSkills(GameData& data) {
    for (ArmySkill skill : data.armySkillsLevels.codes()) {
        const int level = data.armySkillsLevels[skill];
        require(level >= kSkillLocked && level <= maximumLevelOf(skill), "a skill has no such level");
        require(isPossibleModifier(skill, data.armySkillsModifiers[skill]), "a skill has no such effect");
        // The flag follows from the level, so a file that leaves it out or has it false still ends
        // up with a skill marked as complete.
        if (level == maximumLevelOf(skill)) data.armySkillMaximumLevel[skill] = true;
    }
    // The lists are matched to the slots by position, so they must stand in the order of the
    // EquipmentSlot codes.
    const EnumArray<EquipmentSlot, std::vector<bool>*> unlocked{&data.unlockedWeapon, &data.unlockedShield,
                                                                &data.unlockedRange, &data.unlockedArmor};
    for (EquipmentSlot slot : unlocked.codes()) {
        // For a slot with 5 items, a list of 4 is refused and one of 7 is cut to 5. Afterwards an
        // item's number is a valid index into its list. The signed size avoids comparing an int
        // with an unsigned number.
        require(std::ssize(*unlocked[slot]) >= itemCount(slot), "a list of unlocked equipment is too short");
        unlocked[slot]->resize(itemCount(slot));
    }
}

Json parse(std::string_view text) {
    std::optional<Json> json = parseJson(text);
    // Turns a failed parse into the same exception as a refused member, so a caller has one kind
    // of error to handle.
    require(json.has_value(), "not valid JSON");
    return std::move(*json);
}

std::string print(const Json& json) {
    // With `replace`, a name that holds invalid UTF-8 is written with replacement characters; the
    // default handler would throw and the save would be lost. The false leaves letters outside
    // ASCII unescaped.
    return json.dump(kIndent, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace

std::string toJsonText(const GameData& data) {
    MemberWriter writer;
    listSave(writer, data);
    return print(writer.object);
}

std::string toJsonText(const GameLanguage& language) {
    MemberWriter writer;
    listSettings(writer, language);
    return print(writer.object);
}

GameData gameDataFromJson(std::string_view text) {
    // Not const, because infoStatus may be lengthened below. The reader refers to this object and
    // so sees the change.
    Json json = parse(text);
    const MemberReader reader(json);
    GameData data;
    // Only two of the scouting states are ever used, so a file may leave out the others.
    if (const auto states = json.find("infoStatus"); states != json.end() && states->is_array() && states->size() >= 2)
        while (states->size() < data.infoStatus.size()) states->push_back(0);
    // Must come after the filling up, since a fixed list refuses an array shorter than itself. If
    // there were 4 states, [1, 0] would be read as [1, 0, 0, 0].
    listSave(reader, data);
    checkRoster(data);
    checkWhereabouts(data);
    checkSkills(data);
    return data;
}

GameLanguage gameLanguageFromJson(std::string_view text) {
    const Json json = parse(text);
    const MemberReader reader(json);
    // The defaults matter for a file that lacks a faction's members: its army then still has the
    // one HQ unit of a first start.
    GameLanguage data;
    listSettings(reader, data);
    for (Faction faction : data.marathonStats.codes()) {
        const std::vector<UnitData>& army = data.list_MarathonArmy[faction];
        const auto isGeneral = [](UnitData unit) { return unit.unitType == UnitType::HQ; };
        require(army.size() <= kLargestArmy, "a marathon army is too large");
        // Only a faction with stored data needs a general, so an empty army is accepted while the
        // flag is false.
        require(!data._hasFactionData[faction] || std::any_of(army.begin(), army.end(), isGeneral),
                "a marathon army has no general");
        require(data.marathonStats[faction][MarathonStat::SavedLevel] <= kHighestMarathonLevel,
                "no such marathon level");
    }
    // These two are only looks, and not worth losing the marathon records over.
    if (!isValidCode(data.choosenStyle)) data.choosenStyle = UnitStyle::NotChosen;
    // Both ends are tested, as the bounds let negative numbers through: -1 and kMenuBackdropCount
    // both become 0.
    if (data.MManimationPositionInt < 0 || data.MManimationPositionInt >= kMenuBackdropCount)
        data.MManimationPositionInt = 0;
    return data;
}

}  // namespace velmora
