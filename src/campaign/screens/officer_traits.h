#pragma once

#include "shell/state/units_reference.h"

namespace velmora {

/// What a candidate gives the units under him; the neutral row for any number that is no candidate's.
const OfficerModifiers& officerTraits(int candidate);

/// Turns the officers' appointments into LocalCampaignSave::officerMods.
void ApplyOfficerMods();

}  // namespace velmora
