#pragma once

#include <vector>

#include "shell/units/codes.h"
#include "widgets/widgets.h"

namespace velmora {

class CounterView;
class CustomBattleScreen;

/// One entry of an army's list on the custom battle screen. A tap takes it out.
class UnitCB : public Button {
public:
    UnitCB(CustomBattleScreen& mainScript, UnitType unitType, bool isPlayer);

    const UnitType unitType;
    const bool isPlayer;
    /// Its symbol and its background in the side's colour.
    CounterView& counter() const { return *counter_; }

private:
    void ClickOn_RemoveMe();

    CustomBattleScreen& mainScript;
    Ref<CounterView> counter_;
};

/// How one side's half of the custom battle screen looks: its faction, its experience, its offers and its list. The
/// screen keeps what the side holds.
class CustomArmy {
public:
    struct Controls {
        Action changeFaction;
        Action changeExperience;
        std::function<Action(UnitType)> add;
    };
    /// The side's named pieces, made by the screen.
    struct Parts {
        Node& list;
        Image& banner;
        Image& experience;
        Label& count;
    };

    /// An empty army list, for `build` to put the general in.
    static Box& makeList();

    Box& build(const Localized& name, Controls controls, Parts parts);

    /// Takes out every entry but the general.
    void clear();
    void append(UnitCB& entry);

    void showFaction(Faction faction);
    void showExperience(int grade);
    void showColor(Color color);

private:
    Color color_;
    std::vector<Ref<CounterView>> counters_;
    Ref<Node> grid_;
    Ref<Scroll> scroll_;
    Ref<Image> banner_, insignia_;
    Ref<Label> factionName_, level_;
};

}  // namespace velmora
