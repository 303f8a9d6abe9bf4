#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/enum_array.h"
#include "platform/sprite.h"
#include "shell/units/equipment.h"
#include "shell/units/unit_data.h"
#include "shell/units/unit_template.h"

namespace velmora {

using OfficerModifiers = EnumArray<OfficerModifier, float>;
/// The row of a post that nobody holds.
constexpr OfficerModifiers kNoOfficerMods{0, 0, 0, 0, 0, 0, 0, 1};

struct UnitsReference;
using UnitPtr = std::shared_ptr<UnitsReference>;
using Army = std::vector<UnitPtr>;

/// One unit of any army: what it is, and the stats that follow from its level, equipment, officer and the army's
/// skills. It belongs to no scene, so an army can be handed from the campaign to a battle and back.
struct UnitsReference {
    /// A unit at full strength with bare equipment, its stats ready.
    UnitsReference(UnitType type, bool isPlayer, int experience = 0);

    // What the unit is. After changing `exp`, call CheckLVL.
    const UnitTemplate* unitTemplate;
    UnitType unitType = UnitType::LI;
    bool playerTeam = false;
    Faction unitFaction = Faction::Velmora;
    float soldiers = 0;
    int exp = 0;
    /// Change it through AssignNewEquipment.
    Equipment equipment{};
    /// The numeral, type word and place from which AssignUniqueName builds the name.
    std::string nameNumber, nameType, nameRegion;
    std::string unitUniqueName;

    // Its part in the current battle.
    /// Enters the battle from the side instead of being deployed.
    bool isFlanking = false;
    float soldiersAtBattleStart = 0;
    int battleObtainedExp = 0;
    /// The marathon army's entry that this unit was made from.
    std::shared_ptr<UnitData> myData;

    // Derived from the level.
    int lvl = 0;
    float attackExpMod = 0, defenseExpMod = 0, moraleExpMod = 0;
    /// The morale cost of enemies at the left, at the right and behind.
    std::array<float, 3> _moraleModEnemyCount{};
    int expGrowth = 0;
    float minMoraleDmg = 0;
    float retreatingUnitsDist = 0;

    // Derived from the equipment.
    EquipmentModifiers equipModTotal{};
    /// Weapon (0 blade, 1 spear, 2 sarissa), shield (0 small or none, 1 hoplon, 2 Gaulish, 3 scutum), ranged item.
    std::array<int, 3> whatEquipmentVisual{};
    int ammo = 0;
    float rangeAttackDistance = 0;
    float rangeParticleInterval = 0;

    // The resulting stats.
    OfficerModifiers officersMods = kNoOfficerMods;
    float attack = 0, defense = 0, morale = 0;
    float runSpeed = 0;
    float rangeAttack = 0;
    float forestMod = 0, waterMod = 0;
    float chargeMod = 0;

    // The template's prices and upkeep.
    float gold_hireMerc = 0, equipment_hireLocal = 0, equipment_upgrade = 0;
    float gold_time = 0, supplies_time = 0;

    /// The unit as the next scene receives it: the same men and gear, remounted, with no battle begun.
    UnitPtr handedOver() const;

    /// The type's name in the current language.
    std::string unitName() const;
    Sprite unitSprite() const;
    /// The soldiers' picture for the unit's strength; none once it is destroyed.
    Sprite GetSpriteByHealth() const;
    /// From 0 at 750 soldiers or more to 3 below 250.
    int strengthStage() const;

    WeaponItem weapon() const { return static_cast<WeaponItem>(equipment[EquipmentSlot::Weapon]); }
    ShieldItem shield() const { return static_cast<ShieldItem>(equipment[EquipmentSlot::Shield]); }
    RangedItem ranged() const { return static_cast<RangedItem>(equipment[EquipmentSlot::Ranged]); }

    void CheckLVL();
    /// Recomputes the stats; call it after a change of officers or skills.
    void GetUnitCorrectStats();
    void AssignNewEquipment(Equipment newEquip);
    void DefaultUnitEquipment(Faction whatFaction);
    void Marathon_DefaultUnitEquipment(Faction whatFaction);
    void Marathon_DefaultEquipment_Boss(Faction whatFaction);
    /// Raises the unit to the start of its next level.
    void AdvanceLevelByREM();
    void ReduceHealthByREM();
    /// Takes on the type of a newly set `unitTemplate`, with its faction's equipment for it.
    void CallMeWhenUpgradingUnit();
    /// Set `nameNumber` and `nameRegion` first.
    void AssignUniqueName();
    void ChangeNameWhenDismounted() { isDismounted = true; }

private:
    void takeTemplateValues();
    void issueEquipment(EquipmentIssue issue, Faction faction);
    void assignRangedValues();
    void AssignOfficerMods();
    void GetEquipmentTotalModifiers();
    void GetCorrectEquipmentVisual();

    bool isDismounted = false;
};

inline UnitPtr makeUnit(UnitType type, bool playerTeam, int exp = 0) {
    return std::make_shared<UnitsReference>(type, playerTeam, exp);
}

}  // namespace velmora
