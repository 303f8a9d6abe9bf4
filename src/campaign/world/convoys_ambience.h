#pragma once

#include "campaign/world/map_data.h"
#include "platform/behaviour.h"

namespace velmora {

/// Sends carts along the roads round the army, and ships across the sea near it. They have no effect on the game.
class ConvoysAmbience : public Behaviour {
public:
    /// Sends out a batch. Call it once: it goes on by itself.
    void CallConvoyAmbience();

private:
    void CallTrirremeAmbience();

    /// Batches since the last ship.
    int shipsTimer = 0;
};

}  // namespace velmora
