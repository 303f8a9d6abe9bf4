#include "simulate/commander.h"

#include <fmt/format.h>

#include <glm/common.hpp>

#include "battle/maps/battle_layers.h"
#include "battle/scenarios/marathon_levels.h"
#include "battle/scene/battle_and_deploy.h"
#include "battle/scene/deploy_grid_manager.h"
#include "battle/scene/unit_info_panel.h"
#include "battle/units/walls.h"
#include "driver/driver.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "shell/state/army_skills.h"

namespace velmora {
namespace {

constexpr int kPlans = 3;
constexpr float kFrontRankShare = 0.85f;
/// Against an enemy up to so many times stronger than our army the foot's front is no wider than his array.
constexpr float kNarrowFrontOdds = 0.5f;
/// How many places at each end of the line stand a row ahead, and how many when a wide river lies between the armies.
constexpr int kWingPlaces = 4, kWadingWingPlaces = 3;
/// A wing of the enemy's horse of at least so many units that also outnumbers all of ours is more than our horse at
/// that end can hold off.
constexpr int kMassedWing = 3;
/// How many units abreast a storming column goes.
constexpr int kColumnWidth = 7;
/// How much stronger than the garrison an army must be to storm before it has drawn up, and how much stronger it must
/// be to need no haste.
constexpr float kStormingOdds = 1.3f, kOverwhelmingOdds = 2;
/// An army that goes up to the walls in order runs once the head of its column comes within this distance of the men on
/// them, about the reach of their slings and bows.
constexpr float kUnderTheArchers = 4;
/// Once so many of our units stand inside the walls, the foot that has not yet come up to them goes in by the gate.
constexpr std::ptrdiff_t kHoldersOfTheWalls = 2;
/// Once so many of ours stand inside the walls in a storm that goes up in order, the foot inside goes for the
/// garrison's general, whether he has come to blows yet or not.
constexpr std::ptrdiff_t kBreachHolders = 2;
/// A garrison with more than the first share of its strength drawn up at the foot of its walls, within the second
/// distance of them, is met there as in the field.
constexpr float kSortieShare = 0.2f, kUnderTheWalls = 1.5f;
/// In the field an army with so many times the enemy's soldiers goes at him at once.
constexpr float kOutnumbering = 1.2f;
/// After so long without a blow, the commander goes looking for the enemy.
constexpr int kPatience = 40;
/// The general joins the fight with more soldiers than the first, and breaks off with fewer than the second.
constexpr float kFreshGeneral = 700, kSpentGeneral = 600;
/// In an army of no more than so many units he joins with more soldiers than the second figure, and breaks off with
/// fewer than the third.
constexpr std::size_t kSmallArmy = 10;
constexpr float kFreshSmallArmysGeneral = 200, kSpentSmallArmysGeneral = 100;
/// How far behind the army's centre he keeps otherwise.
constexpr float kStationDepth = 2.5f;
/// In an ambush he joins the fight only once his army has so many times the enemy's soldiers; against light troops who
/// keep off and shoot, only once it has more.
constexpr float kAmbushedGeneralsOdds = 1;
/// An ambushed army more than so many times as strong as the enemy it sees when the trap is sprung keeps its horse
/// from his general.
constexpr float kAmbushedOverwhelming = 3;
/// Riders who keep off and shoot have thrown all their javelins so many seconds after they spring an ambush.
constexpr int kJavelinsSpent = 45;
/// So many seconds before the army is called together there, our general moves up from behind it to the second
/// distance from its centre towards the enemy general, but to no place within the third distance of him.
constexpr int kMovingUpSeconds = 7;
constexpr float kForwardStation = 1.5f, kKeepingOff = 4;
/// Water between the armies from the first to the second width across is a ford, which an army more than the third
/// figure times as strong as the enemy wades to meet him.
constexpr float kBrookWidth = 1, kFordableWidth = 2.5f, kFordingOdds = 1.5f;
/// Foot that stands so near the enemy general when he comes to blows goes for him; from further off it would open
/// the line. No more units than the second go at once.
constexpr float kStrikeReach = 5;
constexpr std::size_t kStrikeParty = 8;
/// How far to the side of or behind the enemy general they make for, and how near such a place our units must stand
/// to hold it.
constexpr float kStrikeOffset = 0.6f, kPlaceHeld = 0.5f;
/// In an ambush, whichever side laid it, they make for places this far from him instead.
constexpr float kAmbushStrikeOffset = 1;
/// So many elephants or more go round to his back together.
constexpr std::ptrdiff_t kElephantHerd = 2;
/// An enemy general fighting with no more than this share of his full morale is near breaking.
constexpr float kShakenGeneral = 0.5f;
/// Horse that has ridden round his flank and stands within so many units of him joins the strike once he is shaken.
constexpr float kRidingReach = 8;
/// Our general joins the strike once so many of our units fight within the distance of the enemy general.
constexpr int kHoldersOfTheGeneral = 2;
constexpr float kHoldingGap = 1;
/// A unit sent to a place within the first distance of the enemy general is making for him, and it is at him within
/// the second.
constexpr float kMakingForHim = 2, kAtHim = 1.5f;
/// How far from the enemy general our skirmishers stand to shoot at him.
constexpr float kVolleyReach = 2.5f;
/// An enemy that has come no nearer than the first figure over the last so many seconds is waiting for us.
constexpr float kClosingDistance = 0.3f;
constexpr std::size_t kClosingSeconds = 6;
/// An enemy general with at least so many of his units within the distance stands deep in his army, and the horse
/// rides at him from the third figure out past his flank.
constexpr int kCrowdAroundGeneral = 9;
constexpr float kCrowdingGap = 1.6f, kWideApproach = 7;
/// Against such a general a rider waits at its corner for the others still on their way to theirs, but no longer than
/// so many seconds.
constexpr int kGatheringSeconds = 10;
/// An enemy with more than this share of his strength in the saddle, his general aside, charges home as the lines meet,
/// and the army meets that on the defensive for so many seconds from the first blow.
constexpr float kHorseArmyShare = 0.5f;
constexpr int kBracingSeconds = 8;
/// Once so many of our foot fight an enemy who came on to us, the skirmishers go out to the first distance beyond the
/// end of his foot, the second short of his centre on our side.
constexpr int kLockedLine = 6;
constexpr float kOutflankingReach = 1, kOutflankingDepth = 1;
/// An enemy general who has come more than the first distance nearer to our army over the last so many seconds, and
/// stands within the second distance of it when the lines meet, is charging home behind his line.
constexpr float kChargingGain = 0.7f, kChargingReach = 3;
constexpr std::size_t kChargingSeconds = 3;
/// The news of a general's fall takes so many seconds a unit of distance to reach his men, and no longer than the
/// second figure.
constexpr float kNewsSecondsPerUnit = 1.5f, kNewsSeconds = 30;

/// Two of the marathon's bosses show a few units as bait: it pays to stand and wait for the rest.
bool expectsHorde() {
    const auto& save = record<LocalCampaignSave>();
    const BossEvent boss = bossOfLevel(save.marathonStats_Current.level);
    return save.isMarathon && (boss == BossEvent::Gauls || boss == BossEvent::Iberians);
}

float worthOf(const UnitMovement* unit) {
    return unit->defaultDefense * unit->defaultDamage * unit->health;
}

float strengthOf(const UnitList& units) {
    float strength = 0;
    for (const UnitMovement* unit : units) strength += worthOf(unit);
    return strength;
}

float soldiersOf(const UnitList& units) {
    float soldiers = 0;
    for (const UnitMovement* unit : units) soldiers += unit->health;
    return soldiers;
}

/// How much of the way between two points lies in water, shallow or deep, as the map shows it.
float waterOnTheWay(Vec2 from, Vec2 to) {
    const Object* ground = findObject("BT_TerrainTriggers");
    if (!ground) return 0;
    std::vector<const Collider*> water;
    for (const Object* area : ground->children())
        if (area->tag == BattleTag::LowWater || area->tag == BattleTag::DeepWater)
            water.push_back(area->get<Collider>());
    constexpr int kSamples = 80;
    int wet = 0;
    for (int step = 0; step < kSamples; ++step) {
        const Vec2 point = from + (to - from) * (float(step) / kSamples);
        wet += std::any_of(water.begin(), water.end(), [point](const Collider* area) { return area->contains(point); });
    }
    return distance(from, to) * float(wet) / kSamples;
}

/// How many places of a row the enemy's array takes, horse and all, counting neither his skirmishers nor his general.
/// The armies draw up in rows across the field.
int columnsOf(const UnitList& enemies) {
    float left = kField.max.x, right = kField.min.x;
    for (const UnitMovement* enemy : enemies) {
        if (enemy->unitType == UnitType::S || enemy->unitType == UnitType::HQ) continue;
        left = std::min(left, enemy->position().x);
        right = std::max(right, enemy->position().x);
    }
    return right < left ? 0 : int(std::lround((right - left) / kGridCellSize)) + 1;
}

float gapTo(const UnitList& units, Vec2 point) {
    float gap = kFarDetectRadius;
    for (const UnitMovement* unit : units) gap = std::min(gap, distance(unit->position(), point));
    return gap;
}

}  // namespace

Commander::Commander(Driver& game, BattleAndDeploy& battle, int attempt)
    : game_(game),
      battle_(battle),
      registry_(record<UnitsListBattle>()),
      isStorm_(battle.isSiege),
      changesTack_(attempt % 2 == 1),
      freshGeneral_(kFreshGeneral),
      spentGeneral_(kSpentGeneral) {}

void Commander::sound(ArmyOrder order) {
    if (!registry_.HQscript || registry_.isBattleFinished) return;
    if (battle_.unitInfo->isOpen()) battle_.unitInfo->CloseUnitInfo();
    battle_.armyOrders->ClickOn_B_SelectOrders();
    game_.frame();
    const std::string button = fmt::format("ClickOn_ActivateArmyOrder:{}", toInt(order));
    if (game_.canTap(button)) game_.tap(button);
    if (battle_.armyOrders->isOpen()) battle_.armyOrders->ExitOrdersBUI();
}

void Commander::setPlan(int plan, MoveMode mode) {
    if (battle_.deployGridManager->list_selectedUnit.empty()) return;
    game_.frame();
    game_.tap(fmt::format("ClickOn_MM:{}", plan));
    game_.tap(fmt::format("ClickOn_SelectMM:{}", toInt(mode)));
}

void Commander::place(UnitMovement& unit, GridCell cell) {
    DeployGridManager& grid = *battle_.deployGridManager;
    const auto drag = [&grid](UnitMovement& dragged, GridCell to) {
        grid.SelectUnit(dragged);
        grid.selectedUnitCellReference = dragged.unitCell;
        grid.MultipleSelectedPosition_Player(to);
    };
    // Whoever stands there is moved to the rear first.
    for (UnitMovement* other : registry_.playerUnitsList)
        for (int spare = kGridCells - 1; other != &unit && other->unitCell == cell && spare >= 0; --spare)
            drag(*other, playerDefaultCells[spare]);
    drag(unit, cell);
}

void Commander::placeRank(std::span<const Ref<UnitMovement>> units, int row, int placesTaken, int wingsFrom) {
    for (UnitMovement* unit : units) {
        const int fromCentre = (placesTaken % kGridColumns + 1) / 2;
        const int column = kGridColumns / 2 + (placesTaken % 2 ? -fromCentre : fromCentre);
        const int rank = placesTaken >= wingsFrom ? row - 1 : row;
        place(*unit, playerDefaultCells[(rank + placesTaken++ / kGridColumns) * kGridColumns + column]);
    }
}

void Commander::placeBlock(std::span<const Ref<UnitMovement>> units, int placesTaken) {
    for (UnitMovement* unit : units) {
        const int slot = placesTaken % kColumnWidth, fromCentre = (slot + 1) / 2;
        const int column = kGridColumns / 2 + (slot % 2 ? -fromCentre : fromCentre);
        const int row = std::min(kGridRows - 1, placesTaken++ / kColumnWidth);
        place(*unit, playerDefaultCells[row * kGridColumns + column]);
    }
}

// A wide line with the best foot in its centre, the weakest in support, and the horse at its ends. The outer places
// stand a row ahead, so that the ends of the line close round those of the enemy's.
void Commander::drawUpLine() {
    UnitList army = registry_.playerUnitsList;
    std::stable_sort(army.begin(), army.end(), [](const auto& a, const auto& b) { return worthOf(a) > worthOf(b); });
    UnitList foot, horse, skirmishers, general;
    for (const auto& unit : army) {
        const UnitType type = unit->unitType;
        if (unit->isSurround) continue;
        (type == UnitType::HQ  ? general
         : type == UnitType::S ? skirmishers
         : isMounted(type)     ? horse
                               : foot)
            .push_back(unit);
    }
    // Against walls the army storms in one deep column: those who climb at one place outnumber its defenders, while
    // a line would climb everywhere against a defender each. The skirmishers lead, shooting at the men on the walls as
    // the column comes up, and the horse follows close behind them, so that the first climb is shared among them
    // rather than borne by the foot alone; the foot, the best of it at the head, comes up fresh behind.
    if (isStorm_) {
        int placesTaken = 0;
        for (const UnitList* units : {&skirmishers, &horse, &foot, &general}) {
            placeBlock(*units, placesTaken);
            placesTaken += int(units->size());
        }
        return;
    }
    int front = int(std::ceil(float(foot.size()) * kFrontRankShare));
    // Against an enemy stronger in kind, though not twice as strong, and no more numerous, the foot's front spans his
    // array and no more: the horse and elephants at its ends then stand just beyond his wings, level on both sides,
    // and close on his flanks together, while the foot that would only have stretched the line past him stands in
    // support and feeds it. One who outnumbers us or far outclasses us would break a narrower front before the wings
    // told, so it keeps every place. A horde shows only a few units at first.
    UnitList seen = registry_.enemyUnitsList;
    std::erase_if(seen, [](const UnitMovement* unit) { return unit->isHidden; });
    const float odds = strengthOf(army) / std::max(strengthOf(seen), 1.0f);
    if (!expectsHorde() && odds < 1 && odds >= kNarrowFrontOdds && soldiersOf(army) >= soldiersOf(seen) &&
        columnsOf(seen) > 0)
        front = std::min(front, columnsOf(seen));
    // An army that wades out at once to meet him at a ford goes in with all its foot abreast: a unit left in support
    // there hardly came to blows, while in the front rank it lengthens the line that meets him as he comes out of the
    // water.
    if (!changesTack_ && meetsAtTheFord(seen)) front = int(foot.size());
    // An enemy who waits for us behind a wide river is gone to through it, and the places ahead come out of the water
    // first, alone under his skirmishers, and fight flanked until the rest of the line is up. So there all the foot
    // goes abreast, which lengthens the line that comes out together, and fewer places stand ahead.
    const bool wadesTheRiver = !record<LocalCampaignSave>().isEnemyAttacking && waterBetween(seen) > kFordableWidth;
    if (wadesTheRiver) front = int(foot.size());
    // Where one wing of his horse alone outnumbers all of ours, its javelins would roll up that end of our line while
    // our horse there is worn down. So the skirmishers stand behind that end rather than the centre: going out from
    // there they meet his riders with missiles that match theirs, and draw their javelins off the foot.
    bool isMassedAt[2] = {false, false};
    if (!seen.empty() && record<LocalCampaignSave>().battleType == BattleType::Normal) {
        const float middle = registry_.GetCentralPosition_Army(seen).x;
        int riders[2] = {0, 0};
        for (const UnitMovement* enemy : seen)
            if (isCavalry(enemy->unitType) && enemy->unitType != UnitType::HQ) ++riders[enemy->position().x > middle];
        for (int side = 0; side < 2; ++side)
            isMassedAt[side] = riders[side] >= kMassedWing && riders[side] > int(horse.size());
    }
    // A horde would take wings that stand ahead in the flank before the rest of the line came up.
    const int wingPlaces = wadesTheRiver ? kWadingWingPlaces : kWingPlaces;
    const int wingsFrom = expectsHorde() ? kGridCells : front + int(horse.size()) - 2 * wingPlaces;
    // Before walls the horse rides no flank, and at the ends of the line it would only come to the walls where the
    // garrison's skirmishers stand over it. In the line by its worth it stands before the gate, through which the
    // garrison's general comes out with his reserves, and meets him there with the best of the army.
    if (battle_.isSiege) {
        foot.insert(foot.begin() + front, horse.begin(), horse.end());
        front += int(horse.size());
        horse.clear();
        std::stable_sort(foot.begin(), foot.begin() + front,
                         [](const auto& a, const auto& b) { return worthOf(a) > worthOf(b); });
    }
    placeRank(std::span(foot).first(front), 1, 0, wingsFrom);
    placeRank(horse, 1, front, wingsFrom);
    placeRank(std::span(foot).subspan(front), 2, 0);
    if (!isMassedAt[0] && !isMassedAt[1]) {
        placeRank(skirmishers, 3, 0);
    } else {
        // The places beyond the ends of the front rank, but in the skirmishers' row; odd places lie to the left.
        UnitList rest;
        int placesTaken = front + int(horse.size());
        for (UnitMovement* unit : skirmishers) {
            const bool toTheLeft = isMassedAt[0] && (!isMassedAt[1] || placesTaken % 2 == 1);
            if ((placesTaken % 2 == 1) != toTheLeft) ++placesTaken;
            const int fromCentre = (placesTaken++ + 1) / 2;
            if (fromCentre > kGridColumns / 2) {
                rest.push_back(unit);
                continue;
            }
            const int column = kGridColumns / 2 + (toTheLeft ? -fromCentre : fromCentre);
            place(*unit, playerDefaultCells[3 * kGridColumns + column]);
        }
        placeRank(rest, 3, 0);
    }
    placeRank(general, kGridRows - 1, 0);
}

// A garrison that has drawn up a good part of its strength at the foot of its walls is fought there as in the field: a
// column would make for the gate, where that force and the reserves coming out through it meet its head under the
// archers on the walls, while a line overlaps it, fights it in the open and then climbs at many places at once. A
// detachment that stands off from them is not in the column's way.
bool Commander::meetsTheSortie() const {
    UnitList seen = registry_.enemyUnitsList, outside;
    std::erase_if(seen, [](const UnitMovement* unit) { return unit->isHidden; });
    std::copy_if(seen.begin(), seen.end(), std::back_inserter(outside), [](const UnitMovement* unit) {
        return !isInsideWalls(unit->position()) && isInsideWalls(unit->position(), kUnderTheWalls);
    });
    return strengthOf(outside) > kSortieShare * strengthOf(seen);
}

// Plan I waits or advances in step, plan II looses the horse, and plan III is the pursuit.
void Commander::deploy() {
    DeployGridManager& grid = *battle_.deployGridManager;
    const auto& save = record<LocalCampaignSave>();
    isStorm_ = battle_.isSiege && !meetsTheSortie();
    drawUpLine();
    grid.ClickOn_SelectAll();
    // In the field the line first stands while the skirmishers go out to shoot: a line that stands meets the enemy's
    // onset braced and in better order than one on the move. If he keeps his place, the line goes to him. A garrison
    // drawn up under its walls never comes on, and a line that first stood before it lost more, so there the line
    // goes up to it in step from the first.
    const bool waitsInTheField = save.battleType == BattleType::Normal && !battle_.isSiege;
    // A storm that goes in at once still stands until its skirmishers, walking out ahead, have the men on the walls
    // within range: the column that ran on at once was climbing soon after their first volleys, while now they have
    // shot for half a minute before it climbs. That is only while the garrison keeps within its walls: a general who
    // stands outside them comes out with his reserves at an army that waits.
    const auto& army = registry_.playerUnitsList;
    const bool hasSkirmishers =
        std::any_of(army.begin(), army.end(), [](const auto& unit) { return unit->unitType == UnitType::S; });
    const auto& garrison = registry_.enemyUnitsList;
    const bool keepsWithin = std::any_of(garrison.begin(), garrison.end(), [](const auto& unit) {
        return unit->unitType == UnitType::HQ && !unit->isHidden && isInsideWalls(unit->position());
    });
    awaitsTheVolleys_ = isStorm_ && hasSkirmishers && keepsWithin && stormsAtOnce() && !changesTack_;
    // Walls held mostly by skirmishers cost little to climb and much to walk up to, so the column runs the last
    // stretch there; where the garrison has as much foot as skirmishers, the climb is the fight, and climbers who ran
    // up ahead of the rows behind them fought alone at more ladders and lost more.
    const auto isArcher = [](const auto& unit) { return !unit->isHidden && unit->unitType == UnitType::S; };
    const auto isFighter = [](const auto& unit) {
        return !unit->isHidden && unit->unitType != UnitType::S && unit->unitType != UnitType::HQ;
    };
    const bool isHeldByArchers = std::count_if(garrison.begin(), garrison.end(), isArcher) >
                                 std::count_if(garrison.begin(), garrison.end(), isFighter);
    goesInOrder_ = isStorm_ && oddsAgainstTheSeen() >= kOverwhelmingOdds;
    runsUnderTheWalls_ = goesInOrder_ && isHeldByArchers;
    if (save.isEnemyAttacking || waitsInTheField || awaitsTheVolleys_) setPlan(0, MoveMode::Hold);
    if ((!save.isEnemyAttacking && waitsInTheField) || awaitsTheVolleys_) {
        grid.SelectSameTypeUnitsPlayer(UnitType::S);
        setPlan(0, MoveMode::Walk);
        grid.ClickOn_SelectAll();
    }
    setPlan(2, MoveMode::Run);
    // A storm that goes in on the first volley sends the foot up at a walk. The light horse, sent at a run, reached the
    // walls well ahead of it and stood alone under the archers there for half a minute; at a walk it comes up with the
    // foot. The elephants, left at a walk, were still on their way to the garrison's riders outside the walls while the
    // archers' every hit frightened them; at a run they are among those riders sooner. Either alone did no better.
    const bool keepsPaceWithTheFoot = awaitsTheVolleys_;
    if (keepsPaceWithTheFoot) {
        for (const UnitType type : {UnitType::HC, UnitType::EL}) {
            grid.SelectSameTypeUnitsPlayer(type);
            setPlan(1, MoveMode::Run);
        }
    } else {
        grid.ClickOn_SelectAllCavalry();
        setPlan(1, MoveMode::Run);
    }
    grid.SelectSameTypeUnitsPlayer(UnitType::HQ);
    // There the whole army, the general with it, already holds under the first plan until the first volley.
    for (int plan = keepsPaceWithTheFoot ? 1 : 0; plan < kPlans; ++plan) setPlan(plan, MoveMode::Hold);
    grid.ClickOn_Deselect();
    game_.frame();
}

bool Commander::isColumnInTheTrap() const {
    UnitList seen = registry_.enemyUnitsList;
    std::erase_if(seen, [](const UnitMovement* unit) { return unit->isHidden; });
    return !seen.empty() && registry_.GetCentralPosition_Army(seen).y <
                                registry_.GetCentralPosition_Army(registry_.playerUnitsList).y + 1;
}

void Commander::survey() {
    enemies_ = registry_.enemyUnitsList;
    std::erase_if(enemies_, [](const UnitMovement* unit) { return unit->isHidden; });
    ownCentre_ = registry_.GetCentralPosition_Army(registry_.playerUnitsList);
    if (!enemies_.empty()) enemyCentre_ = registry_.GetCentralPosition_Army(enemies_);
    // In a small army the general's own unit is a large share of its strength, even worn down: kept back once he fell
    // below the usual mark, he watched his army beaten unit by unit while the enemy general held out against its foot.
    if (seconds_ == 0 && registry_.playerUnitsList.size() <= kSmallArmy) {
        isSmallArmy_ = true;
        freshGeneral_ = kFreshSmallArmysGeneral;
        spentGeneral_ = kSpentSmallArmysGeneral;
    }
    ownSoldiers_ = float(registry_.playerSoldiersCurrent);
    enemySoldiers_ = float(registry_.enemySoldiersCurrent);
    engaged_ = 0;
    bool isQuiet = true;
    for (const UnitMovement* unit : registry_.playerUnitsList) {
        engaged_ += unit->inCombat && !unit->isCav;
        isQuiet &= !unit->inCombat && !unit->isRangeAttacking;
    }
    quietSeconds_ = isQuiet ? quietSeconds_ + 1 : 0;
    const UnitMovement* chief = registry_.HQenemyScript;
    if (chief && !chief->isHidden)
        chiefGaps_.push_back(gapTo(registry_.playerUnitsList, chief->position()));
    else
        chiefGaps_.clear();
    ++seconds_;
}

void Commander::think() {
    if (!registry_.HQscript) return;
    survey();
    advancePlans();
    if (!registry_.HQscript || registry_.isBattleFinished) return;
    rideDownRiders();
    goInByTheGate();
    guardGeneral();
    const auto& fleeing = registry_.fleeingUnits_E;
    const bool isAnyFleeingSeen =
        std::any_of(fleeing.begin(), fleeing.end(), [](const UnitMovement* unit) { return !unit->isHidden; });
    if (enemies_.empty() && !isAnyFleeingSeen && quietSeconds_ > kPatience) return sweep();
    strikeAtGeneral();
    for (UnitMovement* unit : registry_.playerUnitsList) {
        if (unit == registry_.HQscript || !unit->isFree()) continue;
        // Before walls the ride round the enemy's flank would lead in at the gate, among the garrison's reserves.
        if (isCavalry(unit->unitType) && !battle_.isSiege && !isBraced_) flank(*unit);
        if (unit->unitType == UnitType::S) outflank(*unit);
        if (!halt(*unit)) stir(*unit);
    }
}

float Commander::oddsAgainstTheSeen() const {
    UnitList seen = registry_.enemyUnitsList;
    std::erase_if(seen, [](const UnitMovement* unit) { return unit->isHidden; });
    return strengthOf(registry_.playerUnitsList) / std::max(strengthOf(seen), 1.0f);
}

bool Commander::stormsAtOnce() const {
    const float odds = oddsAgainstTheSeen();
    return odds > kStormingOdds && odds < kOverwhelmingOdds;
}

// A column that goes up to the walls in order walks while it is out of their reach, and runs the last stretch once its
// head comes within range of the men on them: at a walk it took their volleys all the way to the ladders, and the
// rows still on the way, or waiting inside for their turn to fight, took more. A storm that goes in at once, against
// walls not yet fully manned, lost more running than walking.
void Commander::runUnderTheWalls() {
    if (!runsUnderTheWalls_ || hasRunIn_) return;
    const auto& army = registry_.playerUnitsList;
    const bool isInReach = std::any_of(army.begin(), army.end(), [this](const UnitMovement* unit) {
        return unit->unitType != UnitType::S && unit->unitType != UnitType::HQ &&
               gapTo(enemies_, unit->position()) < kUnderTheArchers;
    });
    if (!isInReach) return;
    hasRunIn_ = true;
    sound(ArmyOrder::Run);
}

bool Commander::isVolleying() const {
    const auto& army = registry_.playerUnitsList;
    return std::any_of(army.begin(), army.end(),
                       [](const auto& unit) { return unit->unitType == UnitType::S && unit->isRangeAttacking; });
}

// Elephants cannot climb, and riders whom the garrison keeps outside its walls hold our horse there in a long fight at
// their foot, under the archers on them. So in a storm each elephant goes once at the nearest of those riders: its
// onset unnerves their horses, and they break before our horse is worn down.
void Commander::rideDownRiders() {
    if (!isStorm_ || plan_ < 1) return;
    for (UnitMovement* unit : registry_.playerUnitsList) {
        bool& isSent = ridesDown_[unit->object().id()];
        if (isSent || unit->unitType != UnitType::EL || unit->inCombat || unit->movingTowardsClick || !unit->isFree())
            continue;
        const UnitMovement* rider = nullptr;
        for (const UnitMovement* enemy : enemies_) {
            if (!enemy->isCav || enemy->unitType == UnitType::HQ || enemy->isInsideWall) continue;
            if (!rider || distance(enemy->position(), unit->position()) < distance(rider->position(), unit->position()))
                rider = enemy;
        }
        if (rider) isSent = sendTo(*unit, rider->position());
    }
}

// A column twice as strong as the garrison climbs at a few ladders at its head, while the rows behind it wait their
// turn under the men on the walls and come to the fight inside one climber after another. So once two of ours stand
// inside, each unit of foot still further back goes once to the nearest of them, which takes it in by the gate. The
// foot already at the foot of the walls climbs there: sent round to the gate, it came in where the garrison was not,
// and stood idle inside while the ladders fell quiet. Where the storm goes in at once, against walls not yet fully
// manned, the gate cost more than it saved.
void Commander::goInByTheGate() {
    if (!goesInOrder_ || plan_ < 1) return;
    const auto& army = registry_.playerUnitsList;
    const auto isIn = [](const UnitMovement* unit) { return unit->isInsideWall && !unit->isClimbingWall; };
    if (std::count_if(army.begin(), army.end(), isIn) < kHoldersOfTheWalls) return;
    for (UnitMovement* unit : army) {
        bool& isSent = goesByTheGate_[unit->object().id()];
        const bool isFoot = !unit->isCav && unit->unitType != UnitType::S && unit->unitType != UnitType::HQ;
        if (isSent || !isFoot || unit->isInsideWall || unit->isClimbingWall || unit->inCombat ||
            unit->movingTowardsClick || !unit->isFree() || isInsideWalls(unit->position(), kUnderTheWalls))
            continue;
        const UnitMovement* nearest = nullptr;
        for (const UnitMovement* other : army)
            if (isIn(other) && (!nearest || distance(other->position(), unit->position()) <
                                                distance(nearest->position(), unit->position())))
                nearest = other;
        if (nearest) isSent = sendTo(*unit, nearest->position());
    }
}

// A stronger army meets an enemy that comes on across a narrow ford at once, at the ford, before his line has formed
// on our bank and while his archers are still far off: waiting there for him only gives them time to shoot. A wide
// river is left to the enemy to wade, slowly and losing his order, and he is met on the dry bank; so is any enemy by an
// army that is not much the stronger, which needs the time to stand ready.
float Commander::waterBetween(const UnitList& seen) const {
    if (seen.empty()) return 0;
    return waterOnTheWay(registry_.GetCentralPosition_Army(registry_.playerUnitsList),
                         registry_.GetCentralPosition_Army(seen));
}

bool Commander::meetsAtTheFord(const UnitList& seen) const {
    if (!record<LocalCampaignSave>().isEnemyAttacking) return false;
    const float width = waterBetween(seen);
    return width >= kBrookWidth && width <= kFordableWidth &&
           strengthOf(registry_.playerUnitsList) > kFordingOdds * strengthOf(seen);
}

void Commander::advancePlans() {
    const bool isAmbushed = record<LocalCampaignSave>().battleType == BattleType::PlayerAmbushed;
    const int patience = expectsHorde() ? 4 * kPatience : kPatience;
    if (plan_ < 0) {
        plan_ = 0;
        const bool isField = record<LocalCampaignSave>().battleType == BattleType::Normal;
        if (isAmbushed) return meetAmbush();
        if (!isField) sound(ArmyOrder::Attack);
        // A garrison drawn up under its walls is gone up to at a run: the archers on the walls shoot at the line for as
        // long as it takes to cross the open ground.
        if (battle_.isSiege && !isStorm_) sound(ArmyOrder::Run);
        // The far posts on the walls take time to man, so a storm goes in at once if the army can carry the walls, or
        // as soon as its skirmishers open fire. An army twice as strong as the garrison carries them however well
        // they are manned, so it needs no haste: it goes up to them in order under the first plan and looses the
        // horse at the first blow.
        const bool storms = isStorm_ && stormsAtOnce() && !awaitsTheVolleys_;
        // An enemy who was not looking for battle and whom we far outnumber is gone at at once, the horse riding round
        // his flanks as the foot comes on: our longer line overlaps his at both ends, and the sooner it closes round
        // them the fewer of his men can strike back. Against even numbers the line stands, braced for his onset.
        const bool outnumbers = !battle_.isSiege && !record<LocalCampaignSave>().isEnemyAttacking &&
                                ownSoldiers_ >= kOutnumbering * enemySoldiers_;
        isAtTheFord_ = isField && !changesTack_ && meetsAtTheFord(enemies_);
        if (isField && (storms || outnumbers || meetsAtTheFord(enemies_)) != changesTack_) {
            plan_ = 1;
            sound(ArmyOrder::PlanII);
            sound(ArmyOrder::Attack);
        }
    } else if (plan_ == 0 && (isLineLocked() || quietSeconds_ > patience || seconds_ > 2 * patience ||
                              (awaitsTheVolleys_ && isVolleying()))) {
        plan_ = 1;
        sound(ArmyOrder::PlanII);
        sound(ArmyOrder::Attack);
        // A charging rider strikes foot with several times the weight of his usual blows, and an army of horse charges
        // home in the first seconds after the lines meet. The army takes that onset on the defensive, which makes each
        // blow cost it a quarter less, and goes back to its usual stance once the charges are spent, for the defensive
        // also blunts its own blows.
        if (engaged_ > 0 && isMostlyHorse()) {
            sound(ArmyOrder::Defensive);
            bracedUntil_ = seconds_ + kBracingSeconds;
        }
    } else if (plan_ == 1 && (enemySoldiers_ < ownSoldiers_ / 2 || quietSeconds_ > kPatience)) {
        plan_ = 2;
        sound(isAmbushed ? ArmyOrder::Run : ArmyOrder::PlanIII);
    }
    if (plan_ == 0) goIfHeWaits();
    runUnderTheWalls();
    braceAtHisFall();
    if (bracedUntil_ > 0 && seconds_ >= bracedUntil_) {
        bracedUntil_ = 0;
        sound(ArmyOrder::Balanced);
    }
    // Once his riders have thrown their last javelins they come in to charge, and by then the foot that ran at them is
    // strewn over the field, each unit alone: the worn ones broke and were cut down as they ran. So the army is called
    // together on its general once, and picks its foes again from there, side by side.
    if (isAmbushed && isShotAt_ && !hasRallied_ && seconds_ >= kJavelinsSpent) {
        hasRallied_ = true;
        sound(ArmyOrder::ToGeneral);
    }
}

// The attack is sounded as the lines meet. But where the enemy general charges home close behind his first units, how
// he fared turned on the moment of that call, a few seconds before he struck: often our front then held him head on,
// and he fell back fighting and lasted a minute or more while his army fought on. Called as he comes to blows, the
// attack and the strike at him go in together, and he falls soon far more often. So there the line stands until he
// does, or until as many of our foot fight as in a locked line. Not in a small army, whose few units are all in the
// fight moments after the first blow: there the wait only cost more.
bool Commander::isLineLocked() {
    if (engaged_ == 0) return false;
    const auto& save = record<LocalCampaignSave>();
    if (!isChargedByHim_) {
        const std::size_t seen = chiefGaps_.size();
        isChargedByHim_ = save.battleType == BattleType::Normal && !battle_.isSiege &&
                          registry_.playerUnitsList.size() > kSmallArmy && seen > kChargingSeconds &&
                          chiefGaps_[seen - 1 - kChargingSeconds] - chiefGaps_.back() > kChargingGain &&
                          chiefGaps_.back() < kChargingReach;
    }
    const UnitMovement* chief = registry_.HQenemyScript;
    return !*isChargedByHim_ || (chief && !chief->isHidden && chief->inCombat) || engaged_ >= kLockedLine;
}

bool Commander::isMostlyHorse() const {
    float mounted = 0;
    for (const UnitMovement* enemy : enemies_)
        if (isMounted(enemy->unitType) && enemy->unitType != UnitType::HQ) mounted += worthOf(enemy);
    return mounted > kHorseArmyShare * strengthOf(enemies_);
}

// An army whose general falls breaks, but each of his units only once the news has reached it, and those far from where
// he fell fight on for many seconds. They fall back all the same, however hard they are pressed, so the army takes
// their last blows on the defensive, which makes each cost it a quarter less, and goes back to its stance once the
// news has reached the farthest of them that still fights.
void Commander::braceAtHisFall() {
    const UnitMovement* chief = registry_.HQenemyScript;
    if (chief) {
        if (!chief->isHidden) chiefSeenAt_ = chief->position();
        hasSeenChief_ |= !chief->isHidden;
        return;
    }
    if (!hasSeenChief_ || hasBracedAtHisFall_ || plan_ < 1) return;
    hasBracedAtHisFall_ = true;
    float farthest = -1;
    for (const UnitMovement* enemy : enemies_)
        if (enemy->inCombat) farthest = std::max(farthest, distance(enemy->position(), chiefSeenAt_));
    if (farthest < 0) return;
    sound(ArmyOrder::Defensive);
    bracedUntil_ = seconds_ + 1 + int(std::ceil(std::min(kNewsSecondsPerUnit * farthest, kNewsSeconds)));
}

// Caught in column, the army goes at the enemy at once: a column that stands takes his missiles in its flanks for as
// long as he cares to shoot, and most of it waits idle while the rest fights. Skirmishers and horse who keep off to
// shoot, or an enemy not yet seen in his cover, are run at, the horse riding round them. A line of foot coming on is
// met at a walk, the horse keeping to the foot, so that the whole army meets it together while his general, who comes
// on with it, is in the thick of the fight.
void Commander::meetAmbush() {
    float footmen = 0, soldiers = 0;
    for (const UnitMovement* enemy : enemies_) {
        soldiers += enemy->health;
        if (!enemy->isCav && enemy->unitType != UnitType::S && enemy->unitType != UnitType::HQ)
            footmen += enemy->health;
    }
    isBraced_ = soldiers > 0 && footmen >= soldiers / 2;
    isShotAt_ = soldiers > 0 && !isBraced_;
    ridesToTheGeneral_ =
        enemies_.empty() || strengthOf(registry_.playerUnitsList) < kAmbushedOverwhelming * strengthOf(enemies_);
    plan_ = 1;
    sound(isBraced_ ? ArmyOrder::Walk : ArmyOrder::Run);
    sound(ArmyOrder::Attack);
}

// An enemy that was not looking for battle but comes on all the same is awaited where the line stands; one who keeps
// his place is gone to at a walk, as soon as that is plain.
void Commander::goIfHeWaits() {
    const auto& save = record<LocalCampaignSave>();
    if (isGoing_ || save.isEnemyAttacking || save.battleType != BattleType::Normal || isStorm_ || enemies_.empty())
        return;
    if (enemyGaps_.empty()) standing_ = ownCentre_;
    enemyGaps_.push_back(distance(standing_, enemyCentre_));
    const std::size_t seen = enemyGaps_.size();
    if (seen > kClosingSeconds && enemyGaps_[seen - 1 - kClosingSeconds] - enemyGaps_.back() < kClosingDistance) {
        isGoing_ = true;
        sound(ArmyOrder::Walk);
    }
}

// An army whose general falls loses most of its morale, so he fights only while he is fresh.
void Commander::guardGeneral() {
    UnitMovement& general = *registry_.HQscript;
    const bool isFit = general.health > freshGeneral_;
    // An ambushed army goes at the enemy at once; a general who went with it would be among the first to come to blows,
    // and against a strong enemy he falls there and the army with him. So he waits until the fight has turned its way.
    // Among riders and skirmishers who keep off and shoot, even numbers at the spring are no turn: a general who rode
    // out then was caught alone by their javelins, which no armour turns, and was worn down by half before he got free.
    const bool isAmbushed = record<LocalCampaignSave>().battleType == BattleType::PlayerAmbushed;
    const float odds = ownSoldiers_ / std::max(enemySoldiers_, 1.0f);
    const bool hasTurned = !isAmbushed || (isShotAt_ ? odds > kAmbushedGeneralsOdds : odds >= kAmbushedGeneralsOdds);
    if (registry_.playerUnitsList.size() == 1 || (plan_ > 0 && isFit && hasTurned)) {
        if (general.moveMode == MoveMode::Hold) sendPace(general, MoveMode::Run);
        return;
    }
    if (general.movingTowardsClick) return;
    const Vec2 rear = normalized(ownCentre_ - enemyCentre_ + Vec2{0, -0.3f});
    Vec2 station = ownCentre_ + rear * kStationDepth;
    // Among riders and skirmishers who keep off and shoot, their general hovers behind his light troops, and the army,
    // called together on ours once their javelins are spent, gathered behind its own centre, away from him. So shortly
    // before that call ours moves up to the side of the army that faces him, and the army gathers there and meets him
    // sooner when he comes on. Not too near him, though: where our general came within a few units of him, he and his
    // guard rode at ours and wore him down alone.
    const UnitMovement* chief = registry_.HQenemyScript;
    if (isShotAt_ && seconds_ >= kJavelinsSpent - kMovingUpSeconds && chief && !chief->isHidden) {
        const Vec2 forward = ownCentre_ + normalized(chief->position() - ownCentre_) * kForwardStation;
        if (distance(forward, chief->position()) >= kKeepingOff) station = forward;
    }
    const bool isThreatened = gapTo(enemies_, general.position()) < 1.5f;
    if (general.inCombat && general.health > spentGeneral_) return;
    if (distance(general.position(), station) > (isThreatened ? 1 : 2.5f))
        sendTo(general, station);
    else if (general.moveMode != MoveMode::Hold)
        sendPace(general, MoveMode::Hold);
}

// First out past the end of the enemy's line, then in behind it, at its general if he can be seen. In an ambush his
// general keeps well back behind his light troops, with no line of ours coming on to hold him, and a rider sent on to
// him meets his guard alone and is beaten. An army much the stronger need not stake its horse on him: it wears his
// light troops down, and its horse picks its own foes once it is out on the flank. A weaker one still rides on, for
// only his fall would end the fight before its foot is worn down.
void Commander::flank(UnitMovement& rider) {
    int& legs = legs_[rider.object().id()];
    if (rider.isSkirmishMode) return;
    // Where the army wades out to meet him at a ford, the riders go in beside the foot and pick their own foes: sent
    // round the end of his line there, each came on the foot at that end alone, and the army lost more.
    if (isAtTheFord_) return;
    if (plan_ < 1 || legs >= 2 || enemies_.empty() || rider.inCombat || rider.movingTowardsClick) return;
    const bool isAmbushed = record<LocalCampaignSave>().battleType == BattleType::PlayerAmbushed;
    if (legs == 1 && isAmbushed && !ridesToTheGeneral_) return;
    const Vec2 front = normalized(enemyCentre_ - ownCentre_);
    Vec2 outwards{front.y, -front.x};
    if (dot(outwards, rider.position() - enemyCentre_) < 0) outwards = -outwards;
    float width = 0, depth = 0;
    for (const UnitMovement* enemy : enemies_) {
        if (enemy->isCav) continue;
        width = std::max(width, dot(enemy->position() - enemyCentre_, outwards));
        depth = std::max(depth, dot(enemy->position() - enemyCentre_, front));
    }
    const UnitMovement* chief = registry_.HQenemyScript;
    const bool isSeen = chief && !chief->isHidden;
    const Vec2 prize = isSeen ? chief->position() : enemyCentre_ + front * depth;
    const Vec2 corner = enemyCentre_ + outwards * (width + 1) + front * (depth + 0.3f);
    // A general packed round by his reserves, as a far more numerous army keeps him, is ridden at from far out past
    // his flank, beyond the end of his line: riders who make for the ground just behind him, or only a few units out
    // from it, are caught one by one among his men before they reach him, while from out there they come in on the end
    // of his line and draw him out towards it, where our foot can close on him too.
    const auto isAround = [chief](const UnitMovement* enemy) {
        return enemy != chief && distance(enemy->position(), chief->position()) < kCrowdingGap;
    };
    const bool isDeep = isSeen && std::count_if(enemies_.begin(), enemies_.end(), isAround) >= kCrowdAroundGeneral;
    const float out = isDeep ? kWideApproach : 0.8f;
    // And the horse of both wings goes in at him together: a rider who comes on alone is held by his guards and worn
    // down before the next arrives, while several at once reach him and draw him out of his reserves.
    const auto isOnTheWay = [this](const UnitMovement* other) {
        const auto ridden = legs_.find(other->object().id());
        return isCavalry(other->unitType) && other != registry_.HQscript && ridden != legs_.end() &&
               ridden->second == 1 && !other->inCombat &&
               (other->movingTowardsClick || seconds_ < busyUntil_[other->object().id()]);
    };
    // In a small army the riders who have come round the end of his line wait there until his general comes to blows.
    // Ridden at sooner, he met them behind his line on his own terms; once he is locked with our foot they fall on him
    // there, he breaks sooner, and our few units of foot are routed less often before he does.
    if (legs == 1 && isSmallArmy_ && isSeen && !chief->inCombat) return;
    if (legs == 1 && isDeep) {
        const auto& army = registry_.playerUnitsList;
        const int since = gatheringSince_.try_emplace(rider.object().id(), seconds_).first->second;
        const bool isAwaited = std::any_of(
            army.begin(), army.end(), [&](const UnitMovement* other) { return other != &rider && isOnTheWay(other); });
        if (isAwaited && seconds_ < since + kGatheringSeconds) return;
    }
    if (sendTo(rider, legs == 0 ? corner : prize + front * 0.9f + outwards * out)) ++legs;
}

// The enemy's units fight on until his general falls or flees, and then break almost at once. So once he comes to
// blows, the elephants make for him, whose onset unnerves anything mounted, and the nearest foot falls on his flanks
// and back, unless elephants are on their way to him, whom it would only crowd. The elephants do not wait for him to
// fight: they set out as soon as the lines meet, for they are slow and he is soon in the thick of it. Once their onset
// has unnerved him, which his panel shows as a fall in his morale, the foot goes in too: while his fright lasts, one
// more unit at his flank or back breaks him. Against a horde the line keeps its place, for the rest of the enemy is
// still to come. Our own general, the strongest unit on the field, joins in while he is fresh and not already fighting,
// but only once two of ours hold the enemy general: alone against him he would be worn down, and his own fall would
// cost our army as dear. Before walls only a storm that goes up in order strikes at him, and only with the foot already
// inside them, as soon as two of ours are in or he comes to blows: he waits within with his reserves while his men on
// the walls hold the ladders, and the garrison fights on as long as he stands. Foot sent at him from outside would
// climb wherever it stood, and in a storm that goes in at once the strike cost more than it saved.
void Commander::strikeAtGeneral() {
    const UnitMovement* chief = registry_.HQenemyScript;
    if (!chief || chief->isHidden || plan_ < 1 || (battle_.isSiege && !goesInOrder_) || expectsHorde()) return;
    const auto& army = registry_.playerUnitsList;
    const std::ptrdiff_t elephants =
        std::count_if(army.begin(), army.end(), [](const auto& unit) { return unit->unitType == UnitType::EL; });
    const bool hasElephants = elephants > 0;
    // Where the army has waded out to meet him at a ford, he comes over close behind his first units, and the foot
    // within reach of him goes for him as soon as the lines meet: left to come to blows in his own time, he did so 25
    // to 60 seconds later, and his army fought on as long as he stood.
    const bool isAtHisCrossing = isAtTheFord_ && engaged_ > 0;
    const auto isIn = [](const UnitMovement* unit) { return unit->isInsideWall && !unit->isClimbingWall; };
    const bool isBreached = goesInOrder_ && std::count_if(army.begin(), army.end(), isIn) >= kBreachHolders;
    if (!chief->inCombat && !(hasElephants && engaged_ > 0) && !isAtHisCrossing && !isBreached) return;
    const bool isShaken = chief->inCombat && chief->morale <= kShakenGeneral * chief->maxMorale;
    std::vector<UnitMovement*> party;
    for (UnitMovement* unit : army) {
        if (unit == registry_.HQscript || !unit->isFree() || unit->inCombat || unit->movingTowardsClick) continue;
        if (battle_.isSiege && !isIn(unit)) continue;
        const bool isFoot = !unit->isCav && unit->unitType != UnitType::S;
        const bool goes =
            unit->unitType == UnitType::EL || (isFoot && (!hasElephants || isShaken || isAtHisCrossing) &&
                                               distance(unit->position(), chief->position()) <= kStrikeReach);
        if (goes || ridesInOnHim(*unit, isShaken && hasElephants)) party.push_back(unit);
    }
    const auto nearer = [chief](const UnitMovement* a, const UnitMovement* b) {
        return distance(a->position(), chief->position()) < distance(b->position(), chief->position());
    };
    std::sort(party.begin(), party.end(), nearer);
    if (party.size() > kStrikeParty) party.resize(kStrikeParty);
    UnitMovement& general = *registry_.HQscript;
    const auto holdsHim = [chief](const UnitMovement* unit) {
        return unit->inCombat && distance(unit->position(), chief->position()) < kHoldingGap;
    };
    const bool isHeld = std::count_if(army.begin(), army.end(), holdsHim) >= kHoldersOfTheGeneral;
    // Before walls, once two of ours hold him, the rest of the foot inside keeps to its own fight: more sent at him
    // there only crowded in behind those who held him, still under their orders and so at half their guard, since
    // nothing halts a unit before walls.
    if (battle_.isSiege && isHeld) party.clear();
    if (chief->inCombat && isHeld && army.size() > 1 && !general.inCombat && !general.movingTowardsClick &&
        general.health > freshGeneral_)
        party.insert(party.begin(), &general);
    const Vec2 ahead = chief->object().up();
    const Vec2 side{ahead.y, -ahead.x};
    // Missiles take no account of his armour and guard as blows do, so the skirmishers with arrows left come up behind
    // those who fight him, within range, and shoot at him over their heads.
    if (chief->inCombat)
        for (UnitMovement* unit : army) {
            bool& isSent = shootsAtGeneral_[unit->object().id()];
            if (isSent || unit->unitType != UnitType::S || !unit->hasAmmo || unit->inCombat || !unit->isFree())
                continue;
            const Vec2 from = unit->position() - chief->position();
            if (length(from) < kVolleyReach) continue;
            isSent = sendTo(*unit, chief->position() + normalized(from) * kVolleyReach);
        }
    // A herd of elephants goes round to his back rather than to his flanks: beset front and back, and unnerved by their
    // onset from where he cannot face it, he falls sooner, and our army breaks less often first. A lone elephant does
    // better at his flank.
    const bool goesRound = elephants >= kElephantHerd;
    const auto holders = [&army, &general](Vec2 place) {
        return std::count_if(army.begin(), army.end(), [&](const UnitMovement* unit) {
            return unit != &general && distance(unit->position(), place) < kPlaceHeld;
        });
    };
    // In an ambush, laid by either side, his general fights in the press of his own units, and ours bring him down
    // sooner from places a little further out than those that serve best in the field. Not among riders and
    // skirmishers who keep off and shoot: their general hovers behind them, and there it lost more often.
    const bool isInThePress = record<LocalCampaignSave>().battleType != BattleType::Normal && !isShotAt_;
    const float reach = isInThePress ? kAmbushStrikeOffset : kStrikeOffset;
    for (UnitMovement* unit : party) {
        // Round to whichever of his flanks lies on the unit's side, or to his back if it is already behind him.
        const Vec2 from = unit->position() - chief->position();
        Vec2 point = chief->position() - ahead * reach;
        const bool toHisBack = goesRound && unit->unitType == UnitType::EL;
        if (!toHisBack && dot(from, ahead) > -0.3f) {
            Vec2 flank = dot(from, side) > 0 ? side : -side;
            // While we have elephants, which make for him, our general rides round to his other flank if fewer of ours
            // stand there: a second unit at a flank that is held adds little, while one at a free flank besets him
            // from one more side, which shakes him and lowers his guard the more. Without them it did no better, and
            // against a general deep in his army it lost more often.
            const Vec2 offset = flank * kStrikeOffset;
            if (unit == &general && hasElephants &&
                holders(chief->position() - offset) < holders(chief->position() + offset))
                flank = -flank;
            point = chief->position() + flank * reach;
        }
        sendTo(*unit, point);
    }
}

// Horse that has ridden both legs of its ride round his flank and stands free joins the foot once our elephants have
// shaken him: it comes up faster than the foot, and one more unit at his side while his fright lasts breaks him the
// sooner. Riders turned from their ride before they had reached his flank did worse, and riders sent as soon as he
// fought did no better.
bool Commander::ridesInOnHim(const UnitMovement& unit, bool isShaken) {
    const UnitMovement* chief = registry_.HQenemyScript;
    const bool isRider = unit.unitType == UnitType::LC || unit.unitType == UnitType::HC;
    return isShaken && isRider && legs_[unit.object().id()] >= 2 &&
           distance(unit.position(), chief->position()) <= kRidingReach;
}

// Missiles that strike a unit from the side do half as much again as those that meet its front. An enemy who came on to
// us has his whole line locked with ours once the fight is general, so skirmishers with missiles left go out past the
// end of it, on their own side, and shoot into its flank. They stop a little short of his centre, clear of his reserves
// and of his general's guard. While his line still comes on they would only stand in its way, and against an enemy who
// waited for us they did no good.
void Commander::outflank(UnitMovement& skirmisher) {
    bool& isSent = outflanking_[skirmisher.object().id()];
    const auto& save = record<LocalCampaignSave>();
    if (isSent || !save.isEnemyAttacking || save.battleType != BattleType::Normal || battle_.isSiege || plan_ < 1 ||
        engaged_ < kLockedLine || enemies_.empty() || !skirmisher.hasAmmo || skirmisher.inCombat ||
        skirmisher.movingTowardsClick)
        return;
    const Vec2 front = normalized(enemyCentre_ - ownCentre_);
    Vec2 outwards{front.y, -front.x};
    if (dot(outwards, skirmisher.position() - ownCentre_) < 0) outwards = -outwards;
    float width = 0;
    for (const UnitMovement* enemy : enemies_)
        if (!enemy->isCav) width = std::max(width, dot(enemy->position() - enemyCentre_, outwards));
    isSent = sendTo(skirmisher, enemyCentre_ + outwards * (width + kOutflankingReach) - front * kOutflankingDepth);
}

// A unit on its way under an order fights at half its defence until it gets there, or for eight seconds, and one that
// meets an enemy short of the place it was sent to may not get there at all. So a unit that comes to blows on its way
// is halted, and fights where it stands at its full defence. Not one still making for the enemy general: stopped
// short among his men, it never reached him, and he held out the longer. Nor skirmishers, nor elephants, whose onset
// is their errand, nor before walls, where the way in is the errand.
bool Commander::halt(UnitMovement& unit) {
    if (!unit.inCombat || !unit.movingTowardsClick || unit.unitType == UnitType::S || unit.unitType == UnitType::EL ||
        battle_.isSiege)
        return false;
    const UnitMovement* chief = registry_.HQenemyScript;
    if (chief && !chief->isHidden && distance(unit.arrowEndPoint, chief->position()) <= kMakingForHim &&
        distance(unit.position(), chief->position()) >= kAtHim)
        return false;
    sendPace(unit, MoveMode::Hold);
    return true;
}

void Commander::stir(UnitMovement& unit) {
    if (plan_ > 0 && unit.moveMode == MoveMode::Hold) return sendPace(unit, MoveMode::Run);
    // A unit that has rallied comes back on the defensive, and is set to its usual stance again, unless the whole army
    // stands braced for a charge.
    if (bracedUntil_ == 0 && unit.combatMode == CombatMode::Defensive && address(unit))
        battle_.unitInfo->orders->ClickOn_CM0();
}

// The enemy's last units are hiding: the army combs the field.
void Commander::sweep() {
    constexpr int kLanes = 4;
    int place = seconds_ / kPatience;
    for (UnitMovement* unit : registry_.playerUnitsList) {
        const int square = place++ * 7 % (kLanes * kLanes);
        const Vec2 share = (Vec2(square % kLanes, square / kLanes) + 0.5f) / float(kLanes);
        if (!unit->movingTowardsClick && unit != registry_.HQscript) sendTo(*unit, kField.min + kField.size() * share);
    }
}

bool Commander::address(UnitMovement& unit) {
    int& busyUntil = busyUntil_[unit.object().id()];
    if (registry_.availableMessengers <= 0 || seconds_ < busyUntil || unit.isRage) return false;
    const float speed = record<ArmySkills>().armySkillsModifiers[ArmySkill::SwiftMounts];
    busyUntil = seconds_ + 2 + int(1.5f * distance(unit.position(), registry_.HQscript->position()) / speed);
    battle_.unitInfo->OpenUnitInfo(unit);
    return true;
}

bool Commander::sendTo(UnitMovement& unit, Vec2 point) {
    if (!address(unit)) return false;
    const Rect field = kField.grown(-1);
    battle_.unitInfo->orders->ClickOn_UnitMoveTo(glm::clamp(point, field.min, field.max));
    return true;
}

void Commander::sendPace(UnitMovement& unit, MoveMode mode) {
    if (!address(unit)) return;
    UnitOrderButtons& orders = *battle_.unitInfo->orders;
    mode == MoveMode::Hold ? orders.ClickOn_MM2() : orders.ClickOn_MM1();
}

}  // namespace velmora
