#pragma once

#include <vector>

#include "shell/state/marathon_stats.h"
#include "shell/state/units_sprites_references.h"
#include "shell/units/unit_data.h"
#include "shell/units/unit_template.h"
#include "widgets/localized.h"

namespace velmora {

/// The settings file, which also keeps the marathon's runs and records. A new record is that of a first start.
struct GameLanguage {
    GameLanguage() {
        for (MarathonStats& stats : marathonStats) stats[MarathonStat::SavedPoints] = 26;
        for (std::vector<UnitData>& army : list_MarathonArmy) army = {UnitData(UnitType::HQ, kFullStrength, 0)};
    }

    Language choosenLanguage = Language::English;
    float choosenMainVolume = 1;
    float choosenMusicVolume = 0.4f;
    float choosenSoundsVolume = 1;
    int MManimationPositionInt = 0;
    UnitStyle choosenStyle = UnitStyle::NotChosen;
    Color playerColor = kDefaultPlayerColor;
    Difficulty difficulty = Difficulty::Normal;
    bool hasSeenPatchNotes = false;

    PerPlayableFaction<bool> _hasFactionData{};
    /// In the file, `marathonStats_0` to `marathonStats_4`.
    PerPlayableFaction<MarathonStats> marathonStats{};
    /// In the file, `list_MarathonArmy_0` to `list_MarathonArmy_4`.
    PerPlayableFaction<std::vector<UnitData>> list_MarathonArmy{};
    PerPlayableFaction<int> marathonFixedRandomMap{};
    PerPlayableFaction<int> marathonRecords{};
};

}  // namespace velmora
