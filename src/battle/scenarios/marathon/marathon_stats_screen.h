#pragma once

#include "platform/ui/controls.h"

namespace velmora {

class MarathonRun;

/// The statistics of a run that has ended.
Node& marathonStatsScreen(const MarathonRun& run, const Action& exit);

}  // namespace velmora
