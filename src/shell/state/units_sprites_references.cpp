/*
 * Fills both picture tables for a style, overwriting every entry so that styles can be switched,
 * and avoids an enemy colour too close to the player's.
 */
#include "shell/state/units_sprites_references.h"

#include <cmath>

#include "platform/record.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {
namespace {

constexpr float kAlikeWithin = 0.1f;
constexpr Color kStandInEnemyColor{0.2f, 0.2f, 0.2f, 1};

}  // namespace

// All three channels must differ by less than 0.1, alpha being ignored: reds of 0.47 and 0.36 are
// enough to keep two colours apart.
bool looksAlike(Color a, Color b) {
    return std::abs(a.r - b.r) < kAlikeWithin && std::abs(a.g - b.g) < kAlikeWithin &&
           std::abs(a.b - b.b) < kAlikeWithin;
}

UnitsSpritesReferences::UnitsSpritesReferences() {
    useStyle(UnitStyle::Pictograms);
}

void UnitsSpritesReferences::useStyle(UnitStyle style) {
    for (int stage = 0; stage < kStrengthStages; ++stage) {
        for (UnitType type : unitsSprites.codes()) unitsSprites[type][stage] = soldiersPicture(style, type, stage);
        // The base shared by the other types takes slots 0 to 3 and the skirmishers' 4 to 7, so
        // stage 2 is found at 2 and 6.
        unitsSpritesBackground[stage] = basePicture(UnitType::LI, stage);
        unitsSpritesBackground[kSkirmisherBackground + stage] = basePicture(UnitType::S, stage);
    }
}

const Sprite& UnitsSpritesReferences::background(UnitType type, int stage) const {
    return unitsSpritesBackground[(type == UnitType::S ? kSkirmisherBackground : 0) + stage];
}

void UnitsSpritesReferences::SetEnemyColor(Faction whatFaction) {
    const Color ours = record<LocalCampaignSave>().isMarathon ? marathonPlayerColor : playerColor;
    const Color theirs = colorPerFaction[whatFaction];
    enemyColor = looksAlike(ours, theirs) ? kStandInEnemyColor : theirs;
}

}  // namespace velmora
