#pragma once

#include <memory>
#include <string>

namespace velmora {

class Driver;
class Recorder;

/// Carries out playtest's commands.
class ScriptRunner {
public:
    explicit ScriptRunner(Driver& game);
    ~ScriptRunner();

    /// Throws StepFailed.
    void run(const std::string& line);
    /// Writes the recording that is under way, if any. Throws StepFailed.
    void finishRecording();

private:
    void record(const std::string& path);

    Driver& game_;
    std::unique_ptr<Recorder> recorder_;
    std::string recordingPath_;
};

}  // namespace velmora
