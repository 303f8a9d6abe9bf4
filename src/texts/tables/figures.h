#pragma once

#include <string>
#include <string_view>

#include "widgets/localized.h"

namespace velmora {

/// Hands `put` the bytes of an English figure ("0.5", "10%") as the language writes it in running text: the other
/// four languages take a decimal comma, and French puts a no-break space before the per cent sign.
template <typename Put>
constexpr void writeFigure(std::string_view english, Language language, Put&& put) {
    for (char byte : english) {
        if (byte == '%' && language == Language::French) {
            put('\xc2');
            put('\xa0');
        }
        put(byte == '.' && language != Language::English ? ',' : byte);
    }
}

inline std::string writtenFigure(std::string_view english, Language language) {
    std::string written;
    writeFigure(english, language, [&written](char byte) { written += byte; });
    return written;
}

}  // namespace velmora
