#pragma once

#include "platform/behaviour.h"

namespace velmora {

class ParticleSystem;
class SpriteRenderer;

/// A tower on the walls. It shoots at the nearest attacker until one of them reaches it with no defender near.
class TowerShoter : public Behaviour {
public:
    explicit TowerShoter(SpriteRenderer& picture);

    bool isTowerActive = false;
    Ref<ParticleSystem> projectilesSystem;

protected:
    void onStart() override;

private:
    Routine TowerShooting(float startDelay);
    bool isTaken() const;
    void shootNearest();
    void LandProjectiles();
    void collapse();

    Ref<SpriteRenderer> picture_;
};

}  // namespace velmora
