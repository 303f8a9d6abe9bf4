/*
 * Winds up a finished battle and leads out of it. EndBattle halts the fight, lets
 * HealingAfterBattle settle the army and the statistics, and then builds one result sheet, to
 * which the marathon, victory or defeat branch adds its buttons. The sheet sits in layer_ and is
 * hidden, not destroyed, while the campaign statistics are open, so closing those can bring it
 * back. The branches leave their outcome in shared records, such as isEndGame and isTutorialEnd,
 * which ClickOn_ExitCampaignBattle reads to choose the next screen.
 */
#include "battle/scene/battle_end.h"

#include "battle/scenarios/campaign_battle_manager.h"
#include "battle/scenarios/marathon/marathon_manager.h"
#include "battle/scene/battle_and_deploy.h"
#include "battle/scene/battle_hud.h"
#include "battle/scene/battle_options.h"
#include "battle/scene/fight_start.h"
#include "battle/scene/general_control.h"
#include "battle/scene/result_screen.h"
#include "battle/scene/speed_control.h"
#include "battle/scene/unit_info_panel.h"
#include "platform/log.h"
#include "shell/loader/adressables_manager.h"
#include "shell/state/campaign_statistics.h"
#include "texts/tables/text_manager_battle.h"

namespace velmora {
namespace {

using Texts = TextManagerBattle;

constexpr Localized kRomeIsConquered = Localized::same("Roma victus est!");
constexpr Localized kIberiaIsConquered = Localized::same("Iberia victus est!");
constexpr const char* kFieldLoops[]{"cavalryMovement", "BattleSounds1", "inf_Walk", "inf_Run"};
constexpr float kFadeInSeconds = 0.4f;

}  // namespace

BattleEnd::BattleEnd(BattleAndDeploy& battle, Node& canvas) : BattleDuty(battle), layer_(stack()) {
    canvas.append(*layer_);
}

bool BattleEnd::isCampaignBattle() const {
    return !game_.isCB && !game_.isHistoricalBattle && !game_.isMarathon;
}

// Valid only once BattleSetUp::SetUpCamps has filled _campScripts, whose order has to match the
// team numbers.
CampDamageLevel BattleEnd::campOf(int team) const {
    return registry_._campScripts[team]->destructionLvl;
}

// Meant to run once per battle: a second call would add the same dead to the statistics again and
// lay another sheet over the first.
void BattleEnd::EndBattle(BattleResult status) {
    battle_.speed->SetNormalSpeedAfterBattle();
    battle_.fight->stopWatchingLines();
    battle_.battleManager->StopCheckingBalance();
    SetUpForEndBattleScreen();
    // Has to come before resultSheet, because it changes the records that the sheet is built from,
    // among them the number of fled soldiers and the prisoners.
    HealingAfterBattle();

    battle_.audioManager->StopCurrentMusic();
    for (const char* loop : kFieldLoops) battle_.audioManager->StopAudioWithFade(loop);
    play(status == BattleResult::Victory ? "Victory" : "Defeat");

    Box& sheet = resultSheet(status, game_, registry_);
    // The marathon is tested first, so a marathon victory brings no loot and does not reach the
    // end-of-campaign captions.
    if (game_.isMarathon)
        EndMarathonBattle(status, sheet);
    else if (status == BattleResult::Victory)
        concludeVictory(sheet);
    else
        concludeDefeat(sheet);
    layer_->append(BIND(UI_B_EndBattleScreen, modal(sheet)));
    // The layer starts at a tenth of its opacity rather than at nothing, and is fully visible
    // after 0.4 seconds.
    startRoutine(animate(kFadeInSeconds, [this](float t) { layer_->alpha = lerpClamped(0.1f, 1.0f, t); }));
}

void BattleEnd::SetUpForEndBattleScreen() {
    battle_.unitInfo->CloseUnitInfoWhenDestruction();
    battle_.HideArrow();
    battle_.hud->HideDownBattleButtons();
    battle_.options->UI_Options->setActive(false);
}

void BattleEnd::HealingAfterBattle() {
    const Recovery recovery = healArmy(game_, record<ArmySkills>(), battle_.battleManager->healing);
    // Each unit is rounded by itself, halves going to the even number: two units with 10.5 health
    // left add 10 + 10 = 20, not 21. Entries that have become null are skipped.
    for (const UnitMovement* unit : registry_.fleeingUnits_P)
        if (unit) registry_.playerSoldiers_Fled += roundHalfEven(unit->health);
    game_.capturedPrisoners = registry_.emprisonedEnemy;

    auto& statistics = record<CampaignStatistics>();
    // Counted here rather than on the way back, so that the statistics that a defeat or the last victory opens
    // include this battle too.
    if (isCampaignBattle()) ++statistics.battlesFought;
    statistics.enemiesKilled += registry_.enemySoldiers_Dead;
    statistics.playerTroopsLost += registry_.playerSoldiers_Dead;

    if (MarathonManager* marathon = battle_.marathonManagerScript) {
        // The bonus is stored here so that it is already in place when EndMarathonBattle calls
        // VictoryMarathonBattle or DefeatMarathonBattle.
        marathon->extraPoints =
            marathonBonus(recovery.totalSoldiers, registry_.playerSoldierBB, campOf(kPlayerTeam), campOf(kEnemyTeam));
        marathon->AddStat(MarathonStat::LostUnits, recovery.lostUnits);
        marathon->AddStat(MarathonStat::EnemiesKilled, registry_.enemySoldiers_Dead);
        marathon->AddStat(MarathonStat::TroopLosses, registry_.playerSoldiers_Dead);
    }
}

// Without a manager this logs an error and adds no buttons to the sheet.
void BattleEnd::EndMarathonBattle(BattleResult status, Box& sheet) {
    if (!battle_.marathonManagerScript) return logError("marathonManagerScript is not referenced");
    MarathonManager& marathon = *battle_.marathonManagerScript;
    if (status == BattleResult::Victory) {
        marathon.VictoryMarathonBattle();
        sheet.append(marathon.victoryButtons());
    } else {
        marathon.DefeatMarathonBattle();
        sheet.append(marathon.defeatButtons());
    }
}

void BattleEnd::concludeVictory(Box& sheet) {
    if (isCampaignBattle()) LootAfterBattle(sheet);

    Localized caption = Texts::text_BA_ExitBattle;
    if (game_.playerIconPosition == kLastSettlement) {
        caption = kRomeIsConquered;
        // The caption depends on the place alone, but the flag is raised only for a campaign
        // battle, so a battle fought for its own sake at the same place does not end the campaign.
        if (isCampaignBattle()) record<AssignSceneToLoad>().isEndGame = true;
    } else if (game_.playerIconPosition == kLastTutorialSettlement && game_.isTutorial) {
        caption = kIberiaIsConquered;
        game_.isTutorialEnd = true;
    }
    sheet.append(primaryButton(caption, ON(ClickOn_ExitCampaignBattle)).height(theme::kControlSize));
}

void BattleEnd::concludeDefeat(Box& sheet) {
    Box& ways = row().items(Align::Stretch).minHeight(theme::kControlSize);
    // A battle outside the campaign has no statistics to offer, so its row holds just the way to
    // the main menu.
    if (isCampaignBattle()) {
        Button& statisticButton = button(Texts::text_BA_DefeatLoadGame, ON(ClickOn_ShowCampaignStats));
        ways.append(statisticButton.grow());
    }
    sheet.append(ways.with(primaryButton(Texts::text_BA_DefeatMainMenu, ON(battle_.ClickOn_O_MainMenu)).grow()));
}

void BattleEnd::LootAfterBattle(Box& sheet) {
    const Goods loot =
        lootOf(registry_.enemySoldierBB, registry_.playerSoldiers_Dead, campOf(kEnemyTeam), record<ArmySkills>());
    // Plunder is reckoned on the stores as they stood before the loot comes in. With 500 gold, 200
    // looted and 50 lost, the player ends with 500 + 200 - 50 = 650, and the new 200 do not affect
    // the 50.
    const Goods lost = plunderOf({game_.gold, game_.supplies, game_.equipment}, campOf(kPlayerTeam));
    game_.gold += loot.gold - lost.gold;
    game_.supplies += loot.supplies - lost.supplies;
    game_.equipment += loot.equipment - lost.equipment;

    sheet.append(lootSection(loot));
    if (campOf(kPlayerTeam) != CampDamageLevel::Intact) sheet.append(lostResourcesSection(lost));
}

void BattleEnd::hideResult() {
    UI_B_EndBattleScreen->setActive(false);
}

void BattleEnd::ClickOn_ExitCampaignBattle() {
    setTimeScale(1);
    auto& request = record<AssignSceneToLoad>();
    // Battles outside the campaign leave first, so the end-of-game flags are looked at for
    // campaign battles alone. If either flag is set, the statistics open instead of the map.
    if (!isCampaignBattle()) {
        battle_.ClickOn_O_MainMenu();
    } else if (request.isEndGame || game_.isTutorialEnd) {
        play("SelectReturnUI");
        ClickOn_ShowCampaignStats();
    } else {
        record<AdressablesManager>().campaignMapPosition = std::to_string(game_.playerIconPosition);
        battle_.adressablesLoader->UnloadEverythingBattle();
        game_.LCS_list_EnemyArmy.clear();
        creditTraining(game_, record<ArmySkills>());
        game_.inBattle = false;
        request.isReturnFromBattle = true;
        // The registry is a shared record, so the pointer is cleared before the next scene is
        // requested and does not go on naming a battle that is being left.
        registry_.battleScript = nullptr;
        requestScene(game_.isTutorial ? SceneIndex::MarathonOrTutorial : SceneIndex::Campaign);
    }
}

// Reached from a defeat's button and from the exit after a last victory. The sheet is built anew
// at each opening, and ClickOn_CloseCampaignStats destroys it.
void BattleEnd::ClickOn_ShowCampaignStats() {
    hideResult();
    Box& sheet = campaignStatsSheet(record<CampaignStatistics>(), daysPlayed(game_), ON(ClickOn_CloseCampaignStats));
    sheet.append(primaryButton(Texts::text_OP_MainMenu, ON(battle_.ClickOn_O_MainMenu)).height(theme::kControlSize));
    layer_->append(BIND(E_msg_CampaignStats, modal(sheet)));
}

void BattleEnd::ClickOn_CloseCampaignStats() {
    play("SelectSmallUI");
    E_msg_CampaignStats->destroy();
    UI_B_EndBattleScreen->setActive(true);
}

}  // namespace velmora
