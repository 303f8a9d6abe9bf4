/*
 * Parses JSON text and turns both malformed and too deeply nested input into an empty result.
 */
#include "platform/json.h"

namespace velmora {

std::optional<Json> parseJson(std::string_view text) {
    constexpr int kDeepest = 32;
    struct TooDeep {};
    const auto watchDepth = [](int depth, Json::parse_event_t, Json&) {
        // Returning false would only discard the value; throwing ends the parse.
        if (depth > kDeepest) throw TooDeep{};
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), watchDepth);
    } catch (const Json::exception&) {
        return std::nullopt;
    } catch (const TooDeep&) {
        return std::nullopt;
    }
}

}  // namespace velmora
