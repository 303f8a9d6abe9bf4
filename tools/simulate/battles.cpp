/*
 * Runs single battles for the simulate commands and turns their results into reports. Each command
 * reads its arguments, starts a game, fills the LocalCampaignSave that the battle scene is given,
 * requests the scene and lets playBattle fight it. The duel places the units itself and watches
 * two of them, and the benchmark measures the time that each frame of a battle takes. The save has
 * to be complete before the scene is requested.
 */
#include <sys/resource.h>

#include <chrono>

#include "battle/scenarios/battle_table.h"
#include "battle/scene/battle_and_deploy.h"
#include "driver/driver.h"
#include "platform/drawing/draw_list.h"
#include "platform/random.h"
#include "platform/scenes.h"
#include "shell/menu/standalone_battle.h"
#include "shell/saves/game_data.h"
#include "simulate/commands.h"

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

// One row of the battle table. simulateBattle works on a copy, so a type given on the command line
// does not change the table.
struct Setting {
    int number;
    /// Counted from 1.
    int map;
    BattleType type;
    bool isEnemyAttacking;
    /// About what the capable player brings there on Normal, without its skills and officers.
    HistoricalTroops troops;
};

/// Their gear and experience are those of a new campaign.
constexpr HistoricalTroops kSettingOut{{2, 0, 1, 1, 2, 1, 1}};
constexpr HistoricalTroops kAfterLeukanto{{6, 1, 2, 1, 2, 1, 1}, 1500};
constexpr HistoricalTroops kInIberia{{7, 1, 2, 1, 2, 1, 1}, 3600};
constexpr HistoricalTroops kAtThePyrenees{{9, 1, 2, 1, 2, 1, 0}, 6500};
constexpr HistoricalTroops kInGaul{{11, 2, 2, 1, 2, 1, 0}, 13000};
constexpr HistoricalTroops kInTheAlps{{13, 3, 2, 1, 2, 1, 0}, 18000};
constexpr HistoricalTroops kOverTheAlps{{14, 4, 2, 2, 2, 1, 0}, 19300};
constexpr HistoricalTroops kInEtruria{{16, 7, 1, 3, 2, 1, 0}, 22000};
constexpr HistoricalTroops kInItaly{{15, 8, 0, 4, 2, 1, 0}, 29000};
constexpr HistoricalTroops kAllArms{{4, 5, 2, 2, 3, 1, 1}};
constexpr HistoricalTroops kRecruits{{15, 6, 4, 0, 0, 1, 4}, 100};

constexpr BattleType kOpen = BattleType::Normal;
constexpr BattleType kAmbushed = BattleType::PlayerAmbushed;
constexpr BattleType kAmbushing = BattleType::PlayerAmbushes;

// Kept in ascending order of number: simulateBattle takes the last row's number, 102, as the upper
// limit of its argument. Numbers within the limit that have no row, such as 3, are refused by
// settingOf.
constexpr Setting kSettings[]{
    {2, 11, kOpen, true, kSettingOut},        {5, 6, kOpen, false, kAfterLeukanto},
    {7, 9, kOpen, true, kInIberia},           {8, 19, kOpen, false, kAtThePyrenees},
    {10, 7, kAmbushed, true, kAtThePyrenees}, {11, 10, kOpen, false, kAtThePyrenees},
    {14, 5, kOpen, false, kInGaul},           {16, 12, kOpen, false, kInGaul},
    {19, 4, kOpen, false, kInGaul},           {22, 13, kAmbushed, true, kInTheAlps},
    {24, 14, kAmbushed, true, kInTheAlps},    {30, 2, kOpen, true, kOverTheAlps},
    {31, 3, kOpen, true, kOverTheAlps},       {35, 18, kOpen, false, kInEtruria},
    {37, 15, kAmbushing, false, kInEtruria},  {41, 17, kOpen, false, kInItaly},
    {44, 20, kAmbushing, false, kInItaly},    {47, 1, kOpen, true, kInItaly},
    {51, 16, kOpen, false, kInItaly},         {55, 8, kOpen, false, kInItaly},
    {102, 21, kOpen, true, kRecruits},
};

constexpr int kFirstBattle = 2;
constexpr int kLargestBattle = 47;
constexpr int kBarePlain = 21;
constexpr int kMapOfRome = 8;
constexpr EnumArray<UnitType, std::string_view> kTypeNames{"LI", "HI", "LC", "HC", "S", "HQ", "EL"};

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// To three decimals: 1.23456 becomes 1.235.
double rounded(double value) {
    return std::round(value * 1000) / 1000;
}

/// Waits for the menu, as a player does, and begins the hand-over to a battle.
LocalCampaignSave& prepare(Driver& game, Difficulty difficulty, int number, int map) {
    game.runUntil([] { return activeSceneIndex() == toInt(SceneIndex::MainMenu); });
    game.wait(1);
    prepareStandaloneBattle(difficulty);
    // This is the shared record and not a copy, so the callers go on filling it until they request
    // the scene.
    auto& save = record<LocalCampaignSave>();
    save.playerIconPosition = number;
    save.spriteBattleMapNumber = save.terrainTriggerNumber = map;
    return save;
}

const Setting& settingOf(int number) {
    for (const Setting& setting : kSettings)
        if (setting.number == number) return setting;
    throw UsageError("there is no such battle");
}

// Builds the units in RosterOrder and hands out the new campaign's lists in step with them: the
// third unit gets experience entry 2 and equipment entries 8 to 11. The eight units of kSettingOut
// use 8 and 32 entries, so its counts and GameData's lists have to change together.
Army newCampaignArmy() {
    const GameData start;
    Army army;
    auto item = start.list_armyEquipment.begin();
    for (UnitType type : RosterOrder) {
        for (int i = 0; i < kSettingOut.units[type]; ++i) {
            // The index is worked out before the unit is added, so the first unit reads entry 0.
            army.push_back(makeUnit(type, true, start.ArmyExpList[army.size()]));
            // The four reads run from left to right, as a braced list guarantees.
            army.back()->AssignNewEquipment({*item++, *item++, *item++, *item++});
        }
    }
    return army;
}

void openBattle(Driver& game, const Setting& setting, Difficulty difficulty) {
    LocalCampaignSave& save = prepare(game, difficulty, setting.number, setting.map);
    // The first battle is fought with the army and skills of a new campaign, and so is not marked
    // as historical; the others are, and bring the troops of their row.
    save.isHistoricalBattle = setting.number != kFirstBattle;
    if (setting.number == kFirstBattle) {
        record<ArmySkills>() = {};
        save.LCS_list_PlayerArmy = newCampaignArmy();
    }
    save.battleType = setting.type;
    save.isEnemyAttacking = setting.isEnemyAttacking;
    save.CB_Troops = setting.troops;
    requestScene(SceneIndex::Battle);
}

void openCustomBattle(Driver& game, int map, std::vector<UnitType> own, std::vector<UnitType> enemy, Faction foe) {
    // On the map of Rome the player is the attacker and the enemy holds its ground at the last
    // settlement. On any other map the enemy attacks at a walk.
    const bool isSiege = map == kMapOfRome;
    LocalCampaignSave& save = prepare(game, Difficulty::Normal, isSiege ? kLastSettlement : 0, map);
    save.isCB = true;
    save.isEnemyAttacking = !isSiege;
    save.enemyMoveMode = isSiege ? MoveMode::Hold : MoveMode::Walk;
    save.enemyFaction = foe;
    save.list_yourArmyCB = std::move(own);
    save.list_enemyArmyCB = std::move(enemy);
    requestScene(SceneIndex::Battle);
}

// wallSeconds also covers the opening of the scene and the deployment, while gameSeconds starts
// with the fight, so dividing one by the other does not give the speed of the simulation.
Report fight(Driver& game, PlayerKind player, int lag = 0) {
    const auto start = Clock::now();
    const BattleRecord battle = playBattle(game, player, 0, lag);
    return {{"result", nameOf(battle.outcome)},
            {"gameSeconds", rounded(battle.gameSeconds)},
            {"wallSeconds", rounded(secondsSince(start))},
            {"playerUnits", battle.playerUnits},
            {"enemyUnits", battle.enemyUnits},
            {"playerDead", battle.playerDead},
            {"enemyDead", battle.enemyDead},
            {"playerFled", battle.playerFled},
            {"enemyFled", battle.enemyFled}};
}

UnitType typeNamed(const std::string& name) {
    for (UnitType type : kTypeNames.codes())
        if (kTypeNames[type] == name) return type;
    throw UsageError(name + " is not a unit type");
}

/// Sets a side's first unit of that type against the other's, and parks the rest out of the way.
UnitMovement& sendForward(const UnitList& army, UnitType type, float side) {
    // The army must contain a unit of that type, since the pointer is dereferenced at the end.
    UnitMovement* champion = nullptr;
    float x = kField.min.x;
    for (UnitMovement* unit : army) {
        const bool isChosen = !champion && unit->unitType == type;
        if (isChosen) champion = unit;
        // Drawn for parked units too, so the number of random draws depends on the size of the
        // army and not on which unit is chosen. The champions stand 3 to 3.5 from the centre on
        // opposite sides, as side is -1 or 1.
        const Vec2 mark = kFieldCentre + Vec2{rng().range(-0.3f, 0.3f), side * rng().range(3.0f, 3.5f)};
        // Parked units stand in a row, one apart, starting 1 inside the left edge of the field.
        unit->object().setPosition(isChosen ? mark : Vec2{++x, side * 9.3f});
        unit->moveModeI = unit->moveModeII = unit->moveModeIII = isChosen ? MoveMode::Run : MoveMode::Hold;
        unit->AssignCombatModes_BP(CombatMode::Balanced, CombatMode::Balanced, CombatMode::Balanced);
    }
    return *champion;
}

}  // namespace

Report simulateBattle(const Arguments& arguments) {
    Setting setting = settingOf(arguments.number(0, 1, kSettings[std::size(kSettings) - 1].number));
    // The table's type is the default. An ambush needs a path for the column to march along, so a
    // battle without one is refused before the game starts.
    setting.type = BattleType(arguments.option("type", toInt(setting.type), 0, toInt(kAmbushing)));
    if (setting.type != kOpen && columnPath(setting.number, setting.type).empty())
        throw UsageError("that battle has no such ambush");
    const int lag = arguments.option("lag", 0, 0, 29);
    Driver game(arguments.game());
    openBattle(game, setting, arguments.difficulty());
    return fight(game, arguments.player(), lag);
}

Report simulateCustomBattle(const Arguments& arguments) {
    std::vector<UnitType> army;
    // Both sides get the same 18 units, so the map and the player's orders make the difference.
    for (UnitType type : RosterOrder) army.insert(army.end(), kAllArms.units[type], type);
    Driver game(arguments.game());
    openCustomBattle(game, arguments.number(0, 1, kBattleMapCount), army, army, Faction::Rome);
    return fight(game, arguments.player());
}

Report simulateDuel(const Arguments& arguments) {
    constexpr float kLongestDuel = 1800;
    // A lone unit would fight with the halved morale of an army that is down to its last thousand.
    const auto withOnlookers = [](UnitType champion) {
        // Five heavy infantry units stand by. If the champion is of that type too, sendForward
        // picks the first of the six.
        std::vector army(6, UnitType::HI);
        army[0] = champion;
        return army;
    };
    const UnitType first = typeNamed(arguments.word(0));
    const UnitType second = typeNamed(arguments.word(1));
    Driver game(arguments.game());
    openCustomBattle(game, kBarePlain, withOnlookers(first), withOnlookers(second), Faction::Velmora);
    awaitBattle(game);
    // The units are placed during deployment, once the battle can be started but before it is.
    game.runUntil([&game] { return game.canTap("ClickOn_StartBattle"); });

    const auto& registry = record<UnitsListBattle>();
    const std::array champions{&sendForward(registry.playerUnitsList, first, -1),
                               &sendForward(registry.enemyUnitsList, second, 1)};
    game.tap("ClickOn_StartBattle");
    for (UnitMovement* champion : champions) champion->CanFindTarget();
    const double start = gameTime();
    const auto isBeaten = [&](int side) { return champions[side]->isRouting() || champions[side]->isGone; };
    if (!game.runUntil([&] { return isBeaten(0) || isBeaten(1); }, kLongestDuel)) throw StepFailed("nobody wins");
    // 0 is the type named first, 1 the second. If both are beaten in the same frame, the second
    // counts as the winner.
    const int winner = isBeaten(0) ? 1 : 0;
    return {{"winner", winner},
            {"gameSeconds", rounded(gameTime() - start)},
            {"survivors", roundHalfEven(champions[winner]->health)}};
}

Report bench(const Arguments& arguments) {
    Driver game(arguments.game());
    openBattle(game, settingOf(kLargestBattle), Difficulty::Normal);
    const BattleHost& battle = awaitBattle(game);

    // The window keeps pictures on the graphics card, so their pixels are not the game's own memory.
    DrawList list;
    list.readsPictures = false;
    std::vector<double> frameMs;
    double rulesSeconds = 0;
    double physicsBefore = 0;
    // The hook is set after the battle has opened, so loading is not measured. frameStart is reset
    // at the end of each call, which makes rules the time from there to the end of the next
    // frame's simulation, including the Commander's thinking but not the drawing.
    auto frameStart = Clock::now();
    game.afterFrame = [&] {
        const double rules = secondsSince(frameStart);
        game.application().draw(list);
        if (battle.battleStarted) {
            rulesSeconds += rules;
            frameMs.push_back(1000 * secondsSince(frameStart));
        } else {
            // physicsSeconds is a running total. The last value before the fight is kept and
            // subtracted below.
            physicsBefore = game.application().physicsSeconds();
        }
        frameStart = Clock::now();
    };
    playBattle(game, PlayerKind::Capable);

    // Game time over computing time: 60 seconds of play whose rules took 2 seconds give 30.
    const double played = double(frameMs.size()) * Driver::kFrameTime;
    // The median and the percentile are read by position, so the times must be sorted first. Of
    // 1000 frames they are entries 500 and 990.
    std::sort(frameMs.begin(), frameMs.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {{"timesRealTime", rounded(played / rulesSeconds)},
            {"physicsOnlyTimesRealTime", rounded(played / (game.application().physicsSeconds() - physicsBefore))},
            {"frameMsMedian", rounded(frameMs[frameMs.size() / 2])},
            {"frameMsP99", rounded(frameMs[frameMs.size() * 99 / 100])},
            {"peakMb", usage.ru_maxrss / 1024}};
}

}  // namespace velmora
