/*
 * Works out how likely scouts are to fail at a settlement and what they report from there. It only
 * reads: enemy numbers and flags come from the settlement, hostility from its region's compliance,
 * and the army's skills shift the risk and blur the numbers.
 */
#include "campaign/screens/scouting.h"

#include <fmt/format.h>
#include <numeric>
#include "campaign/world/map_data.h"
#include "campaign/world/regions_manager.h"
#include "platform/record.h"
#include "shell/state/local_campaign_save.h"
#include "shell/state/skill_modifier.h"
#include "texts/tables/text_manager.h"

namespace velmora {

namespace {

// The highest risk in the tutorial, however strong the enemy is.
constexpr int kTutorialRisk = 2;

std::string estimateOf(int battalions) {
    const auto& skills = record<ArmySkills>();
    if (skills.armySkillMaximumLevel[ArmySkill::TacticalEspionage]) return std::to_string(battalions);
    // With a modifier of 0.3, ten battalions are reported as 7-13. The lower end never falls below
    // 1, because only types that are present get reported.
    const int spread = roundHalfEven(skills.armySkillsModifiers[ArmySkill::TacticalEspionage] * float(battalions));
    return fmt::format("{}-{}", std::max(1, battalions - spread), battalions + spread);
}

// An ambush comes before anything the settlement's number says. The numbers pick out single
// settlements, and the rest get the normal text.
const Localized& intentionsOf(const SettlementData& settlement) {
    if (settlement.ambushPlayer) return TextManager::string_Sc_riskOfAmbush;
    const auto isAmong = [&](std::initializer_list<int> numbers) {
        return std::count(numbers.begin(), numbers.end(), settlement.iconNumber) > 0;
    };
    if (isAmong({7, 16, 30, 31, 47})) return TextManager::string_Sc_enemyBlocking;
    if (isAmong({5, 8, 51, 55})) return TextManager::string_Sc_enemyBehindWalls;
    return TextManager::string_Sc_normalEnemy;
}

}  // namespace

bool holdsEnemy(const SettlementData& settlement) {
    return settlement.hasLocalBattle || settlement.ambushPlayer || settlement.enemyIsAmbushed;
}

int scoutRiskAt(const SettlementData& settlement, int attempt) {
    const int battalions = std::accumulate(settlement.enemyArmyNumbers.begin(), settlement.enemyArmyNumbers.end(), 0);
    const int hostility = 100 - record<RegionsManager>().compliance[settlement.iconRegionNumber];
    const float stealth = modifierOf(ArmySkill::SilentShadows);
    // The parts are simply added up: 12 battalions, a compliance of 70 and an attempt value of 5
    // give 12 + 30 + 5 = 47. A stealth modifier of -10 would bring that to 37.
    const int risk = roundHalfEven(stealth + float(attempt + battalions + hostility));
    return std::clamp(risk, 0, record<LocalCampaignSave>().isTutorial ? kTutorialRisk : 100);
}

std::string enemyReport(const SettlementData& settlement) {
    std::string report = TextManager::string_Sc_foundEnemy;
    // Types without battalions get no line.
    for (UnitType type : {UnitType::LI, UnitType::HI, UnitType::LC, UnitType::HC, UnitType::S}) {
        const int battalions = settlement.enemyArmyNumbers[type];
        if (battalions > 0)
            report += fmt::format("\n{} {} {}", estimateOf(battalions), kUnitTypeNames[type].str(),
                                  TextManager::string_Sc_battalionWord.str());
    }
    return report + "\n" + intentionsOf(settlement);
}

}  // namespace velmora
