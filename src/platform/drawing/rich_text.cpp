/*
 * Turns tagged UTF-8 into a flat run of characters, each carrying its full style. The parser tries
 * a tag at each opening bracket and otherwise decodes one character with the style then in force.
 * Open tags live in counters and stacks, so nested ones return to the outer style when closed.
 * Malformed input is not an error: bad bytes become the replacement character and bad tags remain
 * as text.
 */
#include "platform/drawing/rich_text.h"

#include <charconv>

namespace velmora {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr std::size_t kLongestTag = 24;
constexpr int kLargestSize = 400;

/// Softened, as are pure red and green, so that they read on leather.
constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[]{
    {"red", 0xe8604c},       {"green", 0x7fc456},  {"lime", 0xa4e060},    {"blue", 0x6fa0e8},
    {"lightblue", 0xadd8e6}, {"yellow", 0xf0d860}, {"orange", 0xf0a040},  {"purple", 0xb080e0},
    {"white", 0xffffff},     {"black", 0x000000},  {"grey", 0x989080},    {"gray", 0x989080},
    {"brown", 0xa5703a},     {"cyan", 0x70dcdc},   {"#FF0000", 0xe8604c}, {"#00FF00", 0x7fc456}};

// Needs a non-empty text and takes at least one byte, so the parser's loop moves on even through
// broken input.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xc0) return kReplacement;
    const int following = lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. For é,
    // C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
    char32_t character = lead & (0x3f >> following);
    for (int i = 0; i < following; ++i) {
        // The unexpected byte is left in place, as it may begin a character of its own.
        if (text.empty() || (text[0] & 0xc0) != 0x80) return kReplacement;
        character = character << 6 | (text[0] & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

void appendUtf8(std::string& text, char32_t character) {
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // Shifting 0xff80 leaves C0, E0 or F0 in the low byte, the marker for a lead byte with 1, 2 or
    // 3 followers.
    text += char((following > 0 ? 0xff80 >> following : 0) | character >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += char(0x80 | (character >> (6 * i) & 0x3f));
}

std::optional<std::uint32_t> parseNumber(std::string_view digits, int base) {
    std::uint32_t number = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    // The whole text must be digits: an empty one, a sign, trailing characters or overflow all
    // fail.
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) return std::nullopt;
    return number;
}

std::optional<Color> parseColor(std::string_view value) {
    // Names come first and match by exact case, so #FF0000 is softened while #ff0000 is taken
    // literally.
    for (const auto& [name, rgb] : kNamedColors)
        if (name == value) return Color::hex(rgb);
    if (!value.starts_with('#')) return std::nullopt;
    const auto number = parseNumber(value.substr(1), 16);
    if (number && value.size() == 7) return Color::hex(*number);
    // Eight digits end in opacity: #ffffff80 is white at 128/255, about half.
    if (number && value.size() == 9) return Color::hex(*number >> 8, float(*number & 255) / 255);
    return std::nullopt;
}

class TagState {
public:
    explicit TagState(float size) : sizes_{size} {}

    StyledCharacter styled(char32_t character) const {
        return {character, sizes_.back(), bold_ > 0, italic_ > 0, colors_.back()};
    }

    /// False if it is no tag.
    bool apply(std::string_view tag) {
        if (tag == "b") return ++bold_, true;
        if (tag == "i") return ++italic_, true;
        if (tag == "/b" && bold_ > 0) return --bold_, true;
        if (tag == "/i" && italic_ > 0) return --italic_, true;
        // The bottom entry of each stack is the base style and is not popped, so back() is valid
        // in styled().
        if (tag == "/size" && sizes_.size() > 1) return sizes_.pop_back(), true;
        if (tag == "/color" && colors_.size() > 1) return colors_.pop_back(), true;

        std::string_view value = tag.substr(tag.find('=') + 1);
        if (value.size() > 2 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);
        if (tag.starts_with("color=")) {
            const auto color = parseColor(value);
            if (color) colors_.push_back(color);
            return color.has_value();
        }
        if (!tag.starts_with("size=")) return false;
        const bool relative = value.ends_with('%');
        const auto number = parseNumber(value.substr(0, value.size() - (relative ? 1 : 0)), 10);
        if (!number || *number == 0 || *number > kLargestSize) return false;
        // Percentages refer to the base size, not the enclosing tag's: with a base of 40, 50% is
        // 20 at any depth.
        sizes_.push_back(float(*number) * (relative ? sizes_.front() / 100 : 1));
        return true;
    }

private:
    int bold_ = 0;
    int italic_ = 0;
    std::vector<float> sizes_;
    // An empty colour means that the text has none of its own, and the drawing side supplies one.
    std::vector<std::optional<Color>> colors_{std::nullopt};
};

}  // namespace

std::vector<StyledCharacter> parseRichText(std::string_view text, float size) {
    std::vector<StyledCharacter> characters;
    TagState state(size);
    while (!text.empty()) {
        // The closing bracket must lie within the first 24 bytes, so a stray opening bracket does
        // not start a search through a long text.
        const std::size_t end = text[0] == '<' ? text.substr(0, kLongestTag).find('>') : std::string_view::npos;
        if (end != std::string_view::npos && state.apply(text.substr(1, end - 1)))
            text.remove_prefix(end + 1);
        else
            characters.push_back(state.styled(takeCharacter(text)));
    }
    return characters;
}

std::string withoutTags(std::string_view text) {
    // The size is arbitrary here, since the styles are dropped.
    std::string plain;
    for (const StyledCharacter& styled : parseRichText(text, 1)) appendUtf8(plain, styled.character);
    return plain;
}

}  // namespace velmora
