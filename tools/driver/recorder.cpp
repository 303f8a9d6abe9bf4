/*
 * Collects the mixer's output by hooking into the driver: after each frame it updates the audio
 * device, whose tap appends samples, then sleeps until that frame's time is up.
 */
#include "driver/recorder.h"

#include <fstream>
#include <thread>

#include "driver/driver.h"

namespace velmora {

Recorder::Recorder(Driver& game) : game_(game) {
    device_.setTap(
        [this](std::span<const std::int16_t> mixed) { samples_.insert(samples_.end(), mixed.begin(), mixed.end()); });
    game.afterFrame = [this] {
        device_.update();
        // Counts from the last deadline, not from now, so a slow frame is made up by shorter
        // sleeps.
        nextFrameAt_ += std::chrono::microseconds(int(Driver::kFrameTime * 1e6f));
        std::this_thread::sleep_until(nextFrameAt_);
    };
}

Recorder::~Recorder() {
    // Both hooks hold this object and must go before it does.
    finish();
}

const std::vector<std::int16_t>& Recorder::finish() {
    game_.afterFrame = nullptr;
    device_.setTap(nullptr);
    return samples_;
}

void Recorder::save(const std::string& path) {
    constexpr std::uint32_t kRate = AudioDevice::kSampleRate;
    const auto bytes = std::uint32_t(finish().size() * sizeof(std::int16_t));
    std::ofstream file(path, std::ios::binary);
    // Writes each number at the width of its type, so the types below fix the header's layout.
    const auto write = [&file](auto... numbers) {
        (file.write(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    };
    file << "RIFF";
    write(bytes + 36);
    file << "WAVEfmt ";
    write(16, std::uint16_t(1), std::uint16_t(2), kRate, kRate * 4, std::uint16_t(4), std::uint16_t(16));
    file << "data";
    write(bytes);
    file.write(reinterpret_cast<const char*>(samples_.data()), bytes);
    if (!file.flush()) throw StepFailed("cannot write " + path);
}

}  // namespace velmora
