/*
 * Runs the calendar and the month's end. StartTime launches a routine that advances the date each
 * frame until EndTime clears timePassing. A month that turns during that span is only marked as
 * pending, and CheckIfEndMonthPending settles it later. The canEndMonth flag in the RegionsManager
 * record links the two.
 */
#include "campaign/world/army_resources.h"
#include "campaign/world/regions_manager.h"
#include "platform/record.h"
#include "shell/state/local_campaign_save.h"
#include "shell/state/skill_modifier.h"

namespace velmora {
namespace {

constexpr int kDecember = 12;
constexpr float kMonthlySenateLoss = 15;

/// The day at which a month gives way to the next. There are no leap years.
constexpr float endOfMonth(int month) {
    // The date shown is the whole part of dayFloat, so February reaches day 28 and turns before a
    // 29 could appear.
    if (month == 2) return 28.9f;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30.9f : 31.9f;
}

}  // namespace

void ArmyResources::StartTime(float timeSpeed) {
    // A span that has not yet noticed its end must not run on beside the new one.
    timeRoutine.stop();
    timeRoutine = startRoutine(TimePass(timeSpeed));
}

void ArmyResources::EndTime() {
    timePassing = false;
}

void ArmyResources::ShowTime() {
    campaignScript->showDate();
}

Routine ArmyResources::TimePass(float timeSpeed) {
    record<RegionsManager>().canEndMonth = false;
    timePassing = true;
    while (timePassing) {
        if (dayFloat < endOfMonth(month)) {
            dayFloat += timeSpeed * deltaTime();
        } else {
            // The year is changed while month is still 12; the next line wraps it to 1.
            if (month == kDecember) --year;
            month = month % kDecember + 1;
            EndMonth();
            dayFloat = 1;
        }
        day = int(dayFloat);
        ShowTime();
        co_await nextFrame();
    }
    record<RegionsManager>().canEndMonth = true;
}

void ArmyResources::EndMonth() {
    auto& regions = record<RegionsManager>();
    if (!regions.canEndMonth) {
        regions.endMonthPending = true;
        return;
    }
    auto& campaign = record<LocalCampaignSave>();
    const float favors = modifierOf(ArmySkill::SenateFavors);
    // A modifier of 1 leaves the loss at 15; 1.2 gives 15 - (18 - 15) = 12, which the difficulty
    // then scales.
    const float loss = kMonthlySenateLoss - (favors * kMonthlySenateLoss - kMonthlySenateLoss);
    campaign.SenateSupportMod(-roundHalfEven(loss * campaign.difficultyMod_decrease));
    regions.EndMonthChanges();
    BanditsAndConvoys();
    CheckDesertion();
    campaign.MoveRFTConvoy();
    campaignScript->CallRegionsWarningsCheck();
}

void ArmyResources::CheckIfEndMonthPending() {
    auto& regions = record<RegionsManager>();
    if (!regions.endMonthPending) return;
    // Set here because the routine may not yet have noticed its end; otherwise EndMonth would just
    // mark itself pending again.
    regions.canEndMonth = true;
    EndMonth();
    regions.endMonthPending = false;
}

}  // namespace velmora
