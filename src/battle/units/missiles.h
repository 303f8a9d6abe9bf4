#pragma once

#include <array>
#include <deque>

#include "platform/object.h"

namespace velmora {

class ParticleSystem;
class UnitMovement;

/// The seconds between a volley and its landing. Its damage is dealt at once.
inline constexpr float kVolleyFlight = 1.6f;

/// The share of a volley's damage that gets through the victim's shield and armour. It grows for missiles from the
/// side or from behind, judged by the shooter's heading.
float missileFactor(const UnitMovement& victim, float shooterHeading);

enum class PooledEffect { TowerVolley, Arrows, SlingStones, Javelins, Restock };

/// Keeps the volley and restock effects that have played, so that the next ones need not be made anew.
class ParticlesPooling : public Component {
public:
    using Pool = std::deque<Ref<ParticleSystem>>;

    Pool List_TowerProjectiles;
    std::array<Pool, 4> List_SkirmishersProj;

    ParticleSystem& shoot(PooledEffect volley, Vec2 from, Vec2 to);
    /// Moves a volley from the air to the ground, and forgets it.
    static void land(Ref<ParticleSystem>& volley);
    void showRestock(Vec2 position);

private:
    Pool& poolOf(PooledEffect kind);
    ParticleSystem& take(PooledEffect kind, Vec2 position, float angle);
};

}  // namespace velmora
