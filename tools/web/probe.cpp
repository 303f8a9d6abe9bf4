// Answers the browser test's questions about the running game. It only looks: the test acts by touch.

#include <emscripten.h>

#include "battle/units/unit_movement.h"
#include "battle/units/units_list_battle.h"
#include "driver/screen_survey.h"
#include "platform/camera.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/json.h"
#include "platform/record.h"

namespace velmora {
namespace {

/// As shares of the page, from its top left.
Json onPage(Vec2 screenPoint) {
    const Vec2 share = screenToPixel(screenPoint) / screenPixels();
    return {{"x", share.x}, {"y", share.y}};
}

const char* answer(const Json& value) {
    static std::string text;
    text = value.dump();
    return text.c_str();
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* locate(const char* target) {
    Node* node = findVisible(target);
    if (!node) return answer(nullptr);
    scrollTo(*node);
    Json found = onPage(node->screenRect().centre());
    found["text"] = textIn(*node);
    found["free"] = obstacleToTapping(*node).empty();
    return answer(found);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* survey() {
    const Camera& camera = *mainCamera();
    Json units = Json::array();
    for (const UnitMovement* unit : record<UnitsListBattle>().playerUnitsList)
        if (unit) units.push_back(onPage(camera.worldToScreen(unit->object().position())));
    return answer({{"zoom", camera.orthographicSize}, {"time", realTime()}, {"units", units}});
}

}  // namespace velmora
