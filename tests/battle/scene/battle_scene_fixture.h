/*
 * Loads the battle scene straight from values put into the save record, as the menu or the
 * campaign would leave them. The two helpers for custom and campaign battles fill in the armies
 * and the kind of battle, and both end in open(), which loads the scene and finds its
 * BattleAndDeploy. Other values a test needs must be set before that call.
 */
#pragma once

#include "battle/scene/battle_and_deploy.h"
#include "platform/scenes.h"
#include "shell/menu/standalone_battle.h"
#include "support/battle_ending.h"
#include "support/game_fixture.h"

namespace velmora {

/// Opens the real battle scene without the menu or the loader.
class BattleSceneTest : public EmptySceneTest {
protected:
    static constexpr int kOpenMap = 11;

    void openCustomBattle(std::vector<UnitType> own, std::vector<UnitType> enemy, int number = 0, int map = kOpenMap) {
        prepareStandaloneBattle(Difficulty::Normal);
        save.isCB = true;
        save.list_yourArmyCB = std::move(own);
        save.list_enemyArmyCB = std::move(enemy);
        // Keeps the enemy in place unless a test changes it.
        save.enemyMoveMode = MoveMode::Hold;
        open(number, map);
    }

    void openCampaignBattle(const std::vector<UnitType>& own, int number, int map,
                            BattleType type = BattleType::Normal) {
        save.inBattle = true;
        save.battleType = type;
        for (UnitType unit : own) {
            // Appends to the army, so units a test has already put there stay in front and keep
            // their equipment.
            save.LCS_list_PlayerArmy.push_back(makeUnit(unit, true));
            save.LCS_list_PlayerArmy.back()->DefaultUnitEquipment(Faction::Velmora);
        }
        open(number, map);
    }

    void open(int number, int map) {
        save.playerIconPosition = number;
        save.spriteBattleMapNumber = save.terrainTriggerNumber = map;
        loadScene(toInt(save.isTutorial ? SceneIndex::TutorialBattle : SceneIndex::Battle));
        // Gives the scene a moment to start before its main object is looked up.
        game.wait(0.2f);
        battle = findFirst<BattleAndDeploy>();
    }

    /// The player's units of one type, in the order of the registry.
    std::vector<UnitMovement*> own(UnitType type) const {
        std::vector<UnitMovement*> found;
        for (UnitMovement* unit : registry.playerUnitsList)
            if (unit->unitType == type) found.push_back(unit);
        return found;
    }

    LocalCampaignSave& save = record<LocalCampaignSave>();
    UnitsListBattle& registry = record<UnitsListBattle>();
    // Empty until open() has run, and again once the scene's object is gone.
    Ref<BattleAndDeploy> battle;
};

}  // namespace velmora
