/*
 * Keeps the look of a unit in step with its state: strength pictures, transparency, banner,
 * shield, spears and pikes. Equipment numbers from the unit reference are first turned into
 * sprites, and the pictures themselves are created later, at the moment of battle that calls for
 * them. Whatever is created then takes over the stored visibility, so it matches a unit that is
 * faded or hidden. Pikes and spears are moved by routines that run until a flag is cleared or the
 * routine is stopped, and dropWeapons ends the thrusting when the unit routs.
 */
#include "battle/maps/battle_layers.h"
#include "battle/units/battle_effects.h"
#include "battle/units/battle_templates.h"
#include "battle/units/unit_movement.h"
#include "battle/units/units_list_battle.h"
#include "platform/random.h"
#include "platform/record.h"
#include "platform/renderers.h"
#include "shell/state/local_campaign_save.h"
#include "shell/state/units_sprites_references.h"

namespace velmora {
namespace {

/// The places of UnitsReference::whatEquipmentVisual, and the two weapons that it names.
constexpr int kWeaponVisual = 0, kShieldVisual = 1, kMissileVisual = 2;
// Picture numbers start at 1 because 0 means no picture. The sprite arrays are therefore read at
// the number minus 1, so 2 gives the pikes.
constexpr int kSpearPicture = 1, kSarissaPicture = 2;
constexpr const char* kWeaponSprites[]{"effects/spears", "effects/pikes"};
constexpr const char* kShieldSprites[]{"effects/shields_hoplon", "effects/shields_gaulish", "effects/shields_scutum"};

/// The tilt of the front and of the second rank of pikes.
constexpr Vec2 kPikesRaised{-60, -64};
constexpr Vec2 kPikesLowered{0, -52};
constexpr float kPikeTurnSeconds = 2;
constexpr float kPikeAlertRadius = 4.5f;

SpriteRenderer& addArms(Object& unit, const Sprite& sprite, float height, float y, float pivotY) {
    SpriteRenderer& arms = addSprite(unit, "Arms", sprite, {1, height}, BattleOrder::Weapons, {0, y});
    arms.pivot.y = pivotY;
    return arms;
}

}  // namespace

// Any team other than kEnemyTeam gets a player colour. For the player isMarathon is tested before
// isCB, so it wins when both are set; the enemy has no marathon colour.
Color sideColorOf(int team) {
    const auto& battle = record<LocalCampaignSave>();
    const auto& colors = record<UnitsSpritesReferences>();
    if (team == kEnemyTeam) return battle.isCB ? colors.enemy_CB_Color : colors.enemyColor;
    return battle.isMarathon ? colors.marathonPlayerColor : battle.isCB ? colors.player_CB_Color : colors.playerColor;
}

// Counts the thresholds that lie above the current health, so 0 is the strongest band and the
// number grows with losses. Health equal to a threshold does not count: with thresholds of 60 and
// 30, health 30 gives band 1 and 29 gives band 2.
int UnitMovement::strengthBand() const {
    return int(std::count_if(kStrengthThresholds.begin(), kStrengthThresholds.end(),
                             [this](float threshold) { return health < threshold; }));
}

void UnitMovement::showStrength() {
    const auto& pictures = record<UnitsSpritesReferences>();
    // The template's type picks the pictures, not the unit's own unitType field. The dismounted
    // figure is drawn as LI whatever the template says, but with the same band.
    const UnitType trainedAs = unitTemplate->unitType;
    const int band = strengthBand();
    sprRend->show(trainedAs, band);
    sprRendShadow->sprite = sprRendBackground->sprite = pictures.background(trainedAs, band);
    if (dismountedCavSprRend) dismountedCavSprRend->show(UnitType::LI, band);
}

void UnitMovement::setVisibility(float alpha) {
    visibility = alpha;
    // Arms and flag are created later or not at all, so these pointers may be null.
    for (SpriteRenderer* picture :
         {sprRendBackground.get(), weapon.get(), weaponExtra.get(), shield.get(), flagObj.get()})
        if (picture) picture->color.a = alpha;
    // Blends the mounted picture with the dismounted one. At alpha 1 and progress 0.5 the mounted
    // picture has 0.8 and the dismounted one 0.5; at progress 1 they have 0.6 and 1.
    sprRend->color.a = alpha * (1 - 0.4f * dismountProgress_);
    if (dismountedCavSprRend) dismountedCavSprRend->color.a = alpha * dismountProgress_;
    // The rim shows only at an alpha of exactly 1, so a fade in has to end on 1 for it to come
    // back.
    sprRendShadow->color = kCounterRim.withAlpha(alpha == 1 ? kCounterRim.a : 0);
}

void UnitMovement::hideDust() {
    for (Object* dust :
         {smokePartFront.get(), smokePartBack.get(), smokePartLeft.get(), smokePartRight.get(), campRaidPart.get()})
        dust->setActive(false);
}

void UnitMovement::raiseBanner() {
    flagObj = bannerPref(object(), record<UnitsListBattle>().bannerOf(myTeam));
    // Passes the stored value in again so that the new flag gets the current alpha.
    setVisibility(visibility);
}

// Weapon numbers may go up to 2 and shield numbers up to 3, the sizes of the sprite arrays.
void UnitMovement::SetCorrectWeaponVisual() {
    const auto& kinds = unitReference->whatEquipmentVisual;
    canWeapon = kinds[kWeaponVisual] > 0;
    canShield = kinds[kShieldVisual] > 0;
    if (canWeapon) weaponPref = Sprite(kWeaponSprites[kinds[kWeaponVisual] - 1]);
    if (canShield) shieldPref = Sprite(kShieldSprites[kinds[kShieldVisual] - 1]);
    // Numbers 0 and 1 both give index 0, so the index never turns negative; 3 gives 2.
    myProjIndex = std::max(kinds[kMissileVisual] - 1, 0);
}

void UnitMovement::InstantiateEquipmentVisual(EquipmentMoment atWhatMoment) {
    if (isRouting() || isGone) return;
    const auto& kinds = unitReference->whatEquipmentVisual;
    if (atWhatMoment == EquipmentMoment::BattleStart && kinds[kWeaponVisual] == kSarissaPicture && !hasWeapon) {
        InstantiateSarissas();
    } else if (atWhatMoment == EquipmentMoment::Hit && canShield) {
        // The shield is created on the first hit only. Later hits switch the same picture on again
        // after lowerShield has switched it off.
        if (!hasShield) shield = addArms(object(), shieldPref, 0.2f, 0.5f, 0.8f);
        hasShield = isShieldAnimation = true;
        shield->setEnabled(true);
    } else if (atWhatMoment == EquipmentMoment::EnemyInFront && kinds[kWeaponVisual] == kSpearPicture && !hasWeapon) {
        weapon = addArms(object(), weaponPref, 0.5f, 0.35f, 0.4f);
        hasWeapon = true;
        AnimateEquipmentVisual();
    }
    setVisibility(visibility);
}

void UnitMovement::InstantiateSarissas() {
    weapon = addArms(object(), weaponPref, 0.95f, 0, -0.3f);
    weaponExtra = addArms(object(), weaponPref, 0.95f, -0.35f, -1);
    weapon->tilt = kPikesRaised.x;
    weaponExtra->tilt = kPikesRaised.y;
    hasWeapon = true;
    isSarissaDown = false;
    coll->setOffset({0, 0.18f});
    // The default is changed together with the current speed, so going back to the default keeps
    // the pike unit's turning rate.
    rotationSpeed = defaultRotSpeed = record<LocalCampaignSave>().battleType == BattleType::Normal ? 20 : 40;
    turnPikes(true);
}

void UnitMovement::turnPikes(bool prepareToFight) {
    // A turn still in progress is stopped first, or two routines would write the same tilts.
    // PreparePhalanx uses both ranks without a check, so both must exist.
    phalanxCoroutine.stop();
    if (weapon && weaponExtra) phalanxCoroutine = startRoutine(PreparePhalanx(prepareToFight));
}

Routine UnitMovement::PreparePhalanx(bool prepareToFight) {
    if (prepareToFight) {
        const auto seesEnemy = [this] { return overlapCircle(position(), kPikeAlertRadius, enemyLayer) != nullptr; };
        const float reaction = cosmeticRng().range(2.0f, 3.0f);
        // An enemy already in range skips the loop and the pikes come down at once. Otherwise the
        // unit looks again after each reaction time, and the delay also passes once after the look
        // that finds the enemy.
        for (bool alerted = seesEnemy(); !alerted;) {
            alerted = seesEnemy();
            co_await seconds(reaction);
        }
    } else {
        // Cleared before the pikes rise but set only after they are fully lowered, so a
        // half-finished turn from the raised position does not count as down.
        isSarissaDown = false;
    }

    // Starting from the current tilt lets a turn that was cut short go on without a jump.
    const Vec2 from{weapon->tilt, weaponExtra->tilt};
    for (float elapsed = 0; elapsed < kPikeTurnSeconds;) {
        co_await nextFrame();
        elapsed += deltaTime();
        // Halfway from raised to lowered, after 1 second, the ranks stand at -30 and -58. The
        // clamp makes the last frame land exactly on the goal even when it overshoots 2 seconds.
        const Vec2 tilt = lerpClamped(from, prepareToFight ? kPikesLowered : kPikesRaised, elapsed / kPikeTurnSeconds);
        weapon->tilt = tilt.x;
        weaponExtra->tilt = tilt.y;
    }
    isSarissaDown = prepareToFight;
}

void UnitMovement::AnimateEquipmentVisual() {
    // The isWeaponAnimation test keeps a repeated call from restarting a thrust that is still
    // running.
    if (isRouting() || isRage || isWeaponAnimation || !battleStart) return;
    weaponCombatCoroutine.stop();
    if (unitReference->weapon() == WeaponItem::Sarissa && weaponExtra)
        weaponCombatCoroutine = startRoutine(PhalanxCombatAnimation());
    else if (unitReference->weapon() == WeaponItem::Spear)
        weaponCombatCoroutine = startRoutine(SpearAnimation());
}

Routine UnitMovement::PhalanxCombatAnimation() {
    co_await thrustWeapon({0.02f, -0.03f, 0.6f, 0.25f, cosmeticRng().range(0.4f, 0.7f)});
    // The thrust can end anywhere in its stroke, so the front pikes are put back to their resting
    // place.
    weapon->object().setLocalPosition({});
}

Routine UnitMovement::SpearAnimation() {
    co_await thrustWeapon({0.6f, 0.35f, 0.75f, 0.4f, cosmeticRng().range(0.1f, 1.0f)});
    weapon->setEnabled(false);
}

// Moves the weapon to and fro until isWeaponAnimation is cleared elsewhere. The flag is read only
// between waits, so the loop may outlast the clearing by one pause.
Routine UnitMovement::thrustWeapon(Thrust thrust) {
    constexpr float kFirstThrustSpeed = 0.5f;
    isWeaponAnimation = true;
    weapon->setEnabled(true);
    Object& arms = weapon->object();
    for (float speed = kFirstThrustSpeed; isWeaponAnimation;) {
        const float y = arms.localPosition().y + speed * deltaTime();
        arms.setLocalPosition({0, y});
        // The sign of the speed is the direction: moving out it turns back beyond front, moving
        // back it turns out again below back.
        if (speed > 0 ? y > thrust.front : y < thrust.back) {
            speed = speed > 0 ? -thrust.backSpeed : thrust.outSpeed;
            co_await seconds(thrust.pause);
        } else {
            co_await nextFrame();
        }
    }
}

void UnitMovement::lowerShield() {
    // The flag is set only once a shield exists, so testing it first protects the pointer and
    // makes repeated calls harmless.
    if (std::exchange(isShieldAnimation, false)) shield->setEnabled(false);
}

void UnitMovement::dropWeapons() {
    lowerShield();
    if (!hasWeapon) return;
    // Ends the loop in thrustWeapon, which has no other way out.
    isWeaponAnimation = false;
    weapon->setEnabled(false);
    if (weaponExtra) weaponExtra->setEnabled(false);
    if (!isPhalanx) return;
    sarissaDropPref(position(), object().rotation() + cosmeticRng().range(-90.0f, 90.0f));
    // The pikes are lost for good, not just for this battle.
    unitReference->equipment[EquipmentSlot::Weapon] = toInt(WeaponItem::Dagger);
    isPhalanx = isSarissaDown = false;
}

}  // namespace velmora
