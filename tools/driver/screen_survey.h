#pragma once

// What is on the screen, as a player would see it.

#include <string>
#include <vector>

#include "platform/ui/label.h"
#include "platform/ui/pointer_router.h"

namespace velmora {

/// In drawing order. What is merely covered or scrolled away counts as visible.
std::vector<Node*> visibleNodes();
/// Of several that match, one that can be tapped.
Node* findVisible(const std::string& target);
std::string textIn(const Node& node);

bool isControl(const Node& node);
Button* enclosingButton(Node* node);
void scrollTo(const Node& node);
/// "disabled", "covered by ..." and the like, or nothing.
std::string obstacleToTapping(Node& node);
/// The enabled controls that a finger can reach, if need be by scrolling.
std::vector<Node*> reachableControls();

/// The screens the game is made for: phones of two shapes, a tablet, and landscape on a desktop and on a phone.
inline constexpr Vec2 kAuditedScreens[] = {{1080, 1920}, {1080, 2400}, {1170, 2532},
                                           {1536, 2048}, {1920, 1080}, {2400, 1080}};

std::vector<std::string> auditScreen();

}  // namespace velmora
