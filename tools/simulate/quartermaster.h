#pragma once

#include <string>

#include "shell/state/units_reference.h"

namespace velmora {

class ArmyResources;
class Driver;

/// Runs the army between marches as a careful player does, by taps on the campaign's screens.
class Quartermaster {
public:
    /// One who is not provident recruits all he can pay for, and neither raids nor asks the senate.
    Quartermaster(Driver& game, bool isProvident) : game_(game), isProvident_(isProvident) {}

    /// After a defeat he keeps no reserves, until that battle is won.
    bool isDesperate = false;

    /// Spends the skill points, rearms, recruits, and sees to the officers, the regions and the senate.
    void runTheArmy();
    bool wantsToRaid() const;

private:
    static ArmyResources& treasury();
    static const Army& army();
    static int room();
    static bool lacksEquipment();
    bool keepsReserves() const { return isProvident_ && !isDesperate; }
    /// Whether the stores would last with one more unit of a type.
    bool canKeep(UnitType type) const;
    UnitType mostWanted(const EnumArray<UnitType, int>& picked) const;
    bool tapIfOffered(const std::string& target);
    bool pickOffer(const std::string& cards, UnitType type);

    void learnSkills();
    void appointOfficers();
    void rearm();
    void selectUnit(const UnitPtr& unit);
    void disbandSurplus();
    void upgrade();
    void trainLevies();
    void hireMercenaries();
    void governRegions();
    void petitionSenate();

    Driver& game_;
    bool isProvident_;
};

}  // namespace velmora
