#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "battle/maps/battlefield.h"
#include "battle/scene/army_orders.h"
#include "battle/units/units_list_battle.h"

namespace velmora {

class Driver;

/// The capable player's generalship. It holds the foot in a line, or storms walls in one column, keeps its own general
/// out of harm's way and sends the horse round the flanks. It sees only the enemies that a player sees, and orders only
/// by plans, horn calls and messengers.
class Commander {
public:
    /// `attempt` counts the tries at this battle before, from 0. Each try after a defeat turns to the other approach.
    Commander(Driver& game, BattleAndDeploy& battle, int attempt = 0);

    void deploy();
    bool isColumnInTheTrap() const;
    /// Looks at the field and gives the orders that are due.
    void think();
    /// Gives an army order, if its button allows it.
    void sound(ArmyOrder order);

private:
    void place(UnitMovement& unit, GridCell cell);
    /// Fills a row from its centre outwards. The places from `wingsFrom` on go a row further forward.
    void placeRank(std::span<const Ref<UnitMovement>> units, int row, int placesTaken, int wingsFrom = kGridCells);
    /// Fills a narrow block from the front row back, each row from its centre outwards.
    void placeBlock(std::span<const Ref<UnitMovement>> units, int placesTaken);
    void drawUpLine();
    /// Whether the garrison of the walls has drawn up enough of its strength outside them to be fought there first.
    bool meetsTheSortie() const;
    /// Whether the army is strong enough to carry the walls before they are fully manned, but not so strong that it
    /// carries them however they are manned.
    bool stormsAtOnce() const;
    /// How many times as strong as the enemies in sight the army is.
    float oddsAgainstTheSeen() const;
    /// Once the head of a column that goes up to the walls in order comes within reach of their archers, runs.
    void runUnderTheWalls();
    /// Whether any of our skirmishers has an enemy within range.
    bool isVolleying() const;
    void setPlan(int plan, MoveMode mode);
    void survey();
    /// How much of the way from our army's centre to that of the enemies seen lies in water.
    float waterBetween(const UnitList& seen) const;
    /// Whether the army wades out to meet the enemy where he comes on across a ford.
    bool meetsAtTheFord(const UnitList& seen) const;
    void advancePlans();
    /// Whether most of the enemy's strength in sight rides.
    bool isMostlyHorse() const;
    /// Once the enemy general falls, stands on the defensive until the news has reached his units that still fight.
    void braceAtHisFall();
    /// Whether the lines have met closely enough for the attack, which waits for an enemy general who charges home.
    bool isLineLocked();
    /// In an ambush, sends the army at the enemy the moment the trap is sprung.
    void meetAmbush();
    /// While the line stands, sends it on at a walk once the enemy is seen to keep his place.
    void goIfHeWaits();
    /// In a storm, sends each elephant once at the nearest of the garrison's riders outside the walls.
    void rideDownRiders();
    /// In a storm that goes up in order, once ours stand inside the walls, sends the foot still on its way in by the
    /// gate.
    void goInByTheGate();
    void guardGeneral();
    void flank(UnitMovement& rider);
    void strikeAtGeneral();
    /// Whether a rider who has ridden round the enemy's flank joins the strike at his general, once he is shaken.
    bool ridesInOnHim(const UnitMovement& unit, bool isShaken);
    /// Halts a unit that has come to blows on its way to a place, unless it makes for the enemy general. True if it
    /// was due to halt.
    bool halt(UnitMovement& unit);
    void stir(UnitMovement& unit);
    /// Once an enemy who came on to us is locked with our line, sends a skirmisher out past the end of his line.
    void outflank(UnitMovement& skirmisher);
    void sweep();
    /// Selects the unit for an order. False if no messenger is free, or if one has lately gone to it.
    bool address(UnitMovement& unit);
    bool sendTo(UnitMovement& unit, Vec2 point);
    void sendPace(UnitMovement& unit, MoveMode mode);

    Driver& game_;
    BattleAndDeploy& battle_;
    UnitsListBattle& registry_;

    /// The standing enemies in sight.
    UnitList enemies_;
    Vec2 ownCentre_, enemyCentre_;
    float ownSoldiers_ = 0, enemySoldiers_ = 0;
    int engaged_ = 0;
    /// Where the line stood when the battle began, the enemy's distance from there second by second, and whether the
    /// line has been sent on to him.
    Vec2 standing_;
    std::vector<float> enemyGaps_;
    bool isGoing_ = false;
    /// The enemy general's distance from our army second by second while he is in sight, and whether he was charging
    /// home when the lines met, once they have.
    std::vector<float> chiefGaps_;
    std::optional<bool> isChargedByHim_;
    /// Whether the army meets an ambush of foot at a walk, its horse with it.
    bool isBraced_ = false;
    /// Whether the enemy seen when the trap is sprung is mostly riders and skirmishers, who keep off and shoot.
    bool isShotAt_ = false;
    /// Whether the horse of an ambushed army rides on from the enemy's flank to his general.
    bool ridesToTheGeneral_ = true;
    /// Whether the army, ambushed by riders and skirmishers, has been called together on its general.
    bool hasRallied_ = false;
    /// Whether the army has waded out to meet the enemy at a ford, its horse going in beside the foot.
    bool isAtTheFord_ = false;

    /// Whether the army storms walls in one column, rather than fighting before them in a line.
    bool isStorm_ = false;
    /// On every second try the army goes in at once where it would wait, and waits where it would go in.
    bool changesTack_ = false;
    /// Whether a storm that goes in at once first stands until its skirmishers are shooting.
    bool awaitsTheVolleys_ = false;
    /// Whether a storm that goes up in order runs the last stretch to the walls, and whether it has been called to.
    bool runsUnderTheWalls_ = false, hasRunIn_ = false;
    /// Whether a storm goes up in order, strong enough to need no haste.
    bool goesInOrder_ = false;
    /// The general joins the fight with more soldiers than the first, and breaks off with fewer than the second.
    float freshGeneral_, spentGeneral_;
    /// Whether the army was no more than a few units when the battle began.
    bool isSmallArmy_ = false;
    int plan_ = -1;
    int seconds_ = 0;
    int quietSeconds_ = 0;
    /// Until when the army stands on the defensive, to meet the enemy's charges or the last blows of his men after his
    /// general's fall; 0 once it has gone back to its stance.
    int bracedUntil_ = 0;
    /// Where the enemy general was last seen, and whether the army has braced at his fall.
    Vec2 chiefSeenAt_;
    bool hasSeenChief_ = false, hasBracedAtHisFall_ = false;
    /// By object id: when the last messenger to a unit will have arrived, how many legs of its ride it has had, and
    /// since when it has stood ready for the second.
    std::map<int, int> busyUntil_, legs_, gatheringSince_;
    /// By object id: the skirmishers already sent out past the end of the enemy's line.
    std::map<int, bool> outflanking_;
    /// By object id: the skirmishers already sent to shoot at the enemy general.
    std::map<int, bool> shootsAtGeneral_;
    /// By object id: the elephants already sent at the garrison's riders outside its walls.
    std::map<int, bool> ridesDown_;
    /// By object id: the foot already sent in by the gate.
    std::map<int, bool> goesByTheGate_;
};

}  // namespace velmora
