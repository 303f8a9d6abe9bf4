#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace velmora {

/// While it lives, standard error goes nowhere: system libraries complain at length as SDL tries one after another.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStandardError() {
        dup2(original_, STDERR_FILENO);
        close(original_);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    int original_ = dup(STDERR_FILENO);
};

}  // namespace velmora
