#pragma once

#include <nlohmann/json.hpp>

#include "simulate/arguments.h"

// Each command plays one run and returns what it has to report.

namespace velmora {

using Report = nlohmann::ordered_json;

Report simulateBattle(const Arguments& arguments);
Report simulateCustomBattle(const Arguments& arguments);
Report simulateDuel(const Arguments& arguments);
Report simulateCampaign(const Arguments& arguments);
Report simulateMarathon(const Arguments& arguments);
Report bench(const Arguments& arguments);

}  // namespace velmora
