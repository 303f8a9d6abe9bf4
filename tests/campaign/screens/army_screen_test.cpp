/*
 * Drives the army pages of a campaign by tapping named buttons, then compares the texts shown, the
 * treasury and the saved records with figures worked out from the same price and level tables.
 * Tests first shape the army or the records directly, then open a page, since many buttons exist
 * only when their action is possible. One test follows a unit's purchases from these pages into a
 * battle and back, and the last walks through the pages in every language.
 */
#include "campaign/screens/army_screen.h"

#include "battle/units/unit_movement.h"
#include "campaign/screens/army_prices.h"
#include "campaign/screens/equipment_choice.h"
#include "campaign/screens/random_events.h"
#include "campaign/screens/unit_ui_campaign.h"
#include "platform/scenes.h"
#include "shell/state/assign_scene_to_load.h"
#include "shell/state/units_sprites_references.h"
#include "shell/units/unit_levels.h"
#include "support/campaign_fixture.h"

namespace velmora {
namespace {

using enum UnitType;

class ArmyScreenTest : public CampaignTest {
protected:
    void SetUp() override { startNew(); }

    // Returns the first unit of the type in roster order. The army must hold one, because the
    // search result is used as it is.
    static UnitPtr unitOf(UnitType type) {
        const Army& army = ui().roster->units();
        return *std::find_if(army.begin(), army.end(), [=](const UnitPtr& unit) { return unit->unitType == type; });
    }
    // Finds the card by the unit it refers to, not by type, since several units may share a type.
    // The army list has to be on screen already.
    void select(const UnitPtr& unit) {
        for (UnitUI_Campaign* card : UnitUI_Campaign::cardsOf(*game.find("UI_DisplayArmy")))
            if (card->referenceUnit == unit) game.tap(static_cast<Node&>(card->object()));
    }
    // Gives back a reference, so a test can set the skill by assigning to the call.
    static float& modifier(ArmySkill skill) { return record<ArmySkills>().armySkillsModifiers[skill]; }
};

TEST_F(ArmyScreenTest, RearmingCostsEquipmentAndExperienceAndSkipsElephants) {
    const UnitPtr foot = unitOf(LI), horse = unitOf(LC), elephants = unitOf(EL);
    // At 600 of 1000, each unit has lost 0.4 of its strength, which is the first factor in the
    // prices below. The second, 0.8, is 2 - 1.2 from the repairs skill.
    foot->soldiers = horse->soldiers = elephants->soldiers = 600;
    foot->exp = horse->exp = 200;
    modifier(ArmySkill::WoundedRecovery) = 1.1f;
    modifier(ArmySkill::EquipmentRepairs) = 1.2f;
    const int footPrice = roundHalfEven(templateOf(LI).equipment_hireLocal * 0.4f * 0.8f);
    const int horsePrice = roundHalfEven(templateOf(LC).equipment_hireLocal * 0.4f * 0.8f);
    treasury().equipment = 1000;

    game.tap("ClickOn_ArmyStats");
    select(elephants);
    // Elephants are short of soldiers too, yet they get no button for it.
    EXPECT_FALSE(game.find("ClickOn_HealUnit"));
    select(foot);
    EXPECT_FALSE(game.find("ClickOn_Upgrade"));
    game.tap("ClickOn_HealUnit");
    EXPECT_EQ(game.textOf("AS_SoldiersNumber"), "1000/1000");
    // The 400 replaced soldiers cost 400 experience, so 200 falls to -200: experience may go below
    // zero.
    EXPECT_EQ(foot->exp, -200);
    EXPECT_FALSE(game.find("ClickOn_Upgrade"));

    game.tap("ClickOn_ViewArmyInfo");
    game.tap("ClickOn_HealArmy");
    // The foot is full again, so this tap pays for the horse alone. It loses 360 experience, 400
    // less a tenth, and 200 falls to -160.
    EXPECT_EQ(horse->exp, -160);
    EXPECT_EQ(treasury().equipment, 1000 - footPrice - horsePrice);
    // Seven full units of 1000 and the elephants' 600. The button then goes although the elephants
    // are still short, because nothing is left that can be rearmed.
    EXPECT_EQ(game.textOf("AS_ArmyInfo_TotalSoldiers"), "7600");
    EXPECT_FALSE(game.find("ClickOn_HealArmy"));
}

TEST_F(ArmyScreenTest, AnExactPurseBuysAnUpgradeButNoRearming) {
    const UnitPtr horse = unitOf(LC), general = unitOf(HQ);
    general->soldiers = 0;
    // The purse is the price of refilling the general from zero, with any fraction cut off.
    // Holding no more than the price is not enough for either heal button.
    treasury().equipment = int(rearmPrice(*general));
    game.tap("ClickOn_ArmyStats");
    EXPECT_FALSE(game.canTap("ClickOn_HealArmy"));
    select(general);
    EXPECT_FALSE(game.canTap("ClickOn_HealUnit"));
    EXPECT_FALSE(game.find("ClickOn_Disband"));

    // An upgrade follows the other rule: a purse equal to its price is accepted and ends at zero.
    treasury().equipment = int(templateOf(LC).equipment_upgrade);
    select(horse);
    game.tap("ClickOn_Upgrade");
    EXPECT_EQ(game.textOf("AS_UnitName"), "Heavy Cavalry");
    // The upgraded unit takes the standard equipment of its new type for its own faction, rather
    // than keeping what it carried.
    EXPECT_EQ(horse->equipment, defaultEquipment(EquipmentIssue::Standard, HC, horse->unitFaction));
    EXPECT_EQ(treasury().equipment, 0);
}

TEST_F(ArmyScreenTest, DisbandingAsksFirstAndLowersTheUpkeep) {
    const UnitPtr horse = unitOf(HC);
    // The fraction shows that the statistics round to the nearest soldier: 734.6 counts as 735.
    horse->soldiers = 734.6f;
    treasury().CalculateResourcesBalance();
    // The balance is worked out first, so that goldExpense is up to date. The absolute value makes
    // the later comparison hold whichever sign the expense carries.
    const int upkeep = std::abs(treasury().goldExpense);
    game.tap("ClickOn_ArmyStats");
    select(horse);
    game.tap("ClickOn_Disband");
    // Refusing must leave the unit in place, or the second request would have nothing to act on.
    // One unit is gone in the end, 7 of 8.
    game.tap("ClickOn_RejectDisband");
    game.tap("ClickOn_Disband");
    game.tap("ClickOn_AcceptDisband");
    EXPECT_EQ(game.textOf("AS_ArmyInfo_CapacityNumber"), "7 / 15");
    EXPECT_EQ(record<CampaignStatistics>().troopsDisbanded, 735);
    EXPECT_LT(std::abs(treasury().goldExpense), upkeep);
    // The horse was the one unit short of soldiers, so without it there is nothing to heal.
    EXPECT_FALSE(game.find("ClickOn_HealArmy"));
}

TEST_F(ArmyScreenTest, TheGeneralAlwaysLeadsTheColumn) {
    game.tap("ClickOn_ArmyStats");
    game.tap("ClickOn_OpenMarchingFormationScreen");
    // The first two taps are at the limits and change nothing: place 1 may not pass the general at
    // 0, and place 6 is the last. The next two swap places 6 and 5, then 1 and 2.
    game.tap("ClickOn_MoveUpUnitMarchForm:1");
    game.tap("ClickOn_MoveDownUnitMarchForm:6");
    game.tap("ClickOn_MoveUpUnitMarchForm:6");
    game.tap("ClickOn_MoveDownUnitMarchForm:1");
    EXPECT_EQ(campaign().unitsOrder, (MarchOrder{HQ, HI, LI, LC, HC, EL, S}));
    game.tap("ClickOn_ArmyStats");
    EXPECT_TRUE(game.find("UI_DisplayArmy")) << "only the page closes";
}

TEST_F(ArmyScreenTest, NobodyHoldsTwoPostsAndAReplacedOfficerIsOfferedAgain) {
    game.tap("ClickOn_ArmyStats");
    game.tap("ClickOn_OpenOfficersScreen");
    const auto& pictures = record<UnitsSpritesReferences>();
    EXPECT_EQ(static_cast<Image*>(game.find("image_OfficerAffectedUnits:5"))->sprite,
              pictures.unitsSprites[UnitType::S][0]);
    EXPECT_EQ(static_cast<Image*>(game.find("image_OfficerAffectedUnitsBackground:4"))->color, pictures.playerColor);
    game.tap("ClickOn_OpenOfficersList:0");
    game.tap("ClickOn_SelectNewOfficer:9");
    // Governing a region counts as a post too, so officer 3 must vanish from the list along with
    // officer 9, who already holds this one.
    regions().assignedGeneral[Region::Gaul] = 3;
    game.tap("ClickOn_OpenOfficersList:0");
    EXPECT_FALSE(game.find("ClickOn_SelectNewOfficer:9"));
    EXPECT_FALSE(game.find("ClickOn_SelectNewOfficer:3"));
    // Choosing officer 10 sets officer 9 free, which is what lets the next list offer him again.
    // The modifier then shows that his new post has taken effect.
    game.tap("ClickOn_SelectNewOfficer:10");
    game.tap("ClickOn_OpenOfficersList:2");
    game.tap("ClickOn_SelectNewOfficer:9");
    EXPECT_EQ(campaign().officerMods[OfficerPost::Skirmishers][OfficerModifier::Attack], 0.5f);
}

TEST_F(ArmyScreenTest, EachTypeIsOfferedItsOwnUnlockedItems) {
    using Slot = EquipmentSlot;
    auto& unlocked = record<ArmySkills>().unlockedEquipment;
    // With everything unlocked, the type of unit is the only limit left on what is offered.
    for (std::vector<bool>& slot : unlocked) slot.assign(slot.size(), true);
    const std::vector<int> blades{0, 2, 3, 4, 5}, shields{0, 1, 2, 3, 4}, light{0, 1, 2}, heavy{3, 4, 5};
    // Rows follow the codes of UnitType and columns those of EquipmentSlot, so a new code in
    // either needs its place here. Items must be listed in ascending order, because the vectors
    // are compared element by element.
    const EnumArray<UnitType, EnumArray<Slot, std::vector<int>>> offered{{
        {{blades, shields, {0, 3}, light}},
        {{{0, 2, 3, 4, 5, 6}, shields, {0, 3}, heavy}},
        {{blades, {0, 2}, {0, 3}, light}},
        {{blades, {0, 2}, {0, 3}, heavy}},
        {{{1}, {0, 2}, {1, 2, 3}, light}},
        {{blades, {0, 2}, {0, 3}, heavy}},
        {{{5}, {}, {0, 3}, light}},
    }};
    for (UnitType type : offered.codes())
        for (Slot slot : unlocked.codes())
            EXPECT_EQ(availableItems(type, slot), offered[type][slot]) << toInt(type) << " " << toInt(slot);
    // Both limits apply together: S may use ranged items 1, 2 and 3, and locking 2 leaves 1 and 3.
    unlocked[Slot::Ranged][2] = false;
    EXPECT_EQ(availableItems(S, Slot::Ranged), (std::vector{1, 3}));

    // Weapon 6 and a ranged item exclude each other. Taking ranged item 3 turns the weapon from 6
    // to 0, and taking weapon 6 again puts the ranged slot back to 0. The other two slots stay as
    // they were.
    Equipment choice{6, 1, 0, 5};
    takeItem(choice, Slot::Ranged, 3);
    EXPECT_EQ(choice, (Equipment{0, 1, 3, 5}));
    takeItem(choice, Slot::Weapon, 6);
    EXPECT_EQ(choice, (Equipment{6, 1, 0, 5}));

    // The attack gain is written as a plain number and the other two as percentages. Zero is left
    // out, and so is 1e-8, which stands for the residue of float arithmetic.
    EXPECT_EQ(GetEquipmentStringInfo({0.5f, -0.05f, 1e-8f, 0, -0.1f}),
              "Attack <color=green>+0.5</color>, Defense <color=red>-5%</color>, Hard terrain <color=red>-10%</color>");
}

TEST_F(ArmyScreenTest, ATapOnTheMapDropsTheEquipmentChoiceAndThenTheUnit) {
    const UnitPtr foot = unitOf(LI);
    const Equipment carried = foot->equipment;
    game.tap("ClickOn_ArmyStats");
    select(foot);
    game.tap("ClickOn_EquipUnit");
    game.tap("ClickOn_ChangeEquip:3");
    game.tap("ClickOn_NewEquip:0");
    // Mirrors the treasury panel's centre through the middle of the canvas, to reach open map
    // opposite it. With a middle of (960, 540) and a panel at (200, 1000) the tap lands on (1720,
    // 80).
    const Vec2 onMap = ui().canvas->screenRect().centre() * 2.0f - game.find("treasury")->screenRect().centre();
    game.tapScreen(onMap);
    // The new item was picked but never accepted, so the first tap outside discards it and keeps
    // the unit open. The second closes the unit.
    EXPECT_EQ(foot->equipment, carried);
    EXPECT_TRUE(game.find("AS_UnitName"));
    game.tapScreen(onMap);
    EXPECT_TRUE(game.find("UI_AS_ArmyInfo"));
}

TEST_F(ArmyScreenTest, WhatIsBoughtReachesTheBattleAndElationEndsWithIt) {
    const UnitPtr foot = unitOf(LI);
    // The name is what identifies this unit later, among the objects that the battle scene
    // creates.
    const std::string name = foot->unitUniqueName;
    const float plainAttack = foot->attack, plainDefence = foot->defense, plainMorale = foot->morale;
    // Bound before the level is raised, so the two entries stay the old level and the next one.
    // The unit must not be at the top level.
    const UnitLevel &recruit = kUnitLevels[foot->lvl], &veteran = kUnitLevels[foot->lvl + 1];
    foot->AdvanceLevelByREM();
    const EquipmentModifiers oldWeapon = GetEquipmentModifiers(EquipmentSlot::Weapon, toInt(foot->weapon()));
    const EquipmentModifiers newWeapon = GetEquipmentModifiers(EquipmentSlot::Weapon, 0);
    // The plain figures already include the old weapon, so what counts is the difference between
    // the two, column by column.
    const auto weaponGain = [&](EquipmentModifier column) { return newWeapon[column] - oldWeapon[column]; };
    // Guards the test itself: if weapon or level made no difference to attack, the sums below
    // would prove nothing.
    ASSERT_NE(weaponGain(EquipmentModifier::Attack), 0);
    ASSERT_GT(veteran.attackExpMod, recruit.attackExpMod);
    // Three points pay for the three skills accepted below, 7, 9 and 12. The event must be raised
    // before the taps that open and accept it.
    record<ArmySkills>().aSkills_points = 3;
    ui().randomEvents->raise(RandomEvent::PlunderersDelight);
    for (const char* step :
         {"LeftScreenButton:3", "REM_Accept", "REM_Accept", "ArmySkills", "OpenSkillsInfoScreen:7", "AcceptArmySkill",
          "ExitSkillsInfoScreen", "OpenSkillsInfoScreen:9", "AcceptArmySkill", "ExitSkillsInfoScreen",
          "OpenSkillsInfoScreen:12", "AcceptArmySkill", "ExitSkillsInfoScreen", "ExitArmySkills", "ArmyStats",
          "OpenOfficersScreen", "OpenOfficersList:0", "SelectNewOfficer:16", "ReturnFromAS"})
        game.tap(std::string("ClickOn_") + step);
    select(foot);
    for (const char* step : {"EquipUnit", "ChangeEquip:0", "NewEquip:0", "AcceptNewEquip", "ReturnFromAS"})
        game.tap(std::string("ClickOn_") + step);

    march();
    // Marching may already lead to a battle. If it did not, capturing the region starts one.
    if (!campaign().inBattle) game.tap("ClickOn_CaptureRegion_QM");
    awaitBattle();
    loadScene(toInt(SceneIndex::Battle));
    game.until("ClickOn_StartBattle");
    game.wait(1);
    const auto fielded = findAll<UnitMovement>();
    const auto same = std::find_if(fielded.begin(), fielded.end(),
                                   [&](const auto& unit) { return unit->unitReference->unitUniqueName == name; });
    // The iterator is dereferenced below, so the test must stop if the unit did not reach the
    // field.
    ASSERT_NE(same, fielded.end());
    game.tap("ClickOn_StartBattle");
    game.wait(2);
    game.tapWorld((*same)->position());
    ASSERT_EQ(game.textOf("text_BA_UnitUniqueName"), name);

    // Each figure reads "present/full".
    const auto full = [&](const char* figure) {
        const std::string text = game.textOf(figure);
        return std::stof(text.substr(text.find('/') + 1));
    };
    constexpr float kOfficerAttack = 0.5f, kLootSharing = 1.02f, kElation = 1.1f;
    // Bonuses to attack are added up. The tolerance allows for a figure shown with one decimal,
    // which can be off by 0.05.
    EXPECT_NEAR(full("text_BA_AttackX"),
                plainAttack + weaponGain(EquipmentModifier::Attack) + veteran.attackExpMod - recruit.attackExpMod +
                    kOfficerAttack,
                0.051f);
    EXPECT_NEAR(full("text_BA_DefenseX"),
                plainDefence + weaponGain(EquipmentModifier::Defence) + veteran.defenseExpMod - recruit.defenseExpMod,
                0.051f);
    // Morale takes the level's gain first and is then multiplied, by 1.02 * 1.1 = 1.122 in all, so
    // 50 would become 56.1. The tolerance fits a figure shown as a whole number.
    EXPECT_NEAR(full("text_BA_MoraleX"),
                (plainMorale + veteran.moraleExpMod - recruit.moraleExpMod) * kLootSharing * kElation, 0.51f);

    returnVictorious();
    EXPECT_FALSE(campaign().isArmyElated);
}

TEST_F(ArmyScreenTest, EveryPageFitsAFullArmyInEveryLanguageOnEveryScreen) {
    modifier(ArmySkill::ArmyCapacity) = 30;
    for (std::vector<bool>& slot : record<ArmySkills>().unlockedEquipment) slot.assign(slot.size(), true);
    // Adds units until 29 stand in an army with room for 30, which leaves one place free.
    while (ui().roster->units().size() < 29)
        ui().roster->enlist(HI, "Nova Velmora", 200000)->DefaultUnitEquipment(Faction::Velmora);
    unitOf(HQ)->soldiers = 300;
    campaign().senateSupport = 100;
    campaign()._RFTconvoy = RFTconvoy{2};
    record<ArmySkills>().aSkills_points = 1;

    for (int language = 0; language < kLanguageCount; ++language) {
        setInterfaceLanguage(Language(language));
        // The order matters: a step needs the button that the steps before it brought on screen.
        // The last one closes the skills page, so that the next language can begin again at the
        // army page.
        for (const char* step : {"_ArmyStats",
                                 "UnitUI_Camp:1",
                                 "UnitUI_Camp:1#2",
                                 "UnitUI_Camp:1#9",
                                 "_EquipUnit",
                                 "_ChangeEquip:0",
                                 "_NewEquip:5",
                                 "_ExitEquipUnit",
                                 "_Disband",
                                 "_RejectDisband",
                                 "_ViewArmyInfo",
                                 "_OpenMarchingFormationScreen",
                                 "_ReturnFromAS",
                                 "_OpenOfficersScreen",
                                 "_OpenOfficersList:1",
                                 "_ExitOfficersList",
                                 "_Recruitment",
                                 "_LocalRecruitment",
                                 "UnitUI_Camp:4#2",
                                 "_ReturnFromLocalRecruit",
                                 "_MercRecruitment",
                                 "UnitUI_Camp:2",
                                 "_RegionsList",
                                 "_GeneralsListScreen",
                                 "_ExitGeneralsListScreen",
                                 "_Logistics",
                                 "_Senate",
                                 "_AskSupplies",
                                 "_AskEquipment",
                                 "_ArmySkills",
                                 "_OpenSkillsInfoScreen:21",
                                 "_ExitSkillsInfoScreen",
                                 "_ExitArmySkills"}) {
            // Names the step and the language in a failure message, which the audit by itself
            // could not tell apart.
            SCOPED_TRACE(testing::Message() << step << " in language " << language);
            game.tap(std::string("ClickOn") + step);
            auditEveryScreen();
        }
    }
}

}  // namespace
}  // namespace velmora
