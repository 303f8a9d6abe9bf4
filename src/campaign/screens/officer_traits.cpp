/*
 * Holds the fixed modifiers of the officer candidates and copies those of the appointed ones into
 * the campaign record. A candidate's number is his row in the table, so reordering rows would give
 * existing appointments other traits.
 */
#include "campaign/screens/officer_traits.h"

#include "platform/record.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {

namespace {

// clang-format off
constexpr OfficerModifiers kTraits[kOfficerCount]{
//   attack defence  morale  ranged terrain   speed  charge  experience
    {  0.5f, -0.05f,      0,      0,      0,      0,  0.05f,      1},
    {     0,      0,      0,      0,   0.1f,      0, -0.05f,   1.1f},
    {     0,      0,      0,      0,  -0.1f,   0.1f,  0.05f,      1},
    {     0,  0.05f,  0.05f,      0,      0,      0,      0,   0.9f},
    { -0.5f,      0,      0,   0.1f,  0.05f,      0,      0,      1},
    {     0,      0, -0.05f,  0.05f,      0,   0.1f,      0,      1},
    { -0.5f,  0.05f,      0,      0,   0.1f,      0,      0,      1},
    {     0,      0,  0.05f,      0,      0,  -0.1f,      0,   1.1f},
    {     0,      0,      0,      0,   0.1f,   0.1f, -0.05f,      1},
    {  0.5f, -0.05f,  0.05f,      0,      0,      0,      0,      1},
    {     0,      0,  0.05f,      0,  -0.1f,      0,  0.05f,      1},
    {  0.5f,      0,  0.05f,      0,      0,      0,      0,   0.9f},
    {     0,      0,      0,      0,   0.1f,  -0.1f,      0,   1.1f},
    {     0,      0,      0,  -0.1f,      0,   0.1f,      0,   1.1f},
    {  0.5f,  0.05f, -0.05f,      0,      0,      0,      0,      1},
    { -0.5f,  0.05f,  0.05f,      0,      0,      0,      0,      1},
    {  0.5f,      0,      0,      0,   0.1f,      0, -0.05f,      1},
    {     0,      0, -0.05f,   0.1f,      0,      0,  0.05f,      1},
};
// clang-format on

}  // namespace

// The range check covers both ends, so -1 and kOfficerCount alike yield kNoOfficerMods instead of
// reading outside the table.
const OfficerModifiers& officerTraits(int candidate) {
    return candidate >= 0 && candidate < kOfficerCount ? kTraits[candidate] : kNoOfficerMods;
}

// Overwrites the modifiers of every post and adds nothing to the old values, so repeated calls
// give the same result and a vacant post falls back to neutral. Call it after each change to
// selectedOfficer, or officerMods keeps the previous officer's values.
void ApplyOfficerMods() {
    auto& campaign = record<LocalCampaignSave>();
    for (OfficerPost post : campaign.selectedOfficer.codes())
        campaign.officerMods[post] = officerTraits(campaign.selectedOfficer[post]);
}

}  // namespace velmora
