#pragma once

#include <functional>
#include <string>

#include "platform/ui/node.h"

namespace velmora {

class TextBlock;

/// Wrapped UTF-8 text, centred vertically in its node. It knows <b>, <i>, <size=40>, <size=80%> and <color=red>,
/// <color=#rrggbb> or <color=#rrggbbaa>; a broken tag shows as plain text. Where it does not fit, it shrinks a little.
class Label : public Styled<Label> {
public:
    Label();
    ~Label() override;

    Color color = kWhite;
    Color outlineColor = kTransparent;

    /// Cheap when nothing changes. Given a Localized, the label follows the language until another text is set.
    void setText(std::string text);
    template <class Text>
    requires requires(const Text& text) { text.str(); }
    void setText(const Text& text) {
        setTextSource([text] { return text.str(); });
    }
    /// Asks for the text now, and again at each refreshLabels().
    void setTextSource(std::function<std::string()> source);
    const std::string& text() const { return text_; }

    Label& fontSize(float canvasUnits);
    Label& tint(Color value) { return color = value, *this; }
    Label& outlined(Color value) { return outlineColor = value, *this; }
    Label& bold();
    Label& italic();
    /// Spaced capitals.
    Label& capitals();
    Label& textAlign(Align align);
    /// Centred, and wrapped into lines of even length.
    Label& centered() { return textAlign(Align::Center); }
    /// Never wraps.
    Label& singleLine();

    /// As it reads, without tags.
    std::string plainText() const;
    /// What is wrong with it as it is laid out, or nothing: for the developers' audit.
    std::string defect() const;
    /// In canvas units, as laid out, shrinking and tags included.
    float smallestLetter() const;

private:
    friend void refreshLabels();

    Measure measureContent(float availableWidth) override;
    void arrangeContent(Rect content) override;
    void drawContent(DrawList& list, const Affine& placement, float opacity) const override;
    void showText(std::string text);

    std::string text_;
    std::function<std::string()> source_;
    std::unique_ptr<TextBlock> block_;
};

/// Rewrites every label of the scene that has a text source.
void refreshLabels();

}  // namespace velmora
