#pragma once

#include <array>
#include <string>

namespace velmora {

enum class Language { English, Spanish, French, Portuguese, Italian };
inline constexpr int kLanguageCount = 5;

/// The language that texts are read in.
Language interfaceLanguage();
/// Also rewrites every label that was given a Localized. A value that is no language changes nothing.
void setInterfaceLanguage(Language language);

/// A text in its five languages. It reads as a string in the interface language.
class Localized {
public:
    constexpr Localized(const char* english, const char* spanish, const char* french, const char* portuguese,
                        const char* italian)
        : texts_{english, spanish, french, portuguese, italian} {}

    /// A text, such as a name, that is the same in all languages.
    static constexpr Localized same(const char* text) { return {text, text, text, text, text}; }

    constexpr const char* in(Language language) const { return texts_[static_cast<std::size_t>(language)]; }
    std::string str() const { return in(interfaceLanguage()); }
    operator std::string() const { return str(); }

private:
    std::array<const char*, kLanguageCount> texts_;
};

inline std::string operator+(const Localized& left, const Localized& right) {
    return left.str() + right.str();
}
inline std::string operator+(const Localized& left, const std::string& right) {
    return left.str() + right;
}
inline std::string operator+(const std::string& left, const Localized& right) {
    return left + right.str();
}

}  // namespace velmora
