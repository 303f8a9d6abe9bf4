#pragma once

#include <functional>

#include "shell/state/army_skills.h"
#include "widgets/widgets.h"

namespace velmora {

/// A skill's coin, tinted by its state, with a pip for each of its levels.
struct SkillEmblem {
    Ref<Image> coin, sign;
    Ref<Box> pips;

    Box& build(float size);
    void show(ArmySkill skill) const;
};

/// The drawing of the three trees: a button for each skill, and lines from it to the skills that it opens.
class SkillTrees {
public:
    Scroll& build(const std::function<Action(ArmySkill)>& actionFor);
    /// Shows what is locked, open and learned.
    void paint() const;

private:
    struct Line {
        ArmySkill from;
        Ref<Box> node;
    };

    void connect(Box& tree, ArmySkill parent, ArmySkill child);

    PerSkill<Ref<Button>> Buttons_ArmySkills;
    PerSkill<SkillEmblem> emblems_;
    PerSkill<Ref<Label>> names_;
    std::vector<Line> lines_;
};

}  // namespace velmora
