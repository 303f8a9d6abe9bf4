#pragma once

#include <array>
#include <string_view>

#include "widgets/localized.h"

namespace velmora {

/// A text that is put together from pieces while the game is compiled, in all five languages at once. One that
/// outgrows `Capacity` bytes does not compile.
template <std::size_t Capacity>
class ComposedText {
public:
    constexpr ComposedText& operator<<(const Localized& piece) {
        for (int language = 0; language < kLanguageCount; ++language) {
            for (char byte : std::string_view(piece.in(static_cast<Language>(language)))) {
                texts_[language][lengths_[language]++] = byte;
            }
            texts_[language][lengths_[language]] = '\0';
        }
        return *this;
    }

    constexpr ComposedText& operator<<(const char* piece) { return *this << Localized::same(piece); }

    /// Points into this object, which must therefore be a constant of its own.
    constexpr Localized localized() const { return {texts_[0], texts_[1], texts_[2], texts_[3], texts_[4]}; }

private:
    char texts_[kLanguageCount][Capacity]{};
    std::size_t lengths_[kLanguageCount]{};
};

}  // namespace velmora
