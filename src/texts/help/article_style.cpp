/*
 * Sets off an article's heading in large, bold, colored rich-text tags and gives the short term
 * before a colon on later lines the same color and weight, taking the text apart one line at a
 * time.
 */
#include "texts/help/article_style.h"

#include <fmt/format.h>

namespace velmora {
namespace {

/// In bytes. A colon further in belongs to a sentence.
constexpr std::size_t kLongestTerm = 28;

std::string rubric(std::string_view words) {
    return fmt::format("<b><color=#7a2a22>{}</color></b>", words);
}

std::string styledLine(std::string_view line) {
    const std::size_t colon = line.find(':');
    // A line without a colon also leaves here, since npos is above any limit.
    if (colon > kLongestTerm) return std::string(line);
    return rubric(line.substr(0, colon + 1)).append(line.substr(colon + 1));
}

std::string_view takeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The last line has no '\n' to skip, so the cut is capped at what is left.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

}  // namespace

std::string styledArticle(std::string_view article) {
    std::string styled = fmt::format("<size=130%>{}</size>", rubric(takeLine(article)));
    // Gives "RESOURCES\nGold" the same blank line under its heading as "TIME\n\nTime".
    if (!article.starts_with('\n')) styled += '\n';
    while (!article.empty()) styled += '\n' + styledLine(takeLine(article));
    return styled;
}

}  // namespace velmora
