#pragma once

#include <array>
#include <vector>

#include "battle/units/orders.h"
#include "platform/behaviour.h"

namespace velmora {

class SpriteRenderer;
class UnitMovement;

enum class CampDamageLevel { Intact = -1, Damaged, BadlyDamaged, Destroyed };

inline constexpr int kMaxCampDefenders = 8;
inline constexpr int kMaxCampAttackers = 4;

struct DefendersPositions {
    bool isOcuppied = false;
    Vec2 worldPos;
};

/// One side's camp: its defenders' posts, the damage done by raids, and its abandonment. Make one with _campPrefab.
class CampManager : public Behaviour {
public:
    Ref<SpriteRenderer> mySprRend;
    Ref<Collider> myColl;
    /// Shown from the damage level of the same number on.
    std::array<Ref<Object>, 3> _destructionEffects;

    int myTeam = kPlayerTeam;
    CampDamageLevel destructionLvl = CampDamageLevel::Intact;
    float campDmgReceiver = 0;
    bool isAbandoned = false;
    std::vector<DefendersPositions> list_orderedDefPos;

    bool isDestroyed() const { return destructionLvl == CampDamageLevel::Destroyed; }
    bool canBeRaided() const { return !isDestroyed() && !isAbandoned; }
    bool hasFreePost() const;

    void ReceiveStartInfo(int team);
    /// Takes the free post nearest to the unit for the rest of the battle; (0, 0) if there is none.
    Vec2 AssignDefenderPosition(const UnitMovement& defenderScript);
    void Camp_ReceiveDmg();
    void StartAbandonCamp();

private:
    void setLevel(CampDamageLevel level);
    void fall();
    Routine RetreatCamp(bool isTotalRetreat);
};

}  // namespace velmora
