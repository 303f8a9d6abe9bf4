/*
 * Ties a TextBlock, which measures, fits and draws the text, to the layout and drawing of Node.
 * Text comes in directly or from a source function, and both ways meet in showText(). Changes to
 * text or style go to the block and then discard the cached layout, so the next pass measures
 * afresh.
 */
#include "platform/ui/label.h"

#include <fmt/format.h>

#include "platform/drawing/rich_text.h"
#include "platform/drawing/text_block.h"

namespace velmora {

Label::Label() : block_(std::make_unique<TextBlock>()) {}

// Defined here because std::unique_ptr needs the complete TextBlock to destroy it.
Label::~Label() = default;

void Label::setText(std::string text) {
    // Without this, the next refreshLabels() would replace the fixed text.
    source_ = nullptr;
    showText(std::move(text));
}

void Label::setTextSource(std::function<std::string()> source) {
    source_ = std::move(source);
    showText(source_());
}

void Label::showText(std::string text) {
    // An unchanged text keeps the cached layout, so refreshing many labels costs little when few
    // differ.
    if (text == text_) return;
    text_ = std::move(text);
    block_->setText(text_);
    invalidateLayout();
}

Label& Label::fontSize(float canvasUnits) {
    block_->editStyle().size = canvasUnits;
    return invalidateLayout(), *this;
}

Label& Label::bold() {
    block_->editStyle().bold = true;
    return invalidateLayout(), *this;
}

Label& Label::italic() {
    block_->editStyle().italic = true;
    return invalidateLayout(), *this;
}

Label& Label::capitals() {
    block_->editStyle().capitals = true;
    return invalidateLayout(), *this;
}

Label& Label::textAlign(Align align) {
    TextBlock::Style& style = block_->editStyle();
    // Stretch counts as Start.
    style.align = align == Align::Center ? 0.5f : align == Align::End ? 1 : 0;
    // Centred lines of very different lengths look ragged on both sides.
    style.balanced = align == Align::Center;
    return invalidateLayout(), *this;
}

Label& Label::singleLine() {
    block_->editStyle().wraps = false;
    return invalidateLayout(), *this;
}

std::string Label::plainText() const {
    return withoutTags(text_);
}

std::string Label::defect() const {
    // A missing glyph is reported ahead of a cut-off text.
    if (const char32_t missing = block_->missingCharacter())
        return fmt::format("lacks the glyph U+{:04X}", unsigned(missing));
    return block_->isCutOff() ? "is cut off" : "";
}

float Label::smallestLetter() const {
    return block_->smallestLetter();
}

Node::Measure Label::measureContent(float availableWidth) {
    const Vec2 extent = block_->measure(availableWidth);
    // The least height is the full text height, so a crowded column takes room from other children
    // first.
    return {extent, extent.y};
}

void Label::arrangeContent(Rect content) {
    block_->fitInto(content.size());
    Node::arrangeContent(content);
}

void Label::drawContent(DrawList& list, const Affine& placement, float opacity) const {
    // The outline fades with the text: alphas of 0.8 and 0.5 at opacity 0.5 give 0.2.
    block_->draw(list, placement * Affine{.origin = contentBounds().min}, color.withAlpha(color.a * opacity),
                 outlineColor.withAlpha(outlineColor.a * color.a * opacity), TextBlock::Motion::Still);
    Node::drawContent(list, placement, opacity);
}

void refreshLabels() {
    for (const auto& object : sceneObjects())
        if (auto* label = dynamic_cast<Label*>(object.get()); label && label->source_)
            label->showText(label->source_());
}

}  // namespace velmora
