#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/object.h"

namespace velmora {

struct ClipData;

/// A sound, named by its address: "sounds/GoldSound". Cheap to copy. Clips under "music/" are streamed; of those only
/// the one started last is heard, and the one before it comes back when it ends. A missing clip is logged, and is
/// silent and of no length.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string_view address);

    const std::string& address() const;
    /// In seconds.
    float length() const;

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const AudioClip&) const = default;
    const std::shared_ptr<ClipData>& data() const { return data_; }

private:
    std::shared_ptr<ClipData> data_;
};

/// Plays one clip at a time, in real time. It behaves the same with or without a sound device.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;  ///< Changes are heard at once. Above 1 counts as 1.
    float pitch = 1;   ///< Read when a clip that is not streamed starts.
    bool loop = false;

    /// From the start.
    void play();
    void stop();
    bool isPlaying() const;

private:
    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }
};

/// Scales everything that is heard; survives a change of scene.
float listenerVolume();
void setListenerVolume(float volume);

}  // namespace velmora
