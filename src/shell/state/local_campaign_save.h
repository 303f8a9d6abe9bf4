#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/enum_array.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "shell/state/marathon_stats.h"
#include "shell/state/rft_convoy.h"
#include "shell/state/units_reference.h"
#include "widgets/localized.h"

namespace velmora {

class CampaignIconsInteractions;

/// The player's army in a historical battle: the number of units of each type, all of one experience.
struct HistoricalTroops {
    EnumArray<UnitType, int> units{};
    int exp = 0;
};

/// Everything that one scene hands to the next. Lives for the whole run.
struct LocalCampaignSave {
    // What is being played.
    /// A battle scene is running or has been requested.
    bool inBattle = false;
    bool isHistoricalBattle = false;
    /// A custom battle.
    bool isCB = false;
    /// The senate's reinforcements are being shown.
    bool isRFT = false;
    bool isTutorial = false;
    bool isTutorialEnd = false;
    int tutorialStep = 0;
    bool isMarathon = false;

    Difficulty difficulty = Difficulty::Easy;
    /// Factor on raid yields and on the resources granted to a region.
    float difficultyMod_increase = 1;
    /// Factor on the monthly loss of senate support.
    float difficultyMod_decrease = 1;

    // The device and the interface.
    bool checkedResolution = false;
    bool isTablet = false;
    bool isFPSlimited = false;
    Language currentLanguage = Language::English;
    UnitStyle choosenStyle = UnitStyle::NotChosen;
    bool styleIsLoaded = false;

    // The armies going into a battle and coming back from it.
    Army LCS_list_PlayerArmy;
    Army LCS_list_EnemyArmy;
    MarchOrder unitsOrder = kDefaultMarchOrder;
    EnumArray<OfficerPost, int> selectedOfficer{kNoOfficer, kNoOfficer, kNoOfficer};
    EnumArray<OfficerPost, OfficerModifiers> officerMods{kNoOfficerMods, kNoOfficerMods, kNoOfficerMods};
    int capturedPrisoners = 0;
    /// Rich plunder has raised the army's morale until its next battle is over. Not saved.
    bool isArmyElated = false;

    // The battle's set-up.
    /// The map's pictures, counted from 1.
    int spriteBattleMapNumber = 0;
    /// The map's terrain and camps, counted from 1, but from 0 in the marathon.
    int terrainTriggerNumber = 0;
    bool isEnemyAttacking = false;
    BattleType battleType = BattleType::Normal;
    /// The army's settlement, which is also the battle's number.
    int playerIconPosition = 1;
    Faction enemyFaction = Faction::Velmora;
    MoveMode enemyMoveMode = MoveMode::Walk;
    int battleMusicInt = 0;

    // The campaign as it stood when the battle began.
    Vec2 playerPosition{0, 0};
    Ref<CampaignIconsInteractions> currectIconScript;
    Ref<CampaignIconsInteractions> nextIconScript;
    bool alreadyRaided = false;
    int availableMerc_LI = 0, availableMerc_LC = 0, availableMerc_S = 0;
    int gold = 0, supplies = 0, equipment = 0;
    int senateSupport = 0;
    float dayFloat = 0;
    int day = 0, month = 0, year = 0;
    std::optional<RFTconvoy> _RFTconvoy;
    /// Seconds between two passing carts on the campaign map.
    float convoyAmbienceDensity = 8;
    /// In percent.
    float randomEventChance = 0;
    /// The pending random event, and whether it has been decided.
    int currenREM = 0;
    bool REMconclusion = false;

    // Historical and custom battles.
    HistoricalTroops CB_Troops;
    std::vector<UnitType> list_yourArmyCB;
    std::vector<UnitType> list_enemyArmyCB;
    Faction playerFactionCB = Faction::Velmora;
    /// The experience grade, 0 to 7, of the player's army and of the enemy's.
    std::array<int, 2> armyExpCB{};

    // The marathon: the current run, then what the settings file keeps for each faction.
    Faction marathonFaction = Faction::Velmora;
    MarathonProgress marathonStats_Current;
    std::vector<std::shared_ptr<UnitData>> list_MarathonArmy_Current;
    /// The points won by the last level.
    int pointsToAdd = 0;
    /// The current level's random map, counted from 0.
    int currentRandomBM = 0;
    PerPlayableFaction<bool> _mar_hasData{};
    PerPlayableFaction<MarathonStats> marathonStats{};
    PerPlayableFaction<std::vector<UnitData>> list_MarathonArmy{};
    PerPlayableFaction<int> marathonFixedRandomMap{};
    PerPlayableFaction<int> marathonRecords{};

    /// Sorts the player's army into its march order.
    void OrderPlayerUnits();
    /// Sorts both armies by unit type.
    void OrderArmiesReferencesLists();
    void AssignDifficultyMod();
    void NewCampaignReset();
    void ResetLocalCampaignData();
    void ResetCBandHistoricalSets();
    /// Changes the senate's support, keeping it between 0 and 100.
    void SenateSupportMod(int m);
    /// Brings the reinforcements a month closer.
    void MoveRFTConvoy();
};

}  // namespace velmora
