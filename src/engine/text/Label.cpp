/*
 * Setters write into a private state, and those that affect the letters' places or glyphs also
 * drop the cached layout and the painter's quads. The next call for the content size or for
 * drawing lays the text out again, so a run of setters costs one layout. Colours and the shadow
 * skip this step, because the painter takes them afresh at each draw.
 */
#include "engine/text/Label.h"

#include "engine/text/TextPainter.h"

namespace engine {

struct Label::State {
    /// Many labels are given the same text every frame; that keeps their layout.
    void change(auto& property, const auto& value) {
        if (property == value)
            return;
        property = value;
        cachedLayout.reset();
        // The painter rebuilds its quads on a new scale or glyph generation, not on a new layout,
        // so without this it would go on showing the old text.
        painter.forget();
    }

    // The reference holds until the next change that resets the cache.
    const TextLayout& layout() {
        if (!cachedLayout)
            cachedLayout = layOut(text, style);
        return *cachedLayout;
    }

    std::string text;
    TextStyle style;
    TextInk ink;
    std::optional<TextLayout> cachedLayout;
    TextPainter painter;
};

Label::Label() : m_state(std::make_unique<State>()) {}

// Delegating first makes the state exist before the setters reach through it.
Label::Label(std::string_view text, std::string_view font, float fontSize) : Label() {
    setText(text);
    setFont(font);
    setFontSize(fontSize);
}

// Defined here because the unique_ptr can delete State only where that type is complete.
Label::~Label() = default;

const std::string& Label::text() const {
    return m_state->text;
}

void Label::setText(std::string_view text) {
    m_state->change(m_state->text, text);
}

const std::string& Label::font() const {
    return m_state->style.font;
}

void Label::setFont(std::string_view font) {
    m_state->change(m_state->style.font, font);
}

float Label::fontSize() const {
    return m_state->style.fontSize;
}

void Label::setFontSize(float size) {
    m_state->change(m_state->style.fontSize, size);
}

void Label::setBold(bool bold) {
    m_state->change(m_state->style.bold, bold);
}

void Label::setTextColor(Color color) {
    m_state->ink.color = color;
}

void Label::setOutline(Color color, float width) {
    m_state->ink.outlineColor = color;
    // The width is rasterised into the outline's glyphs, so they must be fetched anew, while the
    // colour merely tints white ones.
    m_state->change(m_state->ink.outlineWidth, width);
}

void Label::setShadow(Color color, Vec2 offset) {
    m_state->ink.shadowColor = color;
    m_state->ink.shadowOffset = offset;
}

Size Label::area() const {
    return m_state->style.area;
}

void Label::setArea(Size area) {
    m_state->change(m_state->style.area, area);
}

void Label::setMaxLineWidth(float width) {
    m_state->change(m_state->style.maxLineWidth, width);
}

void Label::setAlignment(Align align, VerticalAlign verticalAlign) {
    m_state->change(m_state->style.align, align);
    m_state->change(m_state->style.verticalAlign, verticalAlign);
}

void Label::setShrinkToFit(bool shrink) {
    m_state->change(m_state->style.shrinkToFit, shrink);
}

Size Label::contentSize() const {
    return m_state->layout().size;
}

void Label::draw(Canvas& canvas, const Transform& transform, Color tint) {
    m_state->painter.draw(canvas, transform, m_state->layout(), m_state->ink, tint);
}

} // namespace engine
