/*
 * Moves the medallion frame by frame from 800 down past -5, up to 15 and back to 0, then switches
 * itself off.
 */
#include "campaign/screens/left_screen_button_animation.h"

#include "platform/clock.h"

namespace velmora {

namespace {

// Heights in canvas units, and speeds in units a second.
constexpr float kStart = 800, kLowest = -5, kRebound = 15;
constexpr float kFallSpeed = 700, kRiseSpeed = 220, kSettleSpeed = 400;

}  // namespace

LeftScreenButtonAnimation::LeftScreenButtonAnimation(CampaignUI& owner, Object& medallion)
    : CampaignPart(owner), imageObject(medallion) {
    medallion.setLocalPosition({0, kStart});
}

void LeftScreenButtonAnimation::onUpdate() {
    // This is the height the last step left, so a limit can be passed by up to one step: 14 units
    // when falling with frames of 0.02 seconds.
    const float height = imageObject->localPosition().y;
    if (phase_ == Phase::Falling && height <= kLowest) {
        play("LSsound1");
        phase_ = Phase::Rising;
    }
    if (phase_ == Phase::Rising && height >= kRebound) phase_ = Phase::Settling;
    if (phase_ == Phase::Settling && height <= 0) {
        // Sets the height to exactly 0, because the last step may have gone below it.
        imageObject->setLocalPosition({0, 0});
        play("LSsound2");
        setEnabled(false);
        return;
    }
    const float speed = phase_ == Phase::Falling ? -kFallSpeed : phase_ == Phase::Rising ? kRiseSpeed : -kSettleSpeed;
    imageObject->setLocalPosition({0, height + speed * deltaTime()});
}

}  // namespace velmora
