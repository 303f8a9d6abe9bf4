#pragma once

#include <string>

#include "campaign/screens/campaign_part.h"
#include "shell/state/units_reference.h"

namespace velmora {

struct GameData;

/// The army while it is on the campaign map, and the names of those who join it.
class Roster : public CampaignPart {
public:
    using CampaignPart::CampaignPart;

    /// The live records, which the treasury pays and desertion thins.
    Army& units() const;

    /// Adds a full-strength unit with bare equipment at the end, named with the next numeral and that place.
    UnitPtr enlist(UnitType type, std::string place, int exp = 0);
    /// The next home district, for a unit that the senate sends.
    std::string nextHomeDistrict();

    /// Sorts the army into RosterOrder. Every call reverses the units within each type but the skirmishers.
    void OrderUnitsReferences();

    /// Units that the record counts but does not list are dropped.
    void LoadPlayerArmyFromData(const GameData& data);
    void saveTo(GameData& data);

private:
    std::size_t nameNumberIndex = 0;
    std::size_t nameRegionIndex = 0;
};

}  // namespace velmora
