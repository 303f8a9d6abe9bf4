#pragma once

#include "battle/scene/battle_and_deploy.h"
#include "shell/menu/standalone_battle.h"
#include "support/battle_ending.h"
#include "support/game_fixture.h"

namespace velmora {

/// Opens a level of the marathon through the loader, without the menu.
class MarathonSceneTest : public GameTest {
protected:
    /// Eighteen units that last long enough to see a boss's script through.
    static std::vector<UnitData> veterans(int exp = 11000) {
        std::vector army(10, UnitData(UnitType::HI, kFullStrength, exp));
        for (const UnitType type : {UnitType::LI, UnitType::HC, UnitType::S})
            army.insert(army.end(), 2, UnitData(type, kFullStrength, exp));
        army.emplace_back(UnitType::LC, kFullStrength, exp);
        army.emplace_back(UnitType::HQ, kFullStrength, exp);
        return army;
    }

    void openLevel(int level, const std::vector<UnitData>& army = veterans(), int points = 0) {
        prepareStandaloneBattle(Difficulty::Normal);
        save.isMarathon = save.isEnemyAttacking = true;
        save.marathonStats_Current = {points, level};
        for (const UnitData& unit : army) save.list_MarathonArmy_Current.push_back(std::make_shared<UnitData>(unit));
        record<AssignSceneToLoad>().sceneToLoad = SceneIndex::MarathonOrTutorial;
        game.until("marathonMainScreen");
    }

    /// Starts the fight with the player's army moved sideways, and all of it at one pace.
    void startFight(float shift = 0, MoveMode pace = MoveMode::Hold) {
        game.tap("ClickOn_StartMarathonBattle");
        game.wait(3);
        for (UnitMovement* unit : registry.playerUnitsList) {
            unit->object().setPosition(unit->position() + Vec2{shift, 0});
            unit->moveModeI = pace;
        }
        game.tap("ClickOn_StartBattle");
    }

    LocalCampaignSave& save = record<LocalCampaignSave>();
    UnitsListBattle& registry = record<UnitsListBattle>();
};

}  // namespace velmora
