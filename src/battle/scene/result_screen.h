#pragma once

#include "battle/scene/aftermath.h"
#include "battle/units/battle_host.h"
#include "widgets/widgets.h"

// The two sheets that close a battle. Each is written once, when its figures are known.

namespace velmora {

struct CampaignStatistics;
struct UnitsListBattle;

/// The verdict, and what each side has lost and inflicted. The caller appends the spoils and the buttons.
Box& resultSheet(BattleResult result, const LocalCampaignSave& game, const UnitsListBattle& registry);
Box& lootSection(Goods loot);
Box& lostResourcesSection(Goods lost);

/// The whole campaign in fourteen figures. The caller appends the button.
Box& campaignStatsSheet(const CampaignStatistics& statistics, int days, Action close);

}  // namespace velmora
