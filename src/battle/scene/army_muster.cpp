/*
 * Puts the units for the coming battle into the save's army lists. Historical and custom battles
 * clear the lists they fill and build each unit through enlist, while a campaign battle replaces
 * each unit with the one that handedOver returns.
 */
#include "battle/scene/army_muster.h"

#include "shell/state/local_campaign_save.h"

namespace velmora {
namespace {

void enlist(Army& army, UnitType type, bool isPlayer, int exp, Faction faction) {
    army.push_back(makeUnit(type, isPlayer, exp));
    army.back()->DefaultUnitEquipment(faction);
}

}  // namespace

int customBattleExperience(int grade) {
    constexpr std::array kExperience{1000, 3000, 6000, 11000, 21000, 46000, 91000, 181000};
    return grade >= 0 && grade < int(kExperience.size()) ? kExperience[grade] : 0;
}

// The historical flag is tested first, so it wins if isCB is set too.
void musterArmies(LocalCampaignSave& game) {
    if (game.isHistoricalBattle) {
        game.LCS_list_PlayerArmy.clear();
        for (UnitType type : game.CB_Troops.units.codes())
            for (int i = 0; i < game.CB_Troops.units[type]; ++i)
                enlist(game.LCS_list_PlayerArmy, type, true, game.CB_Troops.exp, Faction::Velmora);
    } else if (game.isCB) {
        game.LCS_list_PlayerArmy.clear();
        game.LCS_list_EnemyArmy.clear();
        for (UnitType type : game.list_yourArmyCB)
            enlist(game.LCS_list_PlayerArmy, type, true, customBattleExperience(game.armyExpCB[0]),
                   game.playerFactionCB);
        for (UnitType type : game.list_enemyArmyCB)
            enlist(game.LCS_list_EnemyArmy, type, false, customBattleExperience(game.armyExpCB[1]), game.enemyFaction);
    } else {
        // The loop variable is a reference, so the list itself takes the new pointers, in
        // unchanged order.
        for (UnitPtr& unit : game.LCS_list_PlayerArmy) unit = unit->handedOver();
    }
}

}  // namespace velmora
