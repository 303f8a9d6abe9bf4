#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

namespace velmora {

/// The stored value of a code.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int toInt(Enum code) {
    return static_cast<int>(code);
}

/// An array that is indexed by a code, or by the code's number: `equipment[EquipmentSlot::Shield]`.
/// Its size may be left out for a code whose last value is `Count`.
template <class Enum, class T, std::size_t Size = static_cast<std::size_t>(Enum::Count)>
struct EnumArray {
    T items[Size]{};

    constexpr T& operator[](Enum code) { return items[toInt(code)]; }
    constexpr const T& operator[](Enum code) const { return items[toInt(code)]; }
    constexpr T& operator[](std::size_t index) { return items[index]; }
    constexpr const T& operator[](std::size_t index) const { return items[index]; }

    static constexpr std::size_t size() { return Size; }
    constexpr T* begin() { return items; }
    constexpr T* end() { return items + Size; }
    constexpr const T* begin() const { return items; }
    constexpr const T* end() const { return items + Size; }
    constexpr void fill(const T& value) {
        for (T& item : items) item = value;
    }
    bool operator==(const EnumArray&) const = default;

    /// Every code that indexes the array, in order.
    static constexpr std::array<Enum, Size> codes() {
        std::array<Enum, Size> all{};
        for (std::size_t i = 0; i < Size; ++i) all[i] = static_cast<Enum>(i);
        return all;
    }
};

}  // namespace velmora
