#pragma once

#include "campaign/world/map_data.h"
#include "campaign/world/traveller.h"

namespace velmora {

class SpriteRenderer;

/// A cart or ship that covers its route once, in a direction of its own choosing, and vanishes.
class AmbienceMovement : public Traveller {
public:
    AmbienceMovement(Route route, float speed);

    const Route stepDir;

protected:
    virtual SpriteRenderer& addPicture() = 0;

private:
    void onStart() override;
    void onUpdate() override;
    /// Each picks a direction: as the route runs, or against it, and starts at its end.
    void MoveUp();
    void MoveDown();

    /// The waypoint headed for, and the last one.
    int currentPathStep = 0;
    int maxPathSteps = 0;
    /// 1 along the route, -1 against it.
    int direction_ = 1;
    Ref<SpriteRenderer> spriteRenderer;
};

class ConvoyAmbienceMovement : public AmbienceMovement {
public:
    explicit ConvoyAmbienceMovement(Route route) : AmbienceMovement(std::move(route), 0.1f) {}

private:
    SpriteRenderer& addPicture() override;
};

class TrirremeAmbienceMovement : public AmbienceMovement {
public:
    explicit TrirremeAmbienceMovement(Route route) : AmbienceMovement(std::move(route), 0.11f) {}

private:
    SpriteRenderer& addPicture() override;
};

/// A tribute convoy on the last stretch of its way to the army.
class ConvoyPrefActions : public Traveller {
public:
    explicit ConvoyPrefActions(const PathTransformers& road);

    /// Appears and sets out after `w` seconds.
    void LordCalledMe(float w) { callAfter(w, &ConvoyPrefActions::LetsMove); }

private:
    void LetsMove();
    void onUpdate() override;

    PathTransformers stepDir;
    bool canMove = false;
};

}  // namespace velmora
