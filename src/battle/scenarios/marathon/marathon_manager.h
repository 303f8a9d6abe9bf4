#pragma once

#include "battle/scenarios/marathon/marathon_run.h"
#include "platform/behaviour.h"
#include "shell/saves/persistence_interfaces.h"

namespace velmora {

class BossEvents;
class DeployGrid;
class MarathonScreen;
class Node;
class ScenarioHost;

/// Leads through one level of the marathon: its ground, the screen on which points are spent, its enemy and its boss,
/// and what follows from the result. Add it before the scene reads the battle's number, which it sets.
class MarathonManager : public Behaviour, public ILanguagePersistance {
public:
    /// Its screens go into `layer`, a stack that covers the screen above the battle's controls and below the options.
    MarathonManager(ScenarioHost& controller, DeployGrid& grids, Node& layer);

    /// The bonus for survivors and camps, which the controller sets when the battle ends.
    int extraPoints = 0;

    /// The buttons under a result. Each call makes new ones.
    Node& victoryButtons();
    Node& defeatButtons();

    /// Fills the enemy's army list, and sets the level's people, banner, music, tactics and boss.
    void InstantiateMarathonEnemyReferences(int level);

    void AddStat(MarathonStat whatStat, int addInt) { run_.AddStat(whatStat, addInt); }
    void VictoryMarathonBattle();
    void DefeatMarathonBattle();

    void ClickOn_StartMarathonBattle();
    void ClickOn_V_NextBattle();
    void ClickOn_SaveAndExit();
    void ClickOn_D_SeeMarathonStats();
    void ClickOn_D_MainMenu();

    void LoadLanguage(const GameLanguage&) override {}
    void SaveLanguage(GameLanguage& language) override;

private:
    void onCreate() override;
    void onStart() override;
    void RandomizeBattleMap();
    Routine revealField();

    MarathonRun run_;
    Ref<ScenarioHost> battleAndDeployScript;
    Ref<DeployGrid> deployGridManagerScript;
    Ref<Node> layer_;
    Ref<MarathonScreen> screen_;
    Ref<BossEvents> bossEvents_;
};

}  // namespace velmora
