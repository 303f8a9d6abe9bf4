/*
 * Lists the battles of kHistoricalBattles and asks for a difficulty before setting out. Picking a
 * battle writes its settings into the shared records at once and shows its backdrop. The
 * difficulty page then either departs with those records or returns to the list. A return restores
 * only the backdrop; the other settings stay until another pick overwrites them.
 */
#include "shell/menu/historical_battle_screen.h"

#include <fmt/format.h>

#include "battle/maps/battle_map_objects.h"
#include "battle/units/units_list_battle.h"
#include "platform/record.h"
#include "shell/loader/backdrop.h"
#include "shell/menu/historical_battles.h"
#include "shell/menu/standalone_battle.h"
#include "shell/state/mm_animation_position.h"
#include "texts/tables/text_manager_main_menu.h"

namespace velmora {
namespace {

constexpr Localized kBeforeChrist{"BC", "a. C.", "av. J.-C.", "a.C.", "a.C."};

Box& battleSummary(const HistoricalBattle& battle) {
    Label& year = note().fontSize(theme::kBodySize).singleLine();
    // The lambda keeps a reference to the battle, so the battle must outlive the label. The
    // entries of kHistoricalBattles do, as they have static storage.
    year.setTextSource([&battle] { return fmt::format("{} {}", battle.yearBC, kBeforeChrist.str()); });
    return row(image(mapThumbnail(battle.map - 1)).size(156),
               column(row(label(battle.name).fontSize(theme::kHeadingSize).bold().tint(theme::kGold).grow(), year),
                      label(battle.summary))
                   .gap(4)
                   .grow(),
               image(factionBanner(battle.enemyBanner)).size(90, 120))
        .gap(22);
}

}  // namespace

HistoricalBattleScreen::HistoricalBattleScreen(MenuStage& stage, Action back) : stage_(stage) {
    Scroll& list = scroll();
    for (int index = 0; index < std::ssize(kHistoricalBattles); ++index)
        list.append(
            card(ON(ClickOn_CustomBattle, index)).items(Align::Stretch).with(battleSummary(kHistoricalBattles[index])));
    BIND(UI_HistoricalBattle, stage.addPage(dialog(TextManagerMainMenu::text_HistoricalBattle, std::move(back), list)));

    const auto choose = [this](Difficulty difficulty) { return ON(ClickOn_DifficultyCB, difficulty); };
    BIND(UI_chooseDifficultyCB,
         stage.addPage(difficultyPanel(BIND(battleName_, heading()), choose, ON(ClickOn_ReturnChooseDifficultyCB))));
}

void HistoricalBattleScreen::ClickOn_CustomBattle(int index) {
    const HistoricalBattle& battle = kHistoricalBattles[index];
    auto& game = record<LocalCampaignSave>();
    game.CB_Troops = battle.troops;
    game.playerIconPosition = battle.battleNumber;
    game.spriteBattleMapNumber = game.terrainTriggerNumber = battle.map;
    game.battleType = battle.battleType;
    game.isEnemyAttacking = battle.isEnemyAttacking;
    record<UnitsListBattle>().enemyBanner = factionBanner(battle.enemyBanner);
    // Stores the new backdrop and keeps the one before it for ClickOn_ReturnChooseDifficultyCB. A
    // second pick without that return in between would lose the earlier backdrop.
    earlierBackdrop_ = std::exchange(record<MManimationPosition>().MManimationPositionInt, battle.backdrop);
    stage_.MM_Background->show(battle.backdrop);
    battleName_->setText(battle.name);
    ChooseCustomBattleDifficulty();
}

void HistoricalBattleScreen::ClickOn_ReturnChooseDifficultyCB() {
    record<MManimationPosition>().MManimationPositionInt = earlierBackdrop_;
    stage_.MM_Background->show(earlierBackdrop_);
    stage_.open(UI_HistoricalBattle, kBackSound);
}

void HistoricalBattleScreen::ClickOn_DifficultyCB(Difficulty difficulty) {
    // The settings written by ClickOn_CustomBattle must survive this call, while
    // isHistoricalBattle is set after it so that the call cannot undo it.
    prepareStandaloneBattle(difficulty);
    record<LocalCampaignSave>().isHistoricalBattle = true;
    // Only the difficulty reaches this handler, so the backdrop is read back from the record that
    // ClickOn_CustomBattle filled.
    stage_.setOutToBattle(SceneIndex::Battle, record<MManimationPosition>().MManimationPositionInt);
}

}  // namespace velmora
