/*
 * Carries a marathon level from the choice of its ground, through the spending screen and
 * deployment, to what follows a win or a defeat. onCreate fixes the battle number, onStart enlists
 * the player's army and puts up the screen, and the start button hands over to deployment. The
 * enemy is filled by a separate call that uses bossEvents_, so it must come after onStart.
 * Progress lives in the LocalCampaignSave record, which run_ and the methods here both change.
 */
#include "battle/scenarios/marathon/marathon_manager.h"

#include "battle/maps/generated_ground.h"
#include "battle/scenarios/marathon/boss_events.h"
#include "battle/scenarios/marathon/marathon_screen.h"
#include "battle/scenarios/marathon/marathon_stats_screen.h"
#include "battle/scenarios/muster.h"
#include "battle/scenarios/scenario_host.h"
#include "platform/camera.h"
#include "platform/random.h"
#include "platform/record.h"
#include "shell/audio/audio_manager.h"
#include "shell/saves/persistence_managers.h"
#include "shell/state/local_campaign_save.h"
#include "shell/state/units_sprites_references.h"
#include "texts/tables/text_manager_battle.h"
#include "widgets/widgets.h"

namespace velmora {
namespace {

// The battle numbers of the two levels that are fought on painted maps.
constexpr int kSiegeOfMassalia = 103;
constexpr int kOpenPlain = 102;

constexpr Color kGroundTints[]{{1, 1, 1, 1}, {0.86f, 0.86f, 0.86f, 0.86f}, {0.69f, 1, 0.69f, 1}, {1, 1, 0.5f, 1}};

/// From close on the player's army (0) to the whole field (1).
void pullCameraBack(float share) {
    Camera& camera = *mainCamera();
    // A share of 0.5 gives a size of 6 and a y of -2, while x keeps the value it had.
    camera.orthographicSize = lerpClamped(4.0f, 8.0f, share);
    camera.object().setPosition({camera.object().position().x, lerpClamped(-4.0f, 0.0f, share)});
}

}  // namespace

MarathonManager::MarathonManager(ScenarioHost& controller, DeployGrid& grids, Node& layer)
    : run_(record<LocalCampaignSave>()),
      battleAndDeployScript(controller),
      deployGridManagerScript(grids),
      layer_(layer) {}

void MarathonManager::onCreate() {
    RandomizeBattleMap();
}

void MarathonManager::onStart() {
    battleAndDeployScript->showDeployScreens(false);
    // The troops must be enlisted before the screen is filled, because SetMarathonScreen makes its
    // unit buttons from the army. Enlisting appends, so a second call would double the army.
    run_.InstantiateTroopsReferencesFromData();
    record<UnitsListBattle>().mar_playerBanner = factionBanner(run_.faction());
    screen_ = object().add<MarathonScreen>(run_, *layer_, ON(ClickOn_StartMarathonBattle),
                                           ON(battleAndDeployScript->ClickOn_Options));
    screen_->SetMarathonScreen();
    bossEvents_ = object().add<BossEvents>(*battleAndDeployScript, *layer_);
}

void MarathonManager::RandomizeBattleMap() {
    const BossEvent boss = bossOfLevel(run_.level());
    int& battleNumber = record<LocalCampaignSave>().playerIconPosition;
    if (boss == BossEvent::Massalians) {
        battleNumber = kSiegeOfMassalia;
    } else if (boss == BossEvent::Velmora) {
        battleNumber = kOpenPlain;
    } else {
        // Every other level, those of the remaining bosses included, gets number 0 and a ground
        // made from fresh random values.
        battleNumber = 0;
        Random& random = cosmeticRng();
        makeGeneratedGround({._random1 = random.range(10.0f, 150.0f),
                             ._random2 = random.range(1.0f, 20.0f),
                             ._random3 = random.range(1.0f, 40.0f),
                             ._random4 = random.range(1.0f, 10.0f),
                             ._color1 = random.pick(kGroundTints)},
                            record<LocalCampaignSave>().terrainTriggerNumber);
    }
}

Node& MarathonManager::victoryButtons() {
    return grid(2, button(TextManagerBattle::str_EB_V_SaveMainMenu, ON(ClickOn_SaveAndExit)),
                primaryButton(TextManagerBattle::str_EB_V_NextLevel, ON(ClickOn_V_NextBattle)));
}

Node& MarathonManager::defeatButtons() {
    return grid(2, button(TextManagerBattle::str_EB_D_MainMenu, ON(ClickOn_D_MainMenu)),
                primaryButton(TextManagerBattle::str_EB_D_SeeStats, ON(ClickOn_D_SeeMarathonStats)));
}

void MarathonManager::ClickOn_StartMarathonBattle() {
    screen_->close();
    // The screens that onStart hid come back before deployment starts.
    battleAndDeployScript->showDeployScreens(true);
    deployGridManagerScript->StartDeployment();
    startRoutine(revealField());
}

Routine MarathonManager::revealField() {
    // The close view is set at once and held for the second's wait; the animation then starts from
    // the same share of 0, so the camera doesn't jump.
    pullCameraBack(0);
    // The enemy's general is known only once his unit has had its first frame.
    callAfter(0.1f, [] { soundEnemyHorn(AudioIndex::TribalHorn); });
    co_await seconds(1);
    co_await animate(1, pullCameraBack);
}

// Appends to the enemy's list without clearing it, so it is meant to run once for a battle. It
// reads the level's row first, then passes on the tactics, boss, music and colours, and composes
// the army last.
void MarathonManager::InstantiateMarathonEnemyReferences(int level) {
    auto& save = record<LocalCampaignSave>();
    auto& battle = record<UnitsListBattle>();
    const MarathonLevelRow row = drawMarathonLevel(level);
    const BossEvent boss = bossOfLevel(level);
    battle.canRepeatChargeTactic = row.canRepeatCharge;
    // A boss lines his army up himself.
    battle.canCheckXPositionTactic = !isBoss(boss);
    bossEvents_->AssignBossTrigger(boss);
    save.battleMusicInt = row.music;
    save.enemyFaction = row.people;
    record<UnitsSpritesReferences>().SetEnemyColor(row.people);
    battle.mar_enemyBanner = factionBanner(row.people);

    // The two shares are drawn in statements of their own, because C++ leaves the order in which
    // arguments are evaluated open, and the same seed could then give different armies.
    const float cavalryShare = rng().range(row.cavalry.min, row.cavalry.max);
    const float skirmisherShare = rng().range(row.skirmishers.min, row.skirmishers.max);
    const UnitCounts counts = composeArmy(row, cavalryShare, skirmisherShare);
    for (const UnitType type : UnitCounts::codes()) {
        for (int i = 0; i < counts[type]; ++i) {
            const UnitPtr& unit = save.LCS_list_EnemyArmy.emplace_back(makeUnit(type, false, row.exp));
            unit->Marathon_DefaultUnitEquipment(row.people);
        }
    }
}

void MarathonManager::VictoryMarathonBattle() {
    // No horde may burst in on the result.
    bossEvents_->stopAllRoutines();
    // The exchange empties the bonus as it is paid, so it cannot be paid twice. The win has to
    // precede the save, since writeTo copies the level and points as they stand at that moment.
    run_.win(std::exchange(extraPoints, 0));
    LanguagePersistenceManager::instance()->SaveGameLanguage();
}

// Leaves the run's points, level and stored units as they are, and saves nothing.
void MarathonManager::DefeatMarathonBattle() {
    bossEvents_->stopAllRoutines();
    battleAndDeployScript->battleStarted = false;
}

// Needs no save of its own, as VictoryMarathonBattle has already made one.
void MarathonManager::ClickOn_V_NextBattle() {
    record<UnitsListBattle>().audioManagerScript->PlayAudio("SelectUI");
    battleAndDeployScript->Mar_RestartScene();
}

void MarathonManager::ClickOn_SaveAndExit() {
    LanguagePersistenceManager::instance()->SaveGameLanguage();
    battleAndDeployScript->ClickOn_O_MainMenu();
}

void MarathonManager::ClickOn_D_SeeMarathonStats() {
    battleAndDeployScript->ShowMarathonStatsScreen();
    layer_->append(marathonStatsScreen(run_, ON(ClickOn_D_MainMenu)));
}

void MarathonManager::ClickOn_D_MainMenu() {
    battleAndDeployScript->ClickOn_O_MainMenu();
}

void MarathonManager::SaveLanguage(GameLanguage& language) {
    // Outside a marathon the settings stay untouched; otherwise the stored run of marathonFaction
    // would be overwritten by an army that isn't its own.
    if (record<LocalCampaignSave>().isMarathon) run_.writeTo(language);
}

}  // namespace velmora
