/*
 * Settles what a battle leaves behind: the state of the player's army, experience, loot, plunder,
 * bonus points and the days gone by. healArmy and creditTraining change the units held in the
 * save, while the other functions only compute a result. A camp's damage becomes a step from 0 to
 * 3, which picks the row in both share tables and counts towards the marathon's bonus. healArmy
 * leaves battleObtainedExp as it is, so creditTraining can use the same figure again.
 */
#include "battle/scene/aftermath.h"

#include "platform/random.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {
namespace {

struct Shares {
    float gold;
    float supplies;
    float equipment;
};

// By the state of the camp, from intact to destroyed.
constexpr Shares kLootFactors[]{{0.3f, 0.5f, 0.8f}, {0.5f, 0.8f, 0.85f}, {0.8f, 1, 0.9f}, {1, 1.2f, 1.2f}};
// damageSteps indexes this table and the one above, so both need one row for each step, in the
// same order.
constexpr Shares kPlunderedShares[]{{0, 0, 0}, {0.05f, 0.03f, 0.01f}, {0.10f, 0.06f, 0.02f}, {0.20f, 0.09f, 0.03f}};

// How many enemy soldiers yield one of each.
constexpr int kSoldiersPerGold = 92, kSoldiersPerSupply = 112, kSoldiersPerEquipment = 30;

constexpr float kRevivedSoldiers = 100;
/// Beyond any roll of a hundred.
constexpr int kElephantSurvivalRoll = 200;

/// From 0 for an intact camp to 3 for a destroyed one.
int damageSteps(CampDamageLevel level) {
    return toInt(level) - toInt(CampDamageLevel::Intact);
}

// The unit survives if its roll is no higher than the SecondChance modifier. With a modifier of
// 20, a roll of 20 saves it and 21 does not. An elephant's roll is replaced by 200, and
// headquarters always survive.
bool survivesDestruction(UnitType type, const ArmySkills& skills) {
    const int roll = rng().range(1, 101);
    const int threshold = type == UnitType::EL ? kElephantSurvivalRoll : roll;
    return type == UnitType::HQ || float(threshold) <= skills.armySkillsModifiers[ArmySkill::SecondChance];
}

/// Soldiers short of a full lot yield nothing.
float wholeLots(int soldiers, int lotSize) {
    // The integer division drops the remainder: 200 soldiers in lots of 92 give 2.
    const int lots = soldiers / lotSize;
    return float(lots);
}

}  // namespace

Recovery healArmy(LocalCampaignSave& game, const ArmySkills& skills, int healing) {
    Recovery recovery;
    // The loop runs over a copy of the list, because destroyed units are erased from the original
    // on the way.
    for (const UnitPtr& unit : Army(game.LCS_list_PlayerArmy)) {
        if (unit->soldiers > 0) {
            if (unit->soldiers < unit->soldiersAtBattleStart && unit->unitType != UnitType::EL)
                unit->soldiers = std::min(unit->soldiers + float(healing), unit->soldiersAtBattleStart);
        } else if (survivesDestruction(unit->unitType, skills)) {
            // The modifier is a share of a hundred men, so 0.5 brings the unit back with 50.
            unit->soldiers = skills.armySkillsModifiers[ArmySkill::FieldMedics] * kRevivedSoldiers;
        } else {
            std::erase(game.LCS_list_PlayerArmy, unit);
            if (game.isMarathon) std::erase(game.list_MarathonArmy_Current, unit->myData);
            ++recovery.lostUnits;
        }
        recovery.totalSoldiers += roundHalfEven(unit->soldiers);

        if (game.isMarathon) {
            // The stored health drops any fraction, whereas the total above is rounded.
            unit->myData->health = int(unit->soldiers);
            unit->myData->exp += unit->battleObtainedExp;
        } else {
            unit->exp += unit->battleObtainedExp;
        }
    }
    return recovery;
}

void creditTraining(LocalCampaignSave& game, const ArmySkills& skills) {
    const float training = skills.armySkillsModifiers[ArmySkill::TroopsExperience];
    for (const UnitPtr& unit : game.LCS_list_PlayerArmy) {
        // For example, 50 points with an officer's 1.2 and training of 1.1 add 66. CheckLVL
        // follows the addition so that it sees the new sum.
        const float officer = unit->officersMods[OfficerModifier::Experience];
        unit->exp += roundHalfEven(officer * float(unit->battleObtainedExp) * training);
        unit->CheckLVL();
    }
}

Goods lootOf(int enemySoldiers, int ownDead, CampDamageLevel enemyCamp, const ArmySkills& skills) {
    const Shares& factors = kLootFactors[damageSteps(enemyCamp)];
    const float skill = skills.armySkillsModifiers[ArmySkill::BattleLoot];
    const float sharing = skills.armySkillsModifiers[ArmySkill::LootSharing];
    const auto yield = [&](int soldiersForOne, float factor) {
        return skill * wholeLots(enemySoldiers, soldiersForOne) * factor;
    };
    const float gold = float(roundHalfEven(yield(kSoldiersPerGold, factors.gold)));
    // Gold comes to (2 - sharing) times its rounded yield: a modifier of 1 leaves 10 at 10, and
    // 0.9 makes it 11. The player's own dead add equipment in whole lots, untouched by skill or
    // camp: 95 dead add 3.
    return {roundHalfEven(gold - sharing * gold + gold), roundHalfEven(yield(kSoldiersPerSupply, factors.supplies)),
            roundHalfEven(yield(kSoldiersPerEquipment, factors.equipment) + wholeLots(ownDead, kSoldiersPerEquipment))};
}

Goods plunderOf(Goods carried, CampDamageLevel ownCamp) {
    const Shares& shares = kPlunderedShares[damageSteps(ownCamp)];
    // An army in debt has nothing to lose.
    const auto part = [](float share, int amount) { return roundHalfEven(share * float(std::max(amount, 0))); };
    return {part(shares.gold, carried.gold), part(shares.supplies, carried.supplies),
            part(shares.equipment, carried.equipment)};
}

int marathonBonus(int soldiersKept, int soldiersAtStart, CampDamageLevel ownCamp, CampDamageLevel enemyCamp) {
    constexpr float kPointsForNoLosses = 5;
    // An army that started with no soldiers scores 0 here instead of dividing by zero. Keeping 800
    // of 1000 gives 4 points, an intact own camp 3 and a destroyed enemy camp 3, so 10 in all.
    const float kept = soldiersAtStart > 0 ? float(soldiersKept) / float(soldiersAtStart) : 0;
    return roundHalfEven(kept * kPointsForNoLosses) + damageSteps(CampDamageLevel::Destroyed) - damageSteps(ownCamp) +
           damageSteps(enemyCamp);
}

int daysPlayed(const LocalCampaignSave& game) {
    constexpr float kDaysPerMonth = 30.437f;
    // Both set out on the first of a month, and the years count down.
    const int startYear = game.isTutorial ? 220 : 219;
    const int startMonth = game.isTutorial ? 7 : 3;
    // In the campaign, month 5 of year 218 is 12 + 5 - 3 = 14 months in, or 426 days; day 10 adds
    // 9 more, which makes 435.
    const int months = (startYear - game.year) * 12 + game.month - startMonth;
    return std::max(0, roundHalfEven(float(months) * kDaysPerMonth) + game.day - 1);
}

}  // namespace velmora
