#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "battle/scenarios/deploy_cell.h"
#include "shell/units/codes.h"

namespace velmora {

/// Cells in the order in which they are filled.
using CellList = std::span<const DeployCell>;

/// Where each type of unit likes to stand. Types may share a list, and lists may share cells.
struct CellLayout {
    CellList lightInfantry;
    CellList heavyInfantry;
    CellList lightCavalry;
    CellList heavyCavalry;
    CellList skirmishers;
    CellList elephants;
    DeployCell general;

    CellList of(UnitType type) const;
};

/// Places one army: each unit takes the first cell of its list that is still free, so cavalry that choose after the
/// infantry end up on the wings.
class CellPicker {
public:
    CellPicker(const CellLayout& layout, std::size_t armySize) : layout_(layout), armySize_(armySize) {}

    /// Nothing if the first `armySize` cells of the type's list are all taken.
    std::optional<DeployCell> take(UnitType type);

private:
    CellLayout layout_;
    std::size_t armySize_;
    std::vector<DeployCell> taken_;
};

/// A ready-made way to draw up the player's army.
struct Formation {
    /// The order in which the types choose their cells.
    std::array<UnitType, static_cast<int>(UnitType::Count)> order;
    CellLayout cells;
};

constexpr int kFormationCount = 12;

/// Formation 0 is the one in which the army first appears.
std::span<const Formation, kFormationCount> formations();

const CellLayout& customEnemyLayout();

}  // namespace velmora
