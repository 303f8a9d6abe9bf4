#pragma once

#include "platform/behaviour.h"

namespace velmora {

class Camera;
class Canvas;

/// Limits the frame rate, once in a run, to spare the battery.
class FPSlimit : public Behaviour {
    void onCreate() override;
};

/// Finds out, once in a run, whether the screen is a phone's or a tablet's.
class ResolutionManager : public Behaviour {
public:
    /// Whatever is not clearly taller than wide counts as a tablet.
    static void GetDeviceType();

private:
    void onStart() override;
};

/// On its first frame, fits a scene's camera and canvas to the kind of screen.
class ScreenFitter : public Behaviour {
public:
    struct Fit {
        float cameraSize;
        float matchWidthOrHeight;
    };

    ScreenFitter(Canvas& canvas, Camera& camera, Fit tablet, Fit phone);

private:
    void onStart() override;

    Ref<Canvas> canvasScaler;
    Ref<Camera> mainCamera;
    Fit tablet_;
    Fit phone_;
};

struct ResolutionManagerCampaign : ScreenFitter {
    ResolutionManagerCampaign(Canvas& canvas, Camera& camera) : ScreenFitter(canvas, camera, {3, 0.8f}, {4, 0.5f}) {}
};

struct ResolutionManagerMM : ScreenFitter {
    ResolutionManagerMM(Canvas& canvas, Camera& camera) : ScreenFitter(canvas, camera, {5.8f, 0.7f}, {7, 0.5f}) {}
};

}  // namespace velmora
