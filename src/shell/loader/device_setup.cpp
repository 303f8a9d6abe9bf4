/*
 * Settles the frame rate and the kind of screen once in a run, behind flags in the
 * LocalCampaignSave record, and sizes each scene's camera and canvas from the stored answer.
 */
#include "shell/loader/device_setup.h"

#include "platform/camera.h"
#include "platform/device.h"
#include "platform/record.h"
#include "platform/ui/canvas.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {
namespace {

constexpr int kFramesPerSecond = 30;
constexpr float kTallestTablet = 1.5f;

}  // namespace

void FPSlimit::onCreate() {
    if (!std::exchange(record<LocalCampaignSave>().isFPSlimited, true)) setTargetFrameRate(kFramesPerSecond);
}

void ResolutionManager::GetDeviceType() {
    // A screen of 1200 by 1920 gives 1.6, a phone; 1536 by 2048 gives 1.33, a tablet. Exactly 1.5
    // still counts as a tablet.
    record<LocalCampaignSave>().isTablet = screenPixels().y / screenPixels().x <= kTallestTablet;
}

void ResolutionManager::onStart() {
    if (!std::exchange(record<LocalCampaignSave>().checkedResolution, true)) GetDeviceType();
}

ScreenFitter::ScreenFitter(Canvas& canvas, Camera& camera, Fit tablet, Fit phone)
    : canvasScaler(canvas), mainCamera(camera), tablet_(tablet), phone_(phone) {}

void ScreenFitter::onStart() {
    const Fit fit = record<LocalCampaignSave>().isTablet ? tablet_ : phone_;
    mainCamera->orthographicSize = fit.cameraSize;
    canvasScaler->matchWidthOrHeight = fit.matchWidthOrHeight;
}

}  // namespace velmora
