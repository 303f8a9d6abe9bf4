/*
 * Checks what a finished battle leaves behind: loot and plunder, healed and lost units,
 * experience, the marathon's stored army and bonus, and the count of days. The functions are
 * called directly on a save and skills that belong to the test, with no battle played. survivor()
 * puts a unit into the player's army as the battle would have left it, and healArmy then works on
 * that list, removing those who don't come back.
 */
#include "battle/scene/aftermath.h"

#include "shell/state/local_campaign_save.h"
#include "support/game_fixture.h"

namespace velmora {
namespace {

using Camp = CampDamageLevel;

class Aftermath : public EmptySceneTest {
protected:
    // The returned pointer shares the unit in the army list, so a test can still read it after
    // healing. Zero soldiers afterwards stand for a unit that was destroyed.
    UnitPtr survivor(UnitType type, float before, float after) {
        UnitPtr unit = save.LCS_list_PlayerArmy.emplace_back(makeUnit(type, true));
        unit->soldiersAtBattleStart = before;
        unit->soldiers = after;
        return unit;
    }

    LocalCampaignSave save;
    ArmySkills skills;
};

TEST_F(Aftermath, LootFollowsTheEnemyCampAndPlunderTheOwn) {
    EXPECT_EQ(lootOf(11000, 460, Camp::Destroyed, skills), (Goods{119, 118, 454}));
    EXPECT_EQ(lootOf(11000, 0, Camp::Intact, skills), (Goods{36, 49, 293}));
    skills.armySkillsModifiers[ArmySkill::LootSharing] = 1.2f;
    // A modifier of 1.2 lowers the gold by about a fifth, from 119 to 95.
    EXPECT_EQ(lootOf(11000, 460, Camp::Destroyed, skills).gold, 95);

    EXPECT_EQ(plunderOf({10000, 5000, 1000}, Camp::Intact), Goods{});
    // A badly damaged camp loses 10, 6 and 2 percent of the three goods. An intact one loses
    // nothing, and a debt is not plundered further.
    EXPECT_EQ(plunderOf({10000, 5000, 1000}, Camp::BadlyDamaged), (Goods{1000, 300, 20}));
    EXPECT_EQ(plunderOf({-500, 0, 0}, Camp::Destroyed), Goods{});
}

TEST_F(Aftermath, TheWoundedHealAndOnlyTheGeneralIsSureToComeBack) {
    // Rules out a lucky return, so that the outcome is certain.
    skills.armySkillsModifiers[ArmySkill::SecondChance] = 0;
    const UnitPtr scratched = survivor(UnitType::LI, 900, 860), mauled = survivor(UnitType::HI, 1000, 400);
    survivor(UnitType::LC, 1000, 0);
    survivor(UnitType::S, 1000, 0);
    const UnitPtr elephants = survivor(UnitType::EL, 1000, 500), general = survivor(UnitType::HQ, 1000, 0);

    const Recovery recovery = healArmy(save, skills, 75);
    EXPECT_EQ(save.LCS_list_PlayerArmy, (Army{scratched, mauled, elephants, general}));
    // 860 + 75 would be 935, but healing stops at the 900 the unit began with. The HI gets its
    // full 75, the elephants get nothing, and the fallen general returns with 100.
    EXPECT_EQ(scratched->soldiers, 900);
    EXPECT_EQ(mauled->soldiers, 475);
    EXPECT_EQ(elephants->soldiers, 500);
    EXPECT_EQ(general->soldiers, 100);
    EXPECT_EQ(recovery.totalSoldiers, 1975);
    EXPECT_EQ(recovery.lostUnits, 2);
}

TEST_F(Aftermath, ASecondChanceIsNotForElephants) {
    skills.armySkillsModifiers[ArmySkill::SecondChance] = 100;
    const UnitPtr foot = survivor(UnitType::LI, 1000, 0);
    survivor(UnitType::EL, 1000, 0);
    healArmy(save, skills, 75);
    EXPECT_EQ(save.LCS_list_PlayerArmy, Army{foot});
}

TEST_F(Aftermath, ExperienceIsCreditedAgainWithOfficerAndTraining) {
    const UnitPtr unit = survivor(UnitType::LI, 1000, 1000);
    unit->battleObtainedExp = 1000;
    unit->officersMods[OfficerModifier::Experience] = 1.1f;
    skills.armySkillsModifiers[ArmySkill::TroopsExperience] = 1.1f;
    healArmy(save, skills, 75);
    creditTraining(save, skills);
    // The 1000 gained count once plainly and once more with both modifiers: 1000 + 1000 * 1.1 *
    // 1.1 = 2210.
    EXPECT_EQ(unit->exp, 2210);
    EXPECT_EQ(unit->lvl, 2);
}

TEST_F(Aftermath, TheMarathonKeepsTheResultInItsStoredArmy) {
    save.isMarathon = true;
    skills.armySkillsModifiers[ArmySkill::SecondChance] = 0;
    for (float left : {0.0f, 500.9f}) {
        const UnitPtr unit = survivor(UnitType::LI, 1000, left);
        unit->battleObtainedExp = 40;
        // Ties the unit to its stored entry, through which healing updates or removes it.
        unit->myData = save.list_MarathonArmy_Current.emplace_back(std::make_shared<UnitData>(UnitType::LI, 1000, 2));
    }
    healArmy(save, skills, 75);
    ASSERT_EQ(save.list_MarathonArmy_Current.size(), 1u);
    // 500.9 + 75 is cut to 575, and 2 + 40 gives the experience. The unit with nobody left has
    // lost its entry.
    EXPECT_EQ(*save.list_MarathonArmy_Current[0], UnitData(UnitType::LI, 575, 42));

    EXPECT_EQ(marathonBonus(9000, 12000, Camp::Intact, Camp::Destroyed), 10);
    EXPECT_EQ(marathonBonus(0, 0, Camp::BadlyDamaged, Camp::Damaged), 2);
}

TEST_F(Aftermath, DaysRiseWhileTheYearsCountDown) {
    const auto daysOn = [this](int day, int month, int year) {
        save.day = day, save.month = month, save.year = year;
        return daysPlayed(save);
    };
    EXPECT_EQ(daysOn(1, 3, 219), 0);
    EXPECT_EQ(daysOn(11, 4, 219), 40);
    // January 218 lies after March 219, as the years run backwards; the ten months between come to
    // 304 days.
    EXPECT_EQ(daysOn(1, 1, 218), 304);
    save.isTutorial = true;
    EXPECT_EQ(daysOn(1, 8, 220), 30);
}

}  // namespace
}  // namespace velmora
