/*
 * Turns a sheet into drawings by working on its text rather than on a parsed XML tree. The reader
 * first replaces the icons with pictogram bodies, then cuts out the sprites, and treats what is
 * left as shared by them. Each drawing becomes a complete SVG document of shared part and own
 * body, which librsvg renders when it is painted. As tags are taken to end at the next '>',
 * attribute values must not contain that character.
 */
#include "bake/sprites/sheet.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace velmora::bake {
namespace {

constexpr int kIconPixels = 112;
// Pictogram bodies are taken to be drawn on a square of this side, so a size of 112 scales them by
// 112 / 512 = 0.21875.
constexpr double kPictogramGrid = 512;

std::string readFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The attributes of a tag. Taking one removes it, so that the rest can be passed on.
class Attributes {
public:
    // Finds name="value" pairs anywhere in the tag. Values in single quotes are not seen, and if a
    // name is repeated the last value counts.
    explicit Attributes(const std::string& tag) {
        static const std::regex pattern(R"re(([\w:-]+)="([^"]*)")re");
        for (std::sregex_iterator match(tag.begin(), tag.end(), pattern), end; match != end; ++match)
            values_[(*match)[1]] = (*match)[2];
    }

    std::string take(const std::string& name, const std::string& fallback = "") {
        auto node = values_.extract(name);
        return node ? node.mapped() : fallback;
    }

    // Each attribute brings its own leading space, so the text can follow a tag name or another
    // attribute directly, and is empty when nothing is left.
    std::string rest() const {
        std::string text;
        for (const auto& [name, value] : values_) text += fmt::format(R"( {}="{}")", name, value);
        return text;
    }

private:
    std::map<std::string, std::string> values_;
};

std::string sheetOfIcons(const std::string& list) {
    std::string sheet;
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);) {
        // A '#' starts a comment that runs to the end of the line. Without one, find gives npos
        // and substr keeps the whole line.
        std::istringstream words(line.substr(0, line.find('#')));
        for (std::string name; words >> name;)
            sheet += fmt::format(
                R"(<sprite name="{0}" width="{1}" height="{1}"><icon name="{0}" size="{1}" fill="#fff"/></sprite>)",
                name, kIconPixels);
    }
    return sheet;
}

/// Removes the declaration and the root element that let a sheet be opened in an editor.
std::string withoutRoot(std::string source) {
    if (source.starts_with("<?xml")) source.erase(0, source.find("?>") + 2);
    const auto open = source.find("<svg");
    if (open == std::string::npos) return source;
    // The closing tag goes first: it lies behind the opening one, so removing it leaves `open`
    // valid.
    source.erase(source.rfind("</svg>"));
    return source.erase(open, source.find('>', open) + 1 - open);
}

}  // namespace

// Renders onto a surface of the drawing's own size first, which cuts off whatever sticks out, so
// that it cannot spill onto neighbours in an atlas. Outside that surface the source is
// transparent, so painting it leaves the rest of the canvas as it was.
void Drawing::paint(cairo_t* canvas, int x, int y) const {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* own = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    if (!handle || !rsvg_handle_render_document(handle, own, &viewport, &error))
        throw std::runtime_error(fmt::format("sprite {}: {}", name, error->message));
    cairo_set_source_surface(canvas, surface, x, y);
    cairo_paint(canvas);
    cairo_destroy(own);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
}

std::string SheetReader::withPictograms(std::string source) {
    for (size_t at = 0; (at = source.find("<icon ", at)) != std::string::npos;) {
        // The pictograms are loaded at the first icon and kept for later sheets.
        if (pictograms_.is_null()) pictograms_ = nlohmann::json::parse(readFile(pictogramsPath_))["icons"];
        const size_t length = source.find('>', at) + 1 - at;
        Attributes attributes(source.substr(at, length));
        const std::string name = attributes.take("name");
        if (!pictograms_.contains(name)) throw std::runtime_error("no pictogram is called " + name);
        // For x="10" size="256" this gives translate(10 0) scale(0.5).
        const std::string placement =
            fmt::format("translate({} {}) scale({})", attributes.take("x", "0"), attributes.take("y", "0"),
                        std::stod(attributes.take("size", "512")) / kPictogramGrid);
        // Without its own fill the pictogram inherits the one given on the icon, which reaches the
        // outer group through rest().
        const std::string body =
            std::regex_replace(pictograms_[name]["body"].get<std::string>(), std::regex(R"( fill="currentColor")"), "");
        // Two groups are used so that a transform among the icon's other attributes does not clash
        // with the placement. The search resumes at the start of the inserted text.
        source.replace(at, length,
                       fmt::format(R"(<g{}><g transform="{}">{}</g></g>)", attributes.rest(), placement, body));
    }
    return source;
}

std::vector<Drawing> SheetReader::read(const std::string& path) {
    // Icons are expanded before the sheet is split, so they also work in the shared part.
    std::string source = withPictograms(path.ends_with(".txt") ? sheetOfIcons(readFile(path)) : readFile(path));

    const std::string closing = "</sprite>";
    std::vector<std::pair<std::string, std::string>> tagsAndBodies;
    for (size_t at = 0; (at = source.find("<sprite ", at)) != std::string::npos;) {
        const size_t body = source.find('>', at) + 1;
        const size_t end = source.find(closing, body);
        if (end == std::string::npos) throw std::runtime_error("a sprite is not closed in " + path);
        tagsAndBodies.emplace_back(source.substr(at, body - at), source.substr(body, end - body));
        // Cutting the sprite out moves the following text to `at`, where the search goes on, and
        // leaves the shared part behind in the end.
        source.erase(at, end + closing.size() - at);
    }
    const std::string shared = withoutRoot(source);

    std::vector<Drawing> drawings;
    for (const auto& [tag, body] : tagsAndBodies) {
        Attributes attributes(tag);
        Drawing& drawing = drawings.emplace_back();
        drawing.name = attributes.take("name");
        // Width and height are required, since std::stoi throws when it finds no number.
        drawing.width = std::stoi(attributes.take("width"));
        drawing.height = std::stoi(attributes.take("height"));
        drawing.slice = std::stoi(attributes.take("slice", "0"));
        drawing.opaque = attributes.take("format") == "jpg";
        // Attributes not taken above, such as a viewBox, pass to the new root. The shared part
        // comes before the body, so it is drawn beneath it.
        drawing.svg =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                        R"(width="{}" height="{}"{}>{}{}</svg>)",
                        drawing.width, drawing.height, attributes.rest(), shared, body);
    }
    return drawings;
}

}  // namespace velmora::bake
