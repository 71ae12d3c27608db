/*
 * Holds its own copy of a picture and draws the picture's area as one quad stretched over the
 * content size. Setting or cropping the picture overwrites the content size.
 */
#include "engine/draw/Sprite.h"

namespace engine {

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

Sprite::Sprite(std::string_view pictureName) : Sprite(pictures().get(pictureName)) {}

Sprite::Sprite(const Picture& picture) : Sprite() {
    setPicture(picture);
}

void Sprite::setPicture(std::string_view name) {
    setPicture(pictures().get(name));
}

void Sprite::setPicture(const Picture& picture) {
    m_picture = picture;
    Node::setContentSize(picture.area.size());
}

// Both edges are clamped to the current area, so crops nest: an area at x 10, 100 wide, cropped
// from 20 for 200, becomes x 30, 80 wide.
void Sprite::crop(const Rect& part) {
    Rect& area = m_picture.area;
    const float left = std::clamp(part.x, 0.f, area.width);
    const float top = std::clamp(part.y, 0.f, area.height);
    area = {area.x + left, area.y + top, std::clamp(part.width, 0.f, area.width - left),
            std::clamp(part.height, 0.f, area.height - top)};
    Node::setContentSize(area.size());
}

void Sprite::draw(Canvas& canvas, const Transform& transform, Color tint) {
    if (!m_picture.texture)
        return;
    Rect source = m_picture.area;
    // A negative width mirrors: x 10, width 30 is read from 40 with width -30.
    if (m_flippedX)
        source = {source.right(), source.y, -source.width, source.height};
    if (m_flippedY)
        source = {source.x, source.y + source.height, source.width, -source.height};
    const Quad quad{Rect({}, contentSize()), source, tint};
    canvas.drawQuads(*m_picture.texture, transform, {&quad, 1}, m_blend,
                     m_filter ? *m_filter : m_picture.filterAt(transform));
}

} // namespace engine
