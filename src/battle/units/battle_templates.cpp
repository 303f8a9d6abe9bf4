/*
 * Assembles the battlefield's objects from components. A builder creates a root object, hangs
 * pictures and effects on it and, for units and camps, stores references to them in the object's
 * script, which can then show or hide them. What appears later, such as the selection marker, the
 * white flag or camp damage, is built at once and left inactive. A unit's side comes from its
 * record and a camp's from the team passed in.
 */
#include "battle/units/battle_templates.h"

#include "battle/maps/battle_layers.h"
#include "battle/maps/siege_pictures.h"
#include "battle/units/battle_effects.h"
#include "battle/units/camp_manager.h"
#include "battle/units/tower_shoter.h"
#include "battle/units/unit_movement.h"
#include "platform/random.h"
#include "platform/renderers.h"
#include "shell/units/unit_pictures.h"

namespace velmora {
namespace {

constexpr float kUnitDamping = 10;
/// The base fills only part of a counter's square; at this size its corners barely overlap a neighbour's.
constexpr Vec2 kCounterSize{1.04f, 1.04f};
constexpr Color kSelectionColor = Color::hex(0xffe27a);
/// Behind the general and on either side of him, in his own space.
constexpr std::array<Vec2, kCompanionSlots> kEscortPoints{{{0, -1.6f}, {-1.6f, 0}, {1.6f, 0}}};

constexpr float kCampRadius = 1.3f;
/// Towers face the attackers, who come from below.
constexpr float kTowerAngle = 180;

/// Keeps a flag upright however its bearer turns.
class FlagBattleRotation : public Behaviour {
protected:
    // Runs every frame because the flag is a child and would otherwise turn with its bearer.
    void onLateUpdate() override { object().setRotation(0); }
};

SpriteRenderer& addFlag(Object& unit, std::string name, Sprite picture, Vec2 size, Vec2 pivot) {
    SpriteRenderer& flag = addSprite(unit, std::move(name), std::move(picture), size, BattleOrder::Flags);
    flag.pivot = pivot;
    flag.object().add<FlagBattleRotation>();
    return flag;
}

void addCounter(UnitMovement& unit) {
    Object& object = unit.object();
    const Sprite base = basePicture(unit.unitType);
    unit.whiteFlag = addFlag(object, "WhiteFlag", Sprite("effects/white_flag"), {1, 1}, {0.27f, 0.05f}).object();
    unit.whiteFlag->setActive(false);

    unit.sprRendShadow = addSprite(object, "Shadow", base, kCounterSize * 1.15f, BattleOrder::UnitShadow);
    // At 1.28 times the counter size the marker is about 1.33 wide against the base's 1.04, so it
    // shows as a rim of about 0.15 on each side. Its order puts it just over the shadow.
    auto& marker = addSprite(object, "Selection", base, kCounterSize * 1.28f, BattleOrder::UnitShadow + 1);
    marker.color = kSelectionColor;
    // A child of the marker, so one setActive on selectionSprite shows or hides both.
    addSprite(marker.object(), "Frame", Sprite("command/selected"), kCounterSize * 1.16f, BattleOrder::Orders);
    unit.selectionSprite = marker.object();
    unit.selectionSprite->setActive(false);

    unit.sprRendBackground = addSprite(object, "Base", base, kCounterSize, BattleOrder::Unit);
    unit.sprRend =
        unit.sprRendBackground->object().createChild("Soldiers").add<CounterFace>(kCounterSize, BattleOrder::Unit);
}

void addUnitEffects(UnitMovement& unit) {
    Object& object = unit.object();
    unit.smokePartFront = addContactDust(object, {0, 1});
    unit.smokePartBack = addContactDust(object, {0, -1});
    unit.smokePartLeft = addContactDust(object, {-1, 0});
    unit.smokePartRight = addContactDust(object, {1, 0});
    unit.smokeAtMove = addChargeDust(object);
    unit.speedPart = addChargeStreaks(object);
    unit.campRaidPart = addRaidSparks(object);
}

SpriteRenderer& addPicture(Object& object, const StructurePicture& picture, int order) {
    return addSprite(object, "Picture", Sprite(picture.sprite), picture.size, order);
}

// Adds no collider; the callers follow with a trigger of their own shape.
Object& makeArea(std::string name, const char* tag, Vec2 position, float angle) {
    Object& area = createObject(std::move(name), position, angle);
    area.tag = tag;
    area.layer = PhysicsLayer::Terrain;
    return area;
}

}  // namespace

UnitMovement& makeBattleUnit(UnitPtr unit, Vec2 position, float angle) {
    Object& object = createObject("BattleUnit", position, angle);
    object.tag = unit->playerTeam ? BattleTag::Player : BattleTag::Enemy;
    object.layer = unit->playerTeam ? PhysicsLayer::PlayerUnits : PhysicsLayer::EnemyUnits;
    // Children inherit this scale, so the sizes and offsets of the counter, the dust and the
    // escort points are all given before scaling.
    object.setLocalScale(kUnitScale);

    auto& movement = object.add<UnitMovement>();
    movement.unitTemplate = unit->unitTemplate;
    movement.unitType = unit->unitTemplate->unitType;
    movement.playerUnit = unit->playerTeam;
    movement.health = unit->soldiers;
    // The record is moved away here, so `unit` is empty from now on and every read of it must come
    // before. The stats are assigned next because they are taken from unitReference, and the
    // collider then reads its radius from the script.
    movement.unitReference = std::move(unit);
    movement.AssignUnitsStatsFromReference();

    movement.coll = object.add<Collider>(movement.defaultCollRadius);
    movement.rb = object.add<Body>();
    movement.rb->linearDamping = kUnitDamping;
    addCounter(movement);
    addUnitEffects(movement);
    // Only the player's general gets escort points, one for each companion slot. As his children
    // they move and turn with him.
    if (movement.playerUnit && movement.unitType == UnitType::HQ)
        for (int slot = 0; slot < kCompanionSlots; ++slot)
            movement.companionTransf[slot] = object.createChild("EscortPoint", kEscortPoints[slot]);
    return movement;
}

SpriteRenderer& bannerPref(Object& general, Sprite banner) {
    return addFlag(general, "Banner", std::move(banner), {0.69f, 0.92f}, {0.5f, -0.25f});
}

CampManager& _campPrefab(CampStyle style, MapPoint site, int team) {
    Object& object = createObject("Camp", site.position(), site.angle);
    auto& camp = object.add<CampManager>();
    camp.mySprRend = addPicture(object, kCampPictures[toInt(style)], BattleOrder::Camp);
    camp.myColl = object.add<Collider>(kCampRadius).asTrigger();

    // The fires below hang under these inactive objects and stay hidden until setLevel activates
    // them. It shows a level together with those before it, so the fires add up: one at Damaged,
    // three at BadlyDamaged, four at Destroyed.
    for (Ref<Object>& effect : camp._destructionEffects) {
        effect = object.createChild("Damage");
        effect->setActive(false);
    }
    addFire(*camp._destructionEffects[0], {0.45f, 0.3f}, 0.35f);
    addFire(*camp._destructionEffects[1], {-0.5f, 0.35f}, 0.45f);
    addFire(*camp._destructionEffects[1], {0.2f, -0.55f}, 0.4f);
    addFire(*camp._destructionEffects[2], {-0.2f, -0.1f}, 0.7f);
    addPicture(*camp._destructionEffects[1], kCampScorchPicture, BattleOrder::Camp + 1).color.a = 0.5f;
    addPicture(*camp._destructionEffects[2], kCampScorchPicture, BattleOrder::Camp + 1);

    // Works out the defenders' posts from the camp's present position and angle, so a camp moved
    // afterwards would leave its posts behind.
    camp.ReceiveStartInfo(team);
    return camp;
}

Object& towerPrefab(Vec2 position) {
    Object& tower = createObject("Tower", position, kTowerAngle);
    SpriteRenderer& picture = addPicture(tower, kTowerPicture, BattleOrder::Tower);
    // The tower itself is turned to kTowerAngle for its facing; the picture is a child and is set
    // upright again.
    picture.object().setRotation(0);
    tower.add<TowerShoter>(picture);
    return tower;
}

Object& _gatesPref(GateStyle style, MapPoint site) {
    Object& gate = makeArea("Gate", BattleTag::Gate, site.position(), site.angle);
    addPicture(gate, kGatePictures[toInt(style)], BattleOrder::Gate);
    gate.add<Collider>(Rect::around({}, kGatePassageSize)).asTrigger();
    return gate;
}

Object& destroyableAreaPref(Vec2 position) {
    Object& house = makeArea("House", BattleTag::Destroyable, position, 0);
    addPicture(house, kHousePicture, BattleOrder::House);
    house.add<Collider>(kHouseRadius).asTrigger();
    return house;
}

void burnDown(Collider& house) {
    const Vec2 position = house.object().position();
    addPicture(createObject("BurntHouse", position), kBurntHousePicture, BattleOrder::House);
    destructionPref(position);
    // Disabling the collider ends contact at once, whenever destroy takes effect. The caller
    // should not use `house` after this call.
    house.setEnabled(false);
    house.object().destroy();
}

// Places only a picture, with no collider, tag or script.
void ladder(Vec2 position, float angle) {
    addPicture(createObject("Ladder", position, angle), kLadderPicture, BattleOrder::Ladder);
}

}  // namespace velmora
