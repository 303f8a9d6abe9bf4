#pragma once

#include <deque>
#include <memory>

#include "battle/units/units_list_battle.h"
#include "platform/behaviour.h"

namespace velmora {

/// Mounted skirmishers who ride round a moving centre and shoot as they pass the enemy.
struct CantabricCircle {
    /// Marks the centre.
    Ref<Object> cantCircleObj;
    UnitList list_units;
    float circleRadius = 0.9f;
    /// The circle must be centred on its riders again.
    bool justMerged = false;
};

/// Makes, moves and merges the battle's cantabrian circles. Each keeps itself at shooting distance from the enemy, and
/// lasts as long as it has a rider.
class CantabricCircles : public Behaviour {
public:
    using Circle = std::shared_ptr<CantabricCircle>;

    std::deque<Ref<Object>> list_cantCirclePool;
    std::vector<Ref<Object>> list_cantCircleActive;

    void StartCantabricCircle(UnitMovement& callerUnit);
    void AddUnitToCantCircle(UnitMovement& callerUnit, CantabricCircle& whatCircle);
    void RemoveUnitFromCantCircle(const UnitMovement& callerUnit, CantabricCircle& whatCircle);
    /// Moves every rider of B into A.
    void MergeCantCircles(Circle circleA, Circle circleB);

private:
    Object& takeMarker();
    Routine moveCircle(Circle circle, Ref<UnitMovement> callerUnit);
};

}  // namespace velmora
