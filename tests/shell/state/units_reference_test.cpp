/*
 * Checks how a unit's stats follow from its type, experience and equipment, and from the officers
 * and skills of the player. Units are made by makeUnit and fitted out by AssignNewEquipment, which
 * reads the shared records at that moment. The later tests turn to what surrounds a unit: its
 * name, the handover after a battle, the marching order and the enemy's colour.
 */
#include "platform/record.h"
#include "shell/state/army_skills.h"
#include "shell/state/local_campaign_save.h"
#include "shell/state/units_sprites_references.h"
#include "shell/units/unit_names.h"
#include "support/game_fixture.h"

namespace velmora {
namespace {

using UnitModel = EmptySceneTest;

UnitPtr equipped(UnitType type, bool playerTeam, Equipment equipment, int exp = 0) {
    UnitPtr unit = makeUnit(type, playerTeam, exp);
    unit->AssignNewEquipment(equipment);
    return unit;
}

// A bound itself still belongs to the lower level: 700 is level 0 and 701 is level 1.
TEST_F(UnitModel, LevelsBeginJustAboveTheirBounds) {
    const std::pair<int, int> cases[]{{0, 0}, {700, 0}, {701, 1}, {10000, 3}, {180000, 7}, {180001, 8}};
    for (const auto& [exp, level] : cases) EXPECT_EQ(makeUnit(UnitType::LI, true, exp)->lvl, level) << exp;

    const UnitPtr seasoned = makeUnit(UnitType::LI, true, 7000);
    seasoned->AdvanceLevelByREM();
    // Advancing sets the least experience of the next level, one above the bound of 10000. At the
    // top level it changes nothing, as the veteran shows.
    EXPECT_EQ(seasoned->exp, 10001);
    const UnitPtr veteran = makeUnit(UnitType::LI, true, 200000);
    veteran->AdvanceLevelByREM();
    EXPECT_EQ(veteran->exp, 200000);
}

TEST_F(UnitModel, EquipmentAddsUpIntoTheStats) {
    const UnitPtr unit = makeUnit(UnitType::LI, true);
    unit->DefaultUnitEquipment(Faction::Velmora);
    const UnitTemplate& base = templateOf(UnitType::LI);
    // Several float modifiers are added up, so the sums are compared within a tolerance.
    EXPECT_NEAR(unit->attack, base.defaultDamage + 3.3f, 1e-4);
    EXPECT_NEAR(unit->runSpeed, base.maxRunSpeed - 0.01f, 1e-6);
    EXPECT_NEAR(unit->forestMod, 1, 1e-6);
    EXPECT_EQ(unit->rangeAttack, 50);
    EXPECT_EQ(unit->chargeMod, 0);

    // A value that is no faction must still leave the unit with a complete set.
    unit->DefaultUnitEquipment(static_cast<Faction>(-1));
    EXPECT_EQ(unit->equipment, (Equipment{5, 2, 3, 1}));
    // Experience alone gives no ranged attack: without a weapon for it the value stays 0, even at
    // the highest level.
    EXPECT_EQ(equipped(UnitType::HI, true, {0, 0, 0, 0}, 200000)->rangeAttack, 0);
    EXPECT_EQ(GetEquipmentModifiers(EquipmentSlot::Shield, 5), EquipmentModifiers{});
}

TEST_F(UnitModel, JavelinsDependOnWhoThrowsThem) {
    const std::tuple<UnitType, int, float> cases[]{
        {UnitType::LI, 1, 2.4f}, {UnitType::EL, 1, 2.4f}, {UnitType::HQ, 6, 2.4f}, {UnitType::S, 6, 2.6f}};
    // The javelins are the 3 in the third slot. With the same equipment, LI and EL get one volley
    // and HQ and S get six, and S also throws farther, 2.6 against 2.4.
    for (const auto& [type, volleys, range] : cases) {
        const UnitPtr unit = equipped(type, true, {5, 0, 3, 0});
        EXPECT_EQ(unit->ammo, volleys);
        EXPECT_EQ(unit->rangeAttackDistance, range);
    }
}

TEST_F(UnitModel, OfficersAndSkillsServeOnlyThePlayerAndTheGeneralHasHisOwn) {
    const Equipment gear{5, 2, 0, 1};
    // Fitted out before the records change. Stats are worked out when equipment is assigned, so
    // these two keep the plain values for comparison.
    const UnitPtr plainHorse = equipped(UnitType::HC, true, gear);
    const UnitPtr plainGeneral = equipped(UnitType::HQ, true, gear);
    record<LocalCampaignSave>().officerMods[OfficerPost::Cavalry] = {4, 0.5f, 0, 0, 0, 0, 2, 1};
    record<ArmySkills>().armySkillsModifiers[ArmySkill::Swordsmith] = 2;
    record<ArmySkills>().armySkillsModifiers[ArmySkill::BladeMastery] = 3;

    const UnitPtr horse = equipped(UnitType::HC, true, gear);
    // The officer's 4 is added first and the skill doubles the sum. Added afterwards, it would
    // give a smaller attack.
    EXPECT_FLOAT_EQ(horse->attack, (plainHorse->attack + 4) * 2);
    EXPECT_FLOAT_EQ(horse->defense, plainHorse->defense * 1.5f);
    EXPECT_FLOAT_EQ(horse->chargeMod, plainHorse->chargeMod + 2);
    // Six is Swordsmith's 2 times BladeMastery's 3. The cavalry officer adds nothing here, and
    // BladeMastery in turn did not touch the horse above.
    EXPECT_FLOAT_EQ(equipped(UnitType::HQ, true, gear)->attack, plainGeneral->attack * 6);
    const UnitPtr enemy = equipped(UnitType::HC, false, gear);
    EXPECT_EQ(enemy->attack, plainHorse->attack);
    EXPECT_EQ(enemy->chargeMod, plainHorse->chargeMod);
}

TEST_F(UnitModel, AUnitLeavesItsBattleBehindWhenItIsHandedOver) {
    const UnitPtr unit = makeUnit(UnitType::LC, true);
    unit->ChangeNameWhenDismounted();
    EXPECT_EQ(unit->unitName(), "Dismounted Light Cavalry");
    setInterfaceLanguage(Language::French);
    EXPECT_EQ(unit->unitName(), kUnitTypeNames[UnitType::LC].str() + " à pied");
    unit->soldiers = 400;
    unit->exp = 2001;
    unit->battleObtainedExp = 300;

    // The handover gives the unit its usual name again, takes the 400 survivors as its new
    // starting strength and clears the experience of the battle. The level follows from exp, and
    // 2001 makes it 2.
    const UnitPtr received = unit->handedOver();
    EXPECT_EQ(received->unitName(), kUnitTypeNames[UnitType::LC].str());
    EXPECT_EQ(received->soldiersAtBattleStart, 400);
    EXPECT_EQ(received->battleObtainedExp, 0);
    EXPECT_EQ(received->lvl, 2);
}

TEST_F(UnitModel, TheMarchOrderKeepsUnitsOfOneTypeInTurn) {
    auto& game = record<LocalCampaignSave>();
    for (UnitType type : {UnitType::LI, UnitType::EL, UnitType::HQ, UnitType::S, UnitType::LI})
        game.LCS_list_PlayerArmy.push_back(makeUnit(type, true));
    const Army was = game.LCS_list_PlayerArmy;
    game.OrderPlayerUnits();
    // LI, EL, HQ, S, LI becomes HQ, LI, LI, S, EL. The two LI are told apart by their pointers, so
    // was[0] has to stay ahead of was[4].
    EXPECT_EQ(game.LCS_list_PlayerArmy, (Army{was[2], was[0], was[4], was[3], was[1]}));
}

TEST_F(UnitModel, AnEnemyWhoWouldWearThePlayersColourTurnsGrey) {
    auto& colors = record<UnitsSpritesReferences>();
    // The player's marathon colour counts only during a marathon. The same call therefore first
    // gives Massalia its own colour and then, once isMarathon is set, the grey.
    colors.marathonPlayerColor = colors.colorPerFaction[Faction::Velmora];
    colors.SetEnemyColor(Faction::Massalia);
    EXPECT_EQ(colors.enemyColor, colors.colorPerFaction[Faction::Massalia]);
    record<LocalCampaignSave>().isMarathon = true;
    colors.SetEnemyColor(Faction::Massalia);
    EXPECT_EQ(colors.enemyColor, (Color{0.2f, 0.2f, 0.2f, 1}));
}

}  // namespace
}  // namespace velmora
