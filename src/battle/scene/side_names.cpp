/*
 * Chooses the display name of each side from the save alone. Marathon games are told apart first:
 * there the player's name comes from his faction and the enemy's from the level. In a campaign the
 * enemy is looked up by battle number, with a name for his faction as the fallback.
 */
#include "battle/scene/side_names.h"

#include "shell/state/local_campaign_save.h"
#include "texts/tables/names.h"
#include "texts/tables/text_manager_battle.h"

namespace velmora {
namespace {

// Named constants because these two peoples serve both as campaign opponents and as the player's
// side in a marathon.
constexpr const char* kIlercavones = "Ilercavones";
constexpr const char* kCavares = "Cavares";

struct Opponent {
    int battleNumber;
    const char* name;
};

// The first match wins, so a battle number should occur only once.
constexpr Opponent kOpponents[]{
    {2, "Contestani"},
    {5, "Edetani"},
    {7, kIlercavones},
    {8, names::kChiefAtTarraco},
    {10, "Indigetes"},
    {11, names::kCommanderAtEmporion},
    {14, "Volcae"},
    {16, kCavares},
    {19, "Caturiges"},
    {22, names::kChiefAtSegusio},
    {24, "Allobroges"},
    {30, names::kCommanderAtTicinus},
    {31, names::kCommanderAtTrebia},
    {35, names::kCommanderAtPistoriae},
    {37, names::kCommanderAtTrasimene},
    {41, names::kCommanderAtCastrum},
    {44, names::kCommanderAtGeronium},
    {47, names::kCommanderAtCannae},
    {51, names::kCommanderAtCapua},
    {55, names::kCommanderAtRome},
    {102, names::kCommanderAtTicinus},
};

}  // namespace

// Outside a marathon the switch receives Faction::Velmora, which has no case of its own and so
// ends in the default.
std::string playerSideName(const LocalCampaignSave& game) {
    switch (game.isMarathon ? game.marathonFaction : Faction::Velmora) {
        case Faction::Rome: return names::kCommanderAtTicinus;
        case Faction::Iberia: return kIlercavones;
        case Faction::Gallia: return kCavares;
        case Faction::Massalia: return names::kCommanderAtEmporion;
        default: return names::kGeneral;
    }
}

std::string enemySideName(const LocalCampaignSave& game) {
    using Texts = TextManagerBattle;
    // The level is stored from 0 and shown from 1: level 0 puts 1 after the name.
    if (game.isMarathon) return Texts::str_EB_enemyName + std::to_string(game.marathonStats_Current.level + 1);
    // Position 7 gives "Ilercavones"; position 3 is not in the table and falls through to the
    // faction's name.
    for (const Opponent& opponent : kOpponents)
        if (opponent.battleNumber == game.playerIconPosition) return opponent.name;
    return game.enemyFaction == Faction::Rome ? Texts::factionName2 : Texts::factionName1;
}

}  // namespace velmora
