/*
 * Lets the player put together a single battle from two armies, their factions and experience, and
 * a map. Factions and experience go straight into the LocalCampaignSave record, while the unit
 * lists and the map index stay in the screen until ClickOn_StartCustomBattle copies them over. The
 * click handlers change one piece of this state and then call showSides, showCaps or ChangeMapName
 * to redraw what depends on it. The counters are derived from the lists, and the enemy's colour
 * from the player's, so both have to be refreshed in that order.
 */
#include "shell/menu/custom_battle_screen.h"

#include <fmt/format.h>

#include "battle/maps/battle_map_objects.h"
#include "battle/units/units_list_battle.h"
#include "platform/record.h"
#include "shell/menu/standalone_battle.h"
#include "shell/state/local_campaign_save.h"
#include "shell/state/mm_animation_position.h"
#include "texts/tables/text_manager_main_menu.h"

namespace velmora {
namespace {

using Texts = TextManagerMainMenu;

// One choice of the map picker, with the settings that ClickOn_StartCustomBattle hands to the
// battle.
struct CustomMap {
    /// Counted from 1.
    int map;
    int backdrop;
    int song;
    /// The enemy holds the walls of Rome instead of attacking.
    bool isSiege = false;
};

// whatMap holds a position in this table, not a map number, and the two drift apart: index 5 is
// map 7. The same position picks the name from string_MapNames, so both tables must keep one
// order.
constexpr CustomMap kMaps[]{{1, 4, 3},       {2, 3, 5},  {3, 3, 3},  {4, 2, 8},  {5, 1, 9},  {7, 1, 8},
                            {8, 4, 2, true}, {9, 1, 7},  {10, 1, 4}, {11, 0, 7}, {12, 2, 9}, {13, 2, 7},
                            {14, 2, 6},      {17, 3, 4}, {18, 3, 4}, {20, 4, 1}};
constexpr int kMapCount = std::size(kMaps);
// Stops the build when a map is added without a name or the reverse. It compares lengths only, so
// a wrong order passes unnoticed.
static_assert(kMapCount == Texts::string_MapNames.size());

// The grades run from 0 to 7, and a click on 7 leads back to 0.
constexpr int kExperienceGrades = 8;
constexpr Color kStandInEnemyColor{0.15f, 0.15f, 0.15f, 1};

// Wraps from the last playable faction to the first. This needs the playable factions to hold the
// values from 0 to kPlayableFactions - 1 without gaps.
void advance(Faction& faction) {
    faction = static_cast<Faction>((toInt(faction) + 1) % kPlayableFactions);
}

}  // namespace

CustomBattleScreen::CustomBattleScreen(MenuStage& stage, std::function<void()> back)
    : stage_(stage), back_(std::move(back)) {
    Box& map =
        well(row(button(Icon::Back, ON(ClickOn_ChangeMap, false)), BIND(mapPicture_, image().size(210)),
                 column(BIND(text_MapName, heading()), BIND(mapNumber_, note().fontSize(theme::kBodySize).centered()))
                     .gap(4)
                     .grow(),
                 button(Icon::Forward, ON(ClickOn_ChangeMap, true))));
    // The 0 and 1 given to ClickOn_ChangeArmyExp must match the indices of image_armyExpCB here
    // and of armyExpCB in showSides: 0 is the player, 1 the enemy.
    Box& ours = player_.build(Texts::text_yourArmy,
                              {ON(ClickOn_CB_ChangePlayerFaction), ON(ClickOn_ChangeArmyExp, 0),
                               [this](UnitType type) { return ON(ClickOn_PlayerAvailableUnit, type); }},
                              {BIND(grid_playerArmy, CustomArmy::makeList()), BIND(cb_playerBannerImage, image()),
                               BIND(image_armyExpCB[0], image()), BIND(text_yourCap, label())});
    Box& theirs = enemy_.build(Texts::text_enemyArmy,
                               {ON(ClickOn_CB_ChangeEnemyFaction), ON(ClickOn_ChangeArmyExp, 1),
                                [this](UnitType type) { return ON(ClickOn_EnemyAvailableUnit, type); }},
                               {BIND(grid_enemyArmy, CustomArmy::makeList()), BIND(cb_enemyBannerImage, image()),
                                BIND(image_armyExpCB[1], image()), BIND(text_enemyCap, label())});
    BIND(UI_CustomBattle,
         stage.addTallPage(
             panel(header(heading(Texts::text_CustomBattle), ON(ClickOn_ReturnCustomBattle)), map,
                   row(ours.grow(), theirs.grow()).gap(24).items(Align::Stretch).grow(),
                   primaryButton(Icon{"icons/crossed-swords"}, Texts::text_startCB, ON(ClickOn_StartCustomBattle)))));
}

// Resets the factions and grades, which outlive the screen in the record. The unit lists are not
// reset here, as they begin empty and ClickOn_ReturnCustomBattle empties them on the way out.
void CustomBattleScreen::open() {
    auto& game = record<LocalCampaignSave>();
    game.playerFactionCB = Faction::Velmora;
    game.enemyFaction = Faction::Rome;
    game.armyExpCB = {};
    showCaps();
    showSides();
    ChangeMapName(0);
    stage_.open(UI_CustomBattle);
}

// The pictures in player_ and enemy_ and the two lists describe the same armies, so they are
// emptied together. The counters are left to showCaps in the next open.
void CustomBattleScreen::ClickOn_ReturnCustomBattle() {
    player_.clear();
    enemy_.clear();
    list_CByourArmy.clear();
    list_CBenemyArmy.clear();
    back_();
}

// The index must lie between 0 and kMapCount - 1, as it goes unchecked into both tables. Index 5,
// for example, shows "6/16" and asks for thumbnail 6, because map 7 is counted from 1 and
// thumbnails from 0.
void CustomBattleScreen::ChangeMapName(int index) {
    whatMap = index;
    text_MapName->setText(Texts::string_MapNames[index]);
    mapNumber_->setText(fmt::format("{}/{}", index + 1, kMapCount));
    mapPicture_->sprite = mapThumbnail(kMaps[index].map - 1);
}

void CustomBattleScreen::ClickOn_ChangeMap(bool isNext) {
    // Going back adds kMapCount - 1 instead of subtracting 1, which keeps the remainder from
    // turning negative: from the first map, (0 + 15) % 16 gives 15, the last.
    ChangeMapName((whatMap + (isNext ? 1 : kMapCount - 1)) % kMapCount);
}

void CustomBattleScreen::ClickOn_CB_ChangePlayerFaction() {
    advance(record<LocalCampaignSave>().playerFactionCB);
    showSides();
}

void CustomBattleScreen::ClickOn_CB_ChangeEnemyFaction() {
    advance(record<LocalCampaignSave>().enemyFaction);
    showSides();
}

void CustomBattleScreen::ClickOn_ChangeArmyExp(int whatArmy) {
    int& grade = record<LocalCampaignSave>().armyExpCB[whatArmy];
    grade = (grade + 1) % kExperienceGrades;
    showSides();
}

void CustomBattleScreen::showSides() {
    const auto& game = record<LocalCampaignSave>();
    // Colours both sides, since the call goes on to CB_ChangeEnemyColor.
    CB_ChangePLayerColor(UnitsSpritesReferences::colorPerFaction[game.playerFactionCB]);

    auto& registry = record<UnitsListBattle>();
    registry.cb_playerBanner = factionBanner(game.playerFactionCB);
    registry.cb_enemyBanner = factionBanner(game.enemyFaction);

    player_.showFaction(game.playerFactionCB);
    player_.showExperience(game.armyExpCB[0]);
    enemy_.showFaction(game.enemyFaction);
    enemy_.showExperience(game.armyExpCB[1]);
}

void CustomBattleScreen::CB_ChangePLayerColor(Color color) {
    // The player's colour is stored before the enemy's is chosen, because the enemy's is compared
    // with it. A new player faction can therefore change the enemy's colour while his faction
    // stays the same.
    player_.showColor(record<UnitsSpritesReferences>().player_CB_Color = color);
    CB_ChangeEnemyColor(UnitsSpritesReferences::colorPerFaction[record<LocalCampaignSave>().enemyFaction]);
}

void CustomBattleScreen::CB_ChangeEnemyColor(Color color) {
    auto& colors = record<UnitsSpritesReferences>();
    colors.enemy_CB_Color = looksAlike(colors.player_CB_Color, color) ? kStandInEnemyColor : color;
    enemy_.showColor(colors.enemy_CB_Color);
}

void CustomBattleScreen::ClickOn_PlayerAvailableUnit(UnitType index) {
    // The counter includes the general. With 29 units added it stands at 30 and the click is
    // ignored, which leaves room for the HQ that joins at the start.
    if (player_currentCap >= player_maxCap) return;
    player_.append(makeNode<UnitCB>(*this, index, true));
    list_CByourArmy.push_back(index);
    showCaps();
}

void CustomBattleScreen::ClickOn_EnemyAvailableUnit(UnitType index) {
    if (enemy_currentCap >= enemy_maxCap) return;
    enemy_.append(makeNode<UnitCB>(*this, index, false));
    list_CBenemyArmy.push_back(index);
    showCaps();
}

void CustomBattleScreen::ClickOn_RemoveYourUnit(UnitType unitType) {
    // Only the type is known, so the first unit of that type goes. If there is none, the list
    // stays as it is.
    if (const auto found = std::find(list_CByourArmy.begin(), list_CByourArmy.end(), unitType);
        found != list_CByourArmy.end())
        list_CByourArmy.erase(found);
    showCaps();
}

void CustomBattleScreen::ClickOn_RemoveEnemyUnit(UnitType unitType) {
    if (const auto found = std::find(list_CBenemyArmy.begin(), list_CBenemyArmy.end(), unitType);
        found != list_CBenemyArmy.end())
        list_CBenemyArmy.erase(found);
    showCaps();
}

// Has to follow every change to a list, because the handlers that add units test these counters
// and not the lists. The 1 stands for the general, who is not in the lists yet.
void CustomBattleScreen::showCaps() {
    player_currentCap = static_cast<int>(list_CByourArmy.size()) + 1;
    enemy_currentCap = static_cast<int>(list_CBenemyArmy.size()) + 1;
    text_yourCap->setText(fmt::format("{}/{}", player_currentCap, player_maxCap));
    text_enemyCap->setText(fmt::format("{}/{}", enemy_currentCap, enemy_maxCap));
}

void CustomBattleScreen::ClickOn_StartCustomBattle() {
    const CustomMap& map = kMaps[whatMap];
    // Runs before the fields below are written, so that nothing it sets can replace them.
    prepareStandaloneBattle(Difficulty::Normal);
    auto& game = record<LocalCampaignSave>();
    game.isCB = true;
    game.battleType = BattleType::Normal;
    // In a siege the player attacks and the enemy holds his ground at kLastSettlement. On the
    // other maps the enemy attacks on the move.
    game.playerIconPosition = map.isSiege ? kLastSettlement : 0;
    game.isEnemyAttacking = !map.isSiege;
    game.enemyMoveMode = map.isSiege ? MoveMode::Hold : MoveMode::Walk;
    game.spriteBattleMapNumber = game.terrainTriggerNumber = map.map;
    game.battleMusicInt = map.song;
    // The general is added to the copies in the record. Adding him to the screen's own lists would
    // make showCaps count him twice.
    game.list_yourArmyCB = list_CByourArmy;
    game.list_yourArmyCB.push_back(UnitType::HQ);
    game.list_enemyArmyCB = list_CBenemyArmy;
    game.list_enemyArmyCB.push_back(UnitType::HQ);
    record<UnitsListBattle>().enemyBanner = factionBanner(Faction::Rome);
    record<MManimationPosition>().MManimationPositionInt = map.backdrop;
    stage_.setOutToBattle(SceneIndex::Battle, map.backdrop);
}

}  // namespace velmora
