/*
 * Turns a key's written name into a Key: the name is put in lower case, single letters and digits
 * are computed, and the rest is looked up in a table of legends, several of which may share a key.
 */
#include "platform/key_names.h"

#include <cctype>

#include "platform/enum_array.h"

namespace velmora {

std::optional<Key> keyNamed(std::string name) {
    // Legends must be in lower case here, because the name is lowered before it is compared; one
    // with a capital would never match.
    constexpr std::pair<std::string_view, Key> kNames[]{{"left", Key::Left},
                                                        {"right", Key::Right},
                                                        {"up", Key::Up},
                                                        {"down", Key::Down},
                                                        {"space", Key::Space},
                                                        {"enter", Key::Enter},
                                                        {"return", Key::Enter},
                                                        {"escape", Key::Escape},
                                                        {"backspace", Key::Backspace},
                                                        {"back", Key::Back},
                                                        {"ac back", Key::Back},
                                                        {"shift", Key::Shift},
                                                        {"left shift", Key::Shift},
                                                        {"right shift", Key::Shift},
                                                        {"control", Key::Control},
                                                        {"left ctrl", Key::Control},
                                                        {"right ctrl", Key::Control},
                                                        {"plus", Key::Plus},
                                                        {"+", Key::Plus},
                                                        {"=", Key::Plus},
                                                        {"keypad +", Key::Plus},
                                                        {"minus", Key::Minus},
                                                        {"-", Key::Minus},
                                                        {"keypad -", Key::Minus}};

    // tolower is undefined for negative values, which a plain char can hold, hence the cast.
    for (char& letter : name) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    // This relies on A to Z standing in order in Key: "w" is 22 places after "a", so it gives
    // Key::W.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return Key(toInt(Key::A) + name[0] - 'a');
    // Digits must be consecutive in the same way: "5" gives Digit0 + 5, which is Digit5.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return Key(toInt(Key::Digit0) + name[0] - '0');
    // The whole name must match, spaces included. Signs such as "+" also arrive here, and an empty
    // or unknown name falls through to nothing.
    for (const auto& [legend, key] : kNames)
        if (legend == name) return key;
    return std::nullopt;
}

}  // namespace velmora
