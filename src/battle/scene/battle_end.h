#pragma once

#include "battle/scene/battle_duty.h"
#include "battle/units/battle_host.h"

namespace velmora {

class Box;
class Node;
enum class CampDamageLevel;

/// Closes the fight: tends the army, takes the loot, shows the result, and leads back to wherever the battle came from.
class BattleEnd : public BattleDuty {
public:
    BattleEnd(BattleAndDeploy& battle, Node& canvas);

    void EndBattle(BattleResult status);
    void hideResult();

    void ClickOn_ExitCampaignBattle();
    void ClickOn_ShowCampaignStats();
    void ClickOn_CloseCampaignStats();

private:
    void SetUpForEndBattleScreen();
    void HealingAfterBattle();
    void LootAfterBattle(Box& sheet);
    void EndMarathonBattle(BattleResult status, Box& sheet);
    void concludeVictory(Box& sheet);
    void concludeDefeat(Box& sheet);
    /// Part of a campaign or of the tutorial, and not fought for its own sake.
    bool isCampaignBattle() const;
    CampDamageLevel campOf(int team) const;

    Ref<Node> layer_;
    Ref<Node> UI_B_EndBattleScreen;
    Ref<Node> E_msg_CampaignStats;
};

}  // namespace velmora
