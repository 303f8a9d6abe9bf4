#pragma once

#include <vector>

#include "platform/behaviour.h"

namespace velmora {

class Camera;
class SpriteRenderer;

/// One of the five stages of the road, in slow motion: a vista, drifting mist, and the army crossing a hillside.
/// It fills whatever its camera sees.
class Backdrop : public Behaviour {
public:
    explicit Backdrop(Camera& camera);

    /// Shows a stage from 0 to 4, through a moment of darkness if another was showing. Other values do nothing.
    void show(int stage);
    /// Shows the stage, moves in on it and fades to black over so many seconds.
    void setOut(int stage, float duration);
    /// The stage that is showing or about to, or -1.
    int stage() const { return stage_; }

private:
    struct Leg {
        Ref<Object> object;
        float phase;
    };
    struct Marcher {
        Ref<Object> object;
        float start;
        float hipHeight;
        float stride;
        std::vector<Leg> legs;
    };

    void onCreate() override;
    void onUpdate() override;
    Routine changeStage();
    void buildStage();
    void buildArmy(Color tint);
    void march(float time);

    Ref<Camera> camera_;
    Ref<Object> far_, middle_, near_;
    Ref<SpriteRenderer> darkness_;
    std::vector<Ref<Object>> mists_;
    std::vector<Marcher> army_;
    RoutineHandle change_;
    int stage_ = -1;
    float changeDarkness_ = 0;
    /// From 0 to 1 while setting out.
    float departure_ = 0;
};

}  // namespace velmora
