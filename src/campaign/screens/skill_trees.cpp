/*
 * Draws the skills as three trees of buttons joined by lines, laid out from one table of places.
 * build makes the nodes once and keeps references to them, and paint then recolours them from the
 * skill record as often as needed, so build has to come first. Positions come from cornerOf for
 * buttons and lines alike, which keeps them aligned when a place changes. SkillEmblem also works
 * on its own, for any skill passed to show.
 */
#include "campaign/screens/skill_trees.h"

#include "texts/tables/text_manager.h"

namespace velmora {

namespace {

enum class Tree { Logistics, Troops, Command, Count };

constexpr EnumArray<Tree, Localized> kTreeNames{TextManager::text_LO_Title,
                                                Localized{"Troops", "Tropas", "Troupes", "Tropas", "Truppe"},
                                                Localized{"Command", "Mando", "Commandement", "Comando", "Comando"}};

/// Where a skill stands, in columns and rows of its tree.
struct Place {
    ArmySkill skill;
    Tree tree;
    // Fractions are allowed, so that a skill can stand midway between two others in the next row.
    float column;
    int row;
    const char* sign;
};

using enum ArmySkill;

constexpr Place kPlaces[]{
    {SupplyLines, Tree::Logistics, 2, 0, "old-wagon"},
    {ArmyMaintenance, Tree::Logistics, 0.5f, 1, "wheat"},
    {BattleLoot, Tree::Logistics, 0, 2, "open-treasure-chest"},
    {ArmyCapacity, Tree::Logistics, 1, 2, "barracks-tent"},
    {SilentShadows, Tree::Logistics, 2, 1, "cloaked-figure-on-horseback"},
    {TacticalEspionage, Tree::Logistics, 2, 2, "semi-closed-eye"},
    {SenateFavors, Tree::Logistics, 3, 1, "greek-temple"},
    {FutureOfVelmora, Tree::Logistics, 3, 2, "scroll-quill"},
    {HeroesOfVelmora, Tree::Logistics, 3, 3, "laurel-crown"},

    {TroopsExperience, Tree::Troops, 1.5f, 0, "spartan"},
    {Raiders, Tree::Troops, 0, 1, "torch"},
    {LootSharing, Tree::Troops, 0, 2, "two-coins"},
    {TroopsUpgrades, Tree::Troops, 1, 1, "armor-upgrade"},
    {TroopsTraining, Tree::Troops, 1, 2, "target-dummy"},
    {Armorsmith, Tree::Troops, 1, 3, "abdominal-armor"},
    {Swordsmith, Tree::Troops, 0.5f, 4, "sword-smithing"},
    {Arrowsmith, Tree::Troops, 1.5f, 4, "quiver"},
    {EquipmentRepairs, Tree::Troops, 2.5f, 1, "anvil-impact"},
    {WoundedRecovery, Tree::Troops, 2, 2, "arm-bandage"},
    {FieldMedics, Tree::Troops, 3, 2, "herbs-bundle"},
    {SecondChance, Tree::Troops, 2.5f, 3, "tattered-banner"},

    {LoyalProtectorate, Tree::Command, 1.5f, 0, "crested-helmet"},
    {ArmoredGuardians, Tree::Command, 0.25f, 1, "round-shield"},
    {BladeMastery, Tree::Command, 0.25f, 2, "gladius"},
    {FollowerRegiment, Tree::Command, 1.5f, 1, "cavalry"},
    {FieldCouriers, Tree::Command, 2.75f, 1, "tied-scroll"},
    {SwiftMounts, Tree::Command, 2.75f, 2, "horse-head"},
};
// Catches a skill that was added without a place, but not one listed twice instead of another.
// Each must appear exactly once, because placeOf dereferences its search result without checking
// for the end.
static_assert(std::size(kPlaces) == toInt(ArmySkill::Count));

constexpr int kColumns = 4;
const Vec2 kButtonSize{228, 262};
// Leaves 5 between columns and 38 between rows beyond the button's size; the lines run through the
// gap between rows.
const Vec2 kPitch{233, 300};
constexpr float kLineWidth = 6;

constexpr Color kLocked{0.35f, 0.35f, 0.35f, 1};
constexpr Color kAvailable{1, 1, 0.65f, 1};
constexpr Color kComplete = kWhite;
constexpr Color kUnlit = Color::hex(0x54452f);

const Place& placeOf(ArmySkill skill) {
    return *std::find_if(std::begin(kPlaces), std::end(kPlaces), [=](const Place& at) { return at.skill == skill; });
}

// Column 2.75 in row 2 gives the corner 640.75, 600.
Vec2 cornerOf(ArmySkill skill) {
    const Place& place = placeOf(skill);
    return Vec2{place.column, place.row} * kPitch;
}

// The margins serve as the position, measured from the tree's top left corner. The node's own type
// is returned so that calls can be chained.
template <class Kind>
Kind& placed(Kind& node, Vec2 corner, Vec2 size) {
    return node.at(anchor::kTopLeft).margin(corner.x, corner.y, 0, 0).size(size.x, size.y);
}

int levelOf(ArmySkill skill) {
    return record<ArmySkills>().armySkillsLevels[skill];
}

}  // namespace

Box& SkillEmblem::build(float size) {
    coin = image(Sprite("skills/coin"));
    sign = image().size(size * 0.62f).at(anchor::kCenter);
    // Stays empty until show, as the number of pips depends on the skill.
    pips = row().gap(4).height(22);
    return column(stack(*coin, *sign).size(size), *pips).gap(2).items(Align::Center);
}

void SkillEmblem::show(ArmySkill skill) const {
    const bool isComplete = record<ArmySkills>().armySkillMaximumLevel[skill];
    // Locked is tested first, then complete; what remains can still rise.
    coin->color = levelOf(skill) == kSkillLocked ? kLocked : isComplete ? kComplete : kAvailable;
    sign->color = levelOf(skill) == kSkillLocked ? theme::kText.withAlpha(0.55f) : theme::kInk;
    sign->sprite = Sprite(std::string("icons/") + placeOf(skill).sign);
    // The same emblem may show another skill with another maximum, so the pips are made anew each
    // time. Without this they would pile up with every repaint.
    pips->destroyChildren();
    // A skill at level 2 of 3 gets two gold pips and an unlit one.
    for (int level = 1; level <= maximumLevelOf(skill); ++level)
        pips->append(image(Sprite("skills/pip")).size(22).tint(level <= levelOf(skill) ? theme::kGold : kUnlit));
}

// Meant to run once for an object, as lines_ only grows.
Scroll& SkillTrees::build(const std::function<Action(ArmySkill)>& actionFor) {
    Scroll& page = scroll();
    EnumArray<Tree, Ref<Box>> trees;
    for (Tree tree : trees.codes()) {
        // Three pitches and one button, 3 * 233 + 228 = 927, which is just where a button in
        // column 3 ends.
        trees[tree] = stack().width(kPitch.x * (kColumns - 1) + kButtonSize.x).at(anchor::kCenter);
        page.append(well(heading(kTreeNames[tree]).fontSize(38), *trees[tree]).padding(8, 20));
    }
    // All lines go into the trees before the first button. A line is put in the child's tree but
    // starts at the parent's place, so it meets its parent only if both stand in the same tree.
    for (const Place& place : kPlaces)
        for (ArmySkill parent : prerequisitesOf(place.skill)) connect(*trees[place.tree], parent, place.skill);
    for (const Place& place : kPlaces) {
        const ArmySkill skill = place.skill;
        names_[skill] = label(TextManager::text_aSkillsName[skill]).fontSize(theme::kSmallSize).centered().grow();
        Buttons_ArmySkills[skill] =
            card(actionFor(skill)).padding(0, 10, 0, 4).gap(0).with(emblems_[skill].build(92), *names_[skill]);
        trees[place.tree]->append(placed(*Buttons_ArmySkills[skill], cornerOf(skill), kButtonSize));
    }
    return page;
}

// Down from the parent, across, and down to the child.
void SkillTrees::connect(Box& tree, ArmySkill parent, ArmySkill child) {
    // From column 2, row 0 to column 0.5, row 1, the line leaves the button's lower edge at 580,
    // 262, turns at height 281, crosses to 230.5 and ends at the child's upper edge at 300.
    const Vec2 from = cornerOf(parent) + Vec2{kButtonSize.x / 2, kButtonSize.y};
    const Vec2 to = cornerOf(child) + Vec2{kButtonSize.x / 2, 0};
    const float halfway = (from.y + to.y) / 2;
    const Vec2 bends[]{from, {from.x, halfway}, {to.x, halfway}, to};
    for (std::size_t i = 1; i < std::size(bends); ++i) {
        // Growing by half the width turns a segment without thickness into a bar 6 wide, and makes
        // neighbouring bars overlap at the bends. If the child is straight below, the middle
        // segment shrinks to a small square inside the line.
        const Rect stroke = Rect::between(bends[i - 1], bends[i]).grown(kLineWidth / 2);
        lines_.push_back({parent, placed(stack(), stroke.min, stroke.size())});
        tree.append(*lines_.back().node);
    }
}

// Reads the record each time and keeps no copy, so it has to be called again after any change of
// level.
void SkillTrees::paint() const {
    for (ArmySkill skill : emblems_.codes()) {
        emblems_[skill].show(skill);
        names_[skill]->alpha = levelOf(skill) == kSkillLocked ? 0.65f : 1;
        Buttons_ArmySkills[skill]->selected = record<ArmySkills>().armySkillMaximumLevel[skill];
    }
    // A line lights up as soon as its parent has a level, whether or not the child has been
    // learned.
    for (const Line& line : lines_) line.node->backgroundColor = levelOf(line.from) > 0 ? theme::kGold : kUnlit;
}

}  // namespace velmora
