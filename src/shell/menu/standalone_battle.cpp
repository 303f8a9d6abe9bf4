/*
 * Resets the shared records for a battle outside the campaign.
 */
#include "shell/menu/standalone_battle.h"

#include "platform/record.h"
#include "shell/state/army_skills.h"
#include "shell/state/campaign_statistics.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {

// Clears all four kind-of-battle flags, so a caller that marks its own kind must do so afterwards.
void prepareStandaloneBattle(Difficulty difficulty) {
    auto& game = record<LocalCampaignSave>();
    game.isTutorial = game.isHistoricalBattle = game.isCB = game.isMarathon = false;
    game.inBattle = true;
    game.difficulty = difficulty;
    // Takes no argument, so the difficulty has to be in the record before this call.
    game.AssignDifficultyMod();
    record<ArmySkills>().useStandaloneBattleValues();
    record<CampaignStatistics>().NewCampaignStats();
}

}  // namespace velmora
