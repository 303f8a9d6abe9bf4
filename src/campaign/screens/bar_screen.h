#pragma once

#include "campaign/screens/campaign_look.h"
#include "campaign/screens/campaign_part.h"

namespace velmora {

/// A screen that opens above the bottom bar. Only one is open at a time.
class BarScreen : public CampaignPart {
public:
    using CampaignPart::CampaignPart;

    bool isOpen() const { return frame_->activeSelf(); }
    /// Another screen takes over: hides this one without a sound. Override it to drop what is pending as well.
    virtual void dismiss() { frame_->setActive(false); }

protected:
    /// Makes the screen's hidden panel, once: `BIND(UI_Senate, buildFrame(heading(...), ON(...)).with(...))`. It rests
    /// on the bar and is as tall as its content, up to about 1,400 units; `.at(anchor::kFill)` gives it all the room.
    Box& buildFrame(Label& title, Action close);

    /// Plays the opening sound, puts away the other screens, the quick menu, the options button and the next
    /// settlement's menu, and shows this screen.
    void open();
    /// The same, but leaves the next settlement's menu as it is.
    void show();
    /// Plays the closing sound, hides the screen and brings the map's controls back.
    void close();

private:
    Ref<Box> frame_;
};

}  // namespace velmora
