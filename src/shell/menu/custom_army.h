#pragma once

#include <vector>

#include "shell/units/codes.h"
#include "widgets/widgets.h"

namespace velmora {

class CounterView;

/// One side's half of the custom battle screen: its faction, its experience and its units.
class CustomArmy {
public:
    /// The general included.
    static constexpr int kMaxUnits = 30;

    struct Controls {
        Action changeFaction;
        Action changeExperience;
        std::function<Action(UnitType)> add;
        /// Called for a tap on an entry of the list, after the entry has gone.
        std::function<void(UnitType)> removed;
    };

    Box& build(const Localized& name, const char* countName, Controls controls);

    /// Leaves the general alone in the list.
    void clear();
    /// Does nothing when the army is full.
    void add(UnitType type);
    void remove(UnitType type);
    /// The units in the order of their adding, then the general.
    std::vector<UnitType> unitsWithGeneral() const;

    void showFaction(Faction faction);
    void showExperience(int grade);
    void showColor(Color color);

private:
    void ClickOn_RemoveMe(Node& entry, UnitType type);
    void showCount();

    std::function<void(UnitType)> removed_;
    std::vector<UnitType> units_;
    Color color_;
    std::vector<Ref<CounterView>> counters_;
    Ref<Node> grid_;
    Ref<Scroll> list_;
    Ref<Image> banner_, insignia_;
    Ref<Label> factionName_, level_, count_;
};

}  // namespace velmora
