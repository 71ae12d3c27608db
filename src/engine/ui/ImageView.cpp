/*
 * Draws pictures stretched over a box as up to nine quads in one call. Each draw method picks a
 * picture and a box for drawPicture, which cuts both along their borders and pairs the strips.
 * ImageView fills its content box, Button may swap the picture or enlarge the box, and LoadingBar
 * narrows it.
 */
#include "engine/ui/ImageView.h"

#include <array>

namespace engine {
namespace {

/// Where an axis is cut. Borders that do not fit share the length.
std::array<float, 4> cuts(float start, float length, float firstBorder, float lastBorder) {
    // A length of 100 with borders 10 and 20 is cut at 0, 10, 80 and 100. A length of 15 halves
    // the borders and gives 0, 5, 5 and 15, with an empty middle.
    const float borders = firstBorder + lastBorder;
    const float squeeze = borders > 0 ? std::clamp(length / borders, 0.f, 1.f) : 0;
    return {start, start + firstBorder * squeeze, start + length - lastBorder * squeeze, start + length};
}

Picture pictureOrNone(std::string_view name) {
    return name.empty() ? Picture{} : pictures().get(name);
}

} // namespace

ImageView::ImageView(std::string_view pictureName) {
    setPicture(pictureName);
}

void ImageView::setPicture(std::string_view name) {
    m_picture = pictureOrNone(name);
    // Goes past the class's own setContentSize, which would mark the size as given and stop later
    // pictures from changing it.
    if (!m_sizeGiven)
        Node::setContentSize(m_picture.area.size());
}

void ImageView::setContentSize(Size size) {
    m_sizeGiven = true;
    Node::setContentSize(size);
}

void ImageView::setNineSlice(Insets insets, float borderScale) {
    m_insets = insets;
    m_borderScale = borderScale;
}

void ImageView::draw(Canvas& canvas, const Transform& transform, Color tint) {
    drawPicture(canvas, transform, tint, m_picture, Rect({}, contentSize()));
}

// Without insets, every slice but the middle one is empty.
void ImageView::drawPicture(Canvas& canvas, const Transform& transform, Color tint, const Picture& picture,
                            const Rect& target) const {
    if (!picture.texture)
        return;
    const auto u = cuts(picture.area.x, picture.area.width, m_insets.left, m_insets.right);
    const auto v = cuts(picture.area.y, picture.area.height, m_insets.top, m_insets.bottom);
    const auto x =
        cuts(target.x, target.width, m_insets.left * m_borderScale, m_insets.right * m_borderScale);
    const auto y =
        cuts(target.y, target.height, m_insets.bottom * m_borderScale, m_insets.top * m_borderScale);

    std::array<Quad, 9> slices;
    std::size_t count = 0;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect slice(x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]);
            // Texture rows run from the top and target rows from the bottom, so row 0 takes the
            // picture's last strip, v[2] to v[3].
            const Rect source(u[column], v[2 - row], u[column + 1] - u[column], v[3 - row] - v[2 - row]);
            if (slice.width > 0 && slice.height > 0)
                slices[count++] = {slice, source, tint};
        }
    }
    canvas.drawQuads(*picture.texture, transform, {slices.data(), count}, Blend::Normal,
                     picture.filterAt(transform * Transform{m_borderScale, 0, 0, m_borderScale}));
}

Button::Button() {
    setTouchEnabled(true);
}

Button::Button(std::string_view normal, std::string_view pressed, std::string_view disabled) : Button() {
    setPicture(normal);
    setPressedPicture(pressed);
    setDisabledPicture(disabled);
}

void Button::setPressedPicture(std::string_view name) {
    m_pressedPicture = pictureOrNone(name);
}

void Button::setDisabledPicture(std::string_view name) {
    m_disabledPicture = pictureOrNone(name);
}

void Button::draw(Canvas& canvas, const Transform& transform, Color tint) {
    constexpr float kZoom = 1.1f;
    const Picture& special = isEnabled() ? m_pressedPicture : m_disabledPicture;
    // A state without a picture of its own falls back to the normal one.
    const bool showsSpecial = special.texture && (isPressed() || !isEnabled());
    // Only the drawing grows: a 100 by 40 button covers 110 by 44 around the same centre, while
    // its content size stays.
    const float zoom = isPressed() && m_zoomOnPress ? kZoom : 1;
    drawPicture(canvas, transform, tint, showsSpecial ? special : picture(),
                Rect::around(contentSize().centre(), contentSize() * zoom));
}

void LoadingBar::setPercent(float percent) {
    // Clamping alone would let NaN through, as it fails both comparisons.
    m_percent = std::isnan(percent) ? 0 : std::clamp(percent, 0.f, 100.f);
}

void LoadingBar::draw(Canvas& canvas, const Transform& transform, Color tint) {
    // The whole picture is fitted into the filled part, not cropped: 25 percent of 200 makes it 50
    // wide. Nine-slice borders keep their width until they no longer fit.
    drawPicture(canvas, transform, tint, picture(), {0, 0, width() * m_percent / 100, height()});
}

} // namespace engine
