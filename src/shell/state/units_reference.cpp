/*
 * Turns a unit's template, experience, equipment, officer and army skills into the stats it fights
 * with. Changes flow one way: experience goes through CheckLVL and gear through
 * AssignNewEquipment, and both call GetUnitCorrectStats, which builds on the cached level and
 * equipment modifiers. Those caches must therefore be current before it runs. Officers, skills and
 * the elated flag are read from the shared records at that moment, so a later change there reaches
 * a unit only when its stats are computed again.
 */
#include "shell/state/units_reference.h"

#include <optional>

#include "platform/record.h"
#include "shell/state/army_skills.h"
#include "shell/state/local_campaign_save.h"
#include "shell/state/units_sprites_references.h"
#include "shell/units/unit_levels.h"
#include "shell/units/unit_names.h"

namespace velmora {
namespace {

constexpr EnumArray<UnitType, float> kForestBase{1.05f, 1.0f, 0.85f, 0.8f, 1.1f, 0.8f, 0.8f};
constexpr EnumArray<UnitType, float> kWaterBase{0.9f, 0.85f, 0.85f, 0.8f, 0.95f, 0.8f, 1.05f};
constexpr EnumArray<UnitType, int> kNameWordOfType{0, 0, 1, 1, 2, 3, 4};
constexpr float kEventLossShare = 0.1f;
constexpr float kElatedMorale = 1.1f;

struct Missiles {
    int volleys;
    float range;
    float interval;
};

// A bow or sling fixes the numbers whatever the type; with other items the type decides, so a
// cavalry unit gets 6 volleys and other units outside S get 1. None is handled by the caller
// beforehand.
Missiles missilesOf(RangedItem item, UnitType type) {
    if (item == RangedItem::Bow) return {18, 3.6f, 7};
    if (item == RangedItem::Sling) return {26, 3.8f, 8};
    if (type == UnitType::S) return {6, 2.6f, 6};
    return {isCavalry(type) ? 6 : 1, 2.4f, 6};
}

// S is tested before isInfantry so that it gets its own post whatever that function says of it.
std::optional<OfficerPost> postOver(UnitType type) {
    if (type == UnitType::HQ) return std::nullopt;
    if (type == UnitType::S) return OfficerPost::Skirmishers;
    return isInfantry(type) ? OfficerPost::Infantry : OfficerPost::Cavalry;
}

}  // namespace

UnitsReference::UnitsReference(UnitType type, bool isPlayer, int experience)
    : unitTemplate(&templateOf(type)), playerTeam(isPlayer), exp(experience) {
    // The type must be set before the stats, which depend on it, and the equipment totals before
    // CheckLVL, which ends by computing those stats.
    takeTemplateValues();
    soldiers = soldiersAtBattleStart = unitTemplate->maxHealth;
    GetEquipmentTotalModifiers();
    CheckLVL();
}

UnitPtr UnitsReference::handedOver() const {
    auto copy = std::make_shared<UnitsReference>(*this);
    copy->isDismounted = false;
    copy->battleObtainedExp = 0;
    // A unit that comes back with 640 of 1000 soldiers starts its next battle at 640, and CheckLVL
    // then turns experience gained since into a level.
    copy->soldiersAtBattleStart = soldiers;
    copy->CheckLVL();
    return copy;
}

std::string UnitsReference::unitName() const {
    const std::string name = kUnitTypeNames[unitType].str();
    if (!isDismounted) return name;
    return interfaceLanguage() == Language::English ? kDismounted.str() + name : name + kDismounted.str();
}

Sprite UnitsReference::unitSprite() const {
    return record<UnitsSpritesReferences>().unitsSprites[unitType][0];
}

int UnitsReference::strengthStage() const {
    if (soldiers >= 750) return 0;
    if (soldiers >= 500) return 1;
    return soldiers >= 250 ? 2 : 3;
}

Sprite UnitsReference::GetSpriteByHealth() const {
    return soldiers > 0 ? record<UnitsSpritesReferences>().unitsSprites[unitType][strengthStage()] : Sprite();
}

void UnitsReference::takeTemplateValues() {
    unitType = unitTemplate->unitType;
    gold_hireMerc = unitTemplate->gold_hireMerc;
    equipment_hireLocal = unitTemplate->equipment_hireLocal;
    equipment_upgrade = unitTemplate->equipment_upgrade;
    gold_time = unitTemplate->gold_time;
    supplies_time = unitTemplate->supplies_time;
}

void UnitsReference::AssignOfficerMods() {
    const auto post = postOver(unitType);
    officersMods = playerTeam && post ? record<LocalCampaignSave>().officerMods[*post] : kNoOfficerMods;
}

void UnitsReference::CheckLVL() {
    lvl = expGrowth = levelForExperience(exp);
    const UnitLevel& level = kUnitLevels[lvl];
    attackExpMod = level.attackExpMod;
    defenseExpMod = level.defenseExpMod;
    moraleExpMod = level.moraleExpMod;
    minMoraleDmg = level.minMoraleDmg;
    retreatingUnitsDist = level.retreatingUnitsDist;
    _moraleModEnemyCount = level.moraleModEnemyCount;
    GetUnitCorrectStats();
}

void UnitsReference::GetEquipmentTotalModifiers() {
    equipModTotal = {};
    for (EquipmentSlot slot : equipment.codes()) {
        const EquipmentModifiers item = GetEquipmentModifiers(slot, equipment[slot]);
        for (EquipmentModifier column : item.codes()) equipModTotal[column] += item[column];
    }
}

// Starts from the template and the modifiers every time, never from the previous results, so
// repeated calls do not compound the skill factors.
void UnitsReference::GetUnitCorrectStats() {
    AssignOfficerMods();
    const EquipmentModifiers& gear = equipModTotal;
    const OfficerModifiers& officer = officersMods;

    attack =
        unitTemplate->defaultDamage + attackExpMod + gear[EquipmentModifier::Attack] + officer[OfficerModifier::Attack];
    defense = unitTemplate->defaultDefense + defenseExpMod + gear[EquipmentModifier::Defence];
    morale = unitTemplate->maxMorale + moraleExpMod;
    const float missiles = gear[EquipmentModifier::RangedAttack];
    // Experience and officer bonuses apply only where the gear itself has a ranged attack;
    // otherwise they would give one to units without missiles.
    rangeAttack = missiles == 0 ? 0 : missiles + attackExpMod + officer[OfficerModifier::RangedAttack];

    if (playerTeam) {
        const auto& skills = record<ArmySkills>().armySkillsModifiers;
        const bool isGeneral = unitType == UnitType::HQ;
        // Skills multiply the finished sum, bonuses included: an attack of 50 with Swordsmith at
        // 1.1 becomes 55, and for a general with BladeMastery at 1.2 it becomes 66.
        attack = attack * skills[ArmySkill::Swordsmith] * (isGeneral ? skills[ArmySkill::BladeMastery] : 1);
        // Here the officer's value is a share rather than points: 0.1 means a tenth more. The
        // general, having no officer, takes a skill factor instead.
        defense = defense * skills[ArmySkill::Armorsmith] *
                  (isGeneral ? skills[ArmySkill::ArmoredGuardians] : 1 + officer[OfficerModifier::Defence]);
        morale = morale * skills[ArmySkill::LootSharing] *
                 (isGeneral ? skills[ArmySkill::LoyalProtectorate] : 1 + officer[OfficerModifier::Morale]);
        if (record<LocalCampaignSave>().isArmyElated) morale *= kElatedMorale;
        rangeAttack *= skills[ArmySkill::Arrowsmith];
    }

    runSpeed = unitTemplate->maxRunSpeed + gear[EquipmentModifier::Speed];
    const float footing = officer[OfficerModifier::HardTerrain] + gear[EquipmentModifier::HardTerrain];
    forestMod = footing + kForestBase[unitType];
    waterMod = footing + kWaterBase[unitType];
    if (isMounted(unitType)) chargeMod = gear[EquipmentModifier::ChargeDamage] + officer[OfficerModifier::ChargeDamage];
}

void UnitsReference::AssignNewEquipment(Equipment newEquip) {
    equipment = newEquip;
    // The totals come first because the stats read them; the level is unaffected, so CheckLVL is
    // not needed.
    GetEquipmentTotalModifiers();
    GetUnitCorrectStats();
    GetCorrectEquipmentVisual();
    assignRangedValues();
}

void UnitsReference::GetCorrectEquipmentVisual() {
    constexpr EnumArray<WeaponItem, int> kWeaponVisual{0, 0, 0, 0, 0, 1, 2};
    constexpr EnumArray<ShieldItem, int> kShieldVisual{0, 1, 0, 2, 3};
    whatEquipmentVisual = {isValidCode(weapon()) ? kWeaponVisual[weapon()] : 0,
                           isValidCode(shield()) ? kShieldVisual[shield()] : 0,
                           isValidCode(ranged()) ? equipment[EquipmentSlot::Ranged] : 0};
}

void UnitsReference::assignRangedValues() {
    if (ranged() == RangedItem::None) {
        ammo = 0;
        rangeAttackDistance = 0;
    } else if (isValidCode(ranged())) {
        const Missiles missiles = missilesOf(ranged(), unitType);
        ammo = missiles.volleys;
        rangeAttackDistance = missiles.range;
        rangeParticleInterval = missiles.interval;
    }
}

void UnitsReference::issueEquipment(EquipmentIssue issue, Faction faction) {
    // Where no default exists the unit keeps its present gear, but it is assigned again, which
    // refreshes the stats and missiles for a changed type.
    AssignNewEquipment(defaultEquipment(issue, unitType, faction).value_or(equipment));
}

void UnitsReference::DefaultUnitEquipment(Faction whatFaction) {
    issueEquipment(EquipmentIssue::Standard, whatFaction);
}

void UnitsReference::Marathon_DefaultUnitEquipment(Faction whatFaction) {
    issueEquipment(EquipmentIssue::Marathon, whatFaction);
}

void UnitsReference::Marathon_DefaultEquipment_Boss(Faction whatFaction) {
    issueEquipment(EquipmentIssue::MarathonBoss, whatFaction);
}

void UnitsReference::AdvanceLevelByREM() {
    if (lvl >= kMaxUnitLevel) return;
    exp = kUnitLevels[lvl + 1].lowestExp;
    CheckLVL();
}

void UnitsReference::ReduceHealthByREM() {
    // Takes a tenth of the present men, so 1000 fall to 900 and then to 810; no stat computed here
    // depends on the number.
    soldiers -= kEventLossShare * soldiers;
}

void UnitsReference::CallMeWhenUpgradingUnit() {
    // Must come first: the default equipment is chosen by unitType, which still holds the old type
    // until now.
    takeTemplateValues();
    DefaultUnitEquipment(unitFaction);
}

void UnitsReference::AssignUniqueName() {
    const UnitType type = unitTemplate->unitType;
    const std::string word(kUnitNameType[kNameWordOfType[type]]);
    if (type == UnitType::HQ || type == UnitType::EL) {
        unitUniqueName = word;
        return;
    }
    nameType = word;
    unitUniqueName = nameNumber + " " + nameType + " " + nameRegion;
}

}  // namespace velmora
