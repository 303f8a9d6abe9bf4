/*
 * Carries a record's members to and from a JSON object. On the way out, a MemberWriter encodes the
 * values and gathers them in its object. On the way in, a MemberReader looks a name up, leaves the
 * value as it was if the name is absent, and otherwise checks kind and range before storing it.
 * Lists recurse into their elements with the same bounds. A refusal throws std::runtime_error, and
 * the members that enclose it add their names to the message.
 */
#pragma once

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/enum_array.h"
#include "platform/json.h"
#include "platform/math.h"
#include "shell/units/unit_data.h"
#include "shell/units/unit_template.h"

// A record lists its members once, as calls of the form `member(name, value, bounds)`. A MemberWriter or a
// MemberReader then walks that list.

namespace velmora {

/// The numbers that a member may hold, or each of its elements. The default leaves room to add without overflow.
struct Bounds {
    // Two values at the limit add up to 2e9, which a 32-bit int still holds.
    double low = -1e9;
    double high = 1e9;
};

constexpr Bounds kNotNegative{0};
constexpr Bounds kZeroToOne{0, 1};
constexpr Bounds kSoldiers{0, 2 * kFullStrength};

// The codes must run from 0 without a gap, with Count last: a Count of 3 allows 0 to 2 and refuses
// Count itself.
template <class Code>
constexpr Bounds boundsOf() {
    return {0, toInt(Code::Count) - 1};
}

// A std::string also has begin and size, but goes into the file as a text and not as an array of
// characters.
template <class T>
concept List = requires(T list) {
    list.begin();
    list.size();
}
&&!std::is_same_v<T, std::string>;

class MemberWriter {
public:
    template <class T>
    void operator()(const std::string& name, const T& value, Bounds = {}) {
        object[name] = encode(value);
    }
    /// An empty one is left out of the file.
    template <class T>
    void operator()(const std::string& name, const std::optional<T>& value, Bounds = {}) {
        if (value) object[name] = encode(*value);
    }

    Json object = Json::object();

private:
    template <class T>
    static Json encode(const T& value) {
        if constexpr (List<T>) {
            Json list = Json::array();
            for (const auto& element : value) list.push_back(encode(element));
            return list;
        } else {
            return value;
        }
    }
    // The z is there for the file alone: reading takes only x and y.
    static Json encode(Vec2 point) { return {{"x", point.x}, {"y", point.y}, {"z", 0.0f}}; }
    static Json encode(Color color) { return {{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}}; }
    static Json encode(UnitData unit) {
        return {{"unitType", unit.unitType}, {"health", unit.health}, {"exp", unit.exp}};
    }
};

class MemberReader {
public:
    // Keeps a reference to the object, so the Json must outlive the reader.
    explicit MemberReader(const Json& object) : object_(object) {
        require(object.is_object(), "an object was expected");
    }

    template <class T>
    void operator()(const std::string& name, T& value, Bounds bounds = {}) const {
        const auto found = object_.find(name);
        if (found == object_.end()) return;
        try {
            decode(*found, value, bounds);
        } catch (const std::runtime_error& error) {
            // Nested members build up a path, such as `list_MarathonArmy_0: health: out of range`.
            throw std::runtime_error(name + ": " + error.what());
        }
    }
    /// Stays empty when the file leaves the member out.
    template <class T>
    void operator()(const std::string& name, std::optional<T>& value, Bounds bounds = {}) const {
        if (object_.find(name) == object_.end()) return;
        T found{};
        (*this)(name, found, bounds);
        // Assigned only once the decoding has succeeded, so a refused member leaves the optional
        // as it was.
        value = found;
    }

    static void require(bool condition, const char* otherwise) {
        if (!condition) throw std::runtime_error(otherwise);
    }

private:
    template <class T>
    static void decode(const Json& json, T& value, Bounds bounds) {
        if constexpr (List<T>) {
            decodeList(json, value, bounds);
        } else if constexpr (std::is_same_v<T, std::string>) {
            require(json.is_string(), "a text was expected");
            value = json.get<std::string>();
        } else if constexpr (std::is_same_v<T, bool>) {
            require(json.is_boolean(), "true or false was expected");
            value = json.get<bool>();
        } else {
            // Enums count as whole numbers too. A whole member refuses 3.0, while a floating-point
            // one accepts 3.
            constexpr bool kIsWhole = !std::is_floating_point_v<T>;
            require(kIsWhole ? json.is_number_integer() : json.is_number(), "a number of another kind was expected");
            const auto number = json.get<double>();
            // Compared as a double before the conversion to T, so 3000000000 is refused instead of
            // wrapping in an int.
            require(number >= bounds.low && number <= bounds.high, "out of range");
            value = json.get<T>();
        }
    }

    template <class T>
    static void decodeList(const Json& json, T& list, Bounds bounds) {
        require(json.is_array(), "an array was expected");
        // A resizable list takes its length from the file. One of fixed size keeps its own, needs
        // at least that many elements and ignores the rest.
        if constexpr (requires { list.resize(0); }) list.resize(json.size());
        require(json.size() >= list.size(), "too short");
        for (std::size_t i = 0; i < list.size(); ++i) {
            // A std::vector<bool> has no bool& to decode into, so the element is decoded into a
            // local and then assigned.
            std::iter_value_t<decltype(list.begin())> element{};
            decode(json[i], element, bounds);
            list[i] = element;
        }
    }

    static void decode(const Json& json, Vec2& point, Bounds bounds) {
        const MemberReader member(json);
        member("x", point.x, bounds);
        member("y", point.y, bounds);
    }

    static void decode(const Json& json, Color& color, Bounds) {
        const MemberReader member(json);
        member("r", color.r, kZeroToOne);
        member("g", color.g, kZeroToOne);
        member("b", color.b, kZeroToOne);
        member("a", color.a, kZeroToOne);
    }

    // The caller's bounds do not apply here, as the three members have different ranges.
    static void decode(const Json& json, UnitData& unit, Bounds) {
        const MemberReader member(json);
        member("unitType", unit.unitType, boundsOf<UnitType>());
        member("health", unit.health, kSoldiers);
        member("exp", unit.exp, kNotNegative);
    }

    const Json& object_;
};

}  // namespace velmora
