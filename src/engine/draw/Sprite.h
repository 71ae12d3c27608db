#pragma once

#include "engine/draw/Pictures.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre and stretched to the content size.
class Sprite : public Node {
public:
    Sprite();
    /// An atlas frame or an image file.
    explicit Sprite(std::string_view pictureName);
    explicit Sprite(const Picture& picture);

    const Picture& picture() const { return m_picture; }
    /// The content size becomes the picture's.
    void setPicture(std::string_view name);
    void setPicture(const Picture& picture);
    /// Shows only a part of the current picture, measured from the picture's top left.
    void crop(const Rect& part);

    bool isFlippedX() const { return m_flippedX; }
    virtual void setFlippedX(bool flipped) { m_flippedX = flipped; }
    bool isFlippedY() const { return m_flippedY; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }

    void setBlend(Blend blend) { m_blend = blend; }
    /// Overrides the picture's own choice.
    void setFilter(Filter filter) { m_filter = filter; }

protected:
    void draw(Canvas& canvas, const Transform& transform, Color tint) override;

private:
    Picture m_picture;
    bool m_flippedX = false;
    bool m_flippedY = false;
    Blend m_blend = Blend::Normal;
    std::optional<Filter> m_filter;
};

/// A home for sprites of one atlas. The canvas draws any run of them in one call.
class SpriteBatch : public Node {};

} // namespace engine
