/*
 * Names, sorts, saves and restores the player's army, which lives in the treasury. A save holds no
 * type for each unit, only a count per type and parallel lists in army order. saveTo therefore
 * sorts before it writes, and LoadPlayerArmyFromData walks the types in the same RosterOrder to
 * match each entry to its type.
 */
#include "campaign/screens/roster.h"

#include "campaign/world/army_resources.h"
#include "shell/saves/game_data.h"
#include "texts/tables/unit_name_parts.h"

namespace velmora {

namespace {

/// The entry at `index`, which then moves on and wraps round.
template <class Names>
std::string takeInTurn(const Names& names, std::size_t& index) {
    // exchange returns the old index and stores the next: with three names and index 2, the third
    // is returned and the index goes to 0. The list must not be empty, because its size is the
    // divisor.
    return names[std::exchange(index, (index + 1) % names.size())];
}

}  // namespace

Army& Roster::units() const {
    return treasury().playerArmy;
}

UnitPtr Roster::enlist(UnitType type, std::string place, int exp) {
    UnitPtr unit = makeUnit(type, true, exp);
    // The numeral and the place are set first, so that AssignUniqueName finds both.
    unit->nameNumber = takeInTurn(UnitNameParts::UnitNameNumber, nameNumberIndex);
    unit->nameRegion = std::move(place);
    unit->AssignUniqueName();
    units().push_back(unit);
    return unit;
}

std::string Roster::nextHomeDistrict() {
    return takeInTurn(UnitNameParts::UnitNameFactionRegion, nameRegionIndex);
}

void Roster::OrderUnitsReferences() {
    Army& army = units();
    // Goes from the last type to the first and moves matches to the front, so the type handled
    // last ends up foremost. Infantry A, B comes out as B, A, because B is moved ahead of A.
    for (auto type = RosterOrder.rbegin(); type != RosterOrder.rend(); ++type) {
        // A move to the front shifts only units already passed, so the loop misses none. Rotating
        // keeps the size, so the iterators stay valid.
        for (auto unit = army.begin(); unit != army.end(); ++unit) {
            if ((*unit)->unitType != *type) continue;
            if (*type == UnitType::S)
                std::rotate(unit, unit + 1, army.end());
            else
                std::rotate(army.begin(), unit, unit + 1);
        }
    }
}

void Roster::LoadPlayerArmyFromData(const GameData& data) {
    // The shortest list sets the limit, so no index runs past any of them. Equipment is one flat
    // list with a fixed number of entries per unit, hence the division.
    const std::size_t listed =
        std::min({data.ArmyHealthList.size(), data.ArmyExpList.size(), data.ArmyNameList.size(),
                  data.list_unitFaction.size(), data.list_armyEquipment.size() / Equipment::size()});
    Army& army = units();
    army.clear();
    for (UnitType type : RosterOrder) {
        for (int made = 0; made < data.unitCount(type) && army.size() < listed; ++made) {
            // The army was emptied above, so its size is also the index of the next entry, across
            // all types. After two units of the first type, the second type starts at 2.
            const std::size_t i = army.size();
            Equipment items;
            std::copy_n(&data.list_armyEquipment[i * items.size()], items.size(), items.begin());

            UnitPtr unit = makeUnit(type, true, data.ArmyExpList[i]);
            unit->soldiers = float(data.ArmyHealthList[i]);
            unit->unitFaction = data.list_unitFaction[i];
            unit->AssignNewEquipment(items);
            // The name is restored whole, so loading uses up no numerals or districts.
            unit->unitUniqueName = data.ArmyNameList[i];
            army.push_back(unit);
        }
    }
}

void Roster::saveTo(GameData& data) {
    // Needed before writing, since loading assigns types by position. It also reorders the live
    // army.
    OrderUnitsReferences();
    for (UnitType type : RosterOrder) data.unitCount(type) = 0;
    data.ArmyHealthList.clear();
    data.ArmyExpList.clear();
    data.ArmyNameList.clear();
    data.list_armyEquipment.clear();
    data.list_unitFaction.clear();
    for (const UnitPtr& unit : units()) {
        ++data.unitCount(unit->unitType);
        data.ArmyHealthList.push_back(roundHalfEven(unit->soldiers));
        data.ArmyExpList.push_back(unit->exp);
        data.ArmyNameList.push_back(unit->unitUniqueName);
        data.list_armyEquipment.insert(data.list_armyEquipment.end(), unit->equipment.begin(), unit->equipment.end());
        data.list_unitFaction.push_back(unit->unitFaction);
    }
}

}  // namespace velmora
