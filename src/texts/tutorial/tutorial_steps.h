#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "widgets/widgets.h"

namespace velmora {

/// The values of LocalCampaignSave::tutorialStep at which something else happens than the next message.
namespace TutorialStep {
enum : int {
    NotBegun = 0,
    Opening = 1,
    IntoBattle = 3,
    Deployment = 4,
    AwaitingTheFight = 14,
    Fighting = 15,
    AwaitingVictory = 23,
    Campaign = 24,
    LessonsOver = 44,
    /// The last battle, in which the tutorial has nothing more to say.
    Finished = 101,
};
}

/// A run of messages that the player pages through.
struct TutorialLesson {
    int firstStep;
    /// The step after its last message.
    int endStep;
    int firstMessage;
};

/// The lesson whose message is shown at that step, or null.
const TutorialLesson* lessonAt(int step);

/// How a step is presented.
struct TutorialPage {
    /// The most room that the box may take.
    float height = 0;
    std::optional<Icon> icon;
    /// The object names of the control that the step speaks of, then of those that lead to it. The first that is on
    /// the screen is marked.
    std::vector<std::string_view> controls;
};

/// An empty page for a step that shows nothing.
const TutorialPage& pageAt(int step);

}  // namespace velmora
