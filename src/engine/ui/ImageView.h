#pragma once

#include "engine/draw/Pictures.h"
#include "engine/ui/Widget.h"

namespace engine {

/// The border of a nine-slice picture, in texels.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets all(float inset) { return {inset, inset, inset, inset}; }
};

/// A picture stretched to the content size, whole or in nine slices.
class ImageView : public Widget {
public:
    ImageView() = default;
    explicit ImageView(std::string_view pictureName);

    const Picture& picture() const { return m_picture; }
    /// The content size becomes the picture's, unless one has been given.
    void setPicture(std::string_view name);
    void setContentSize(Size size) override;

    /// Keeps the border from stretching; it is drawn `borderScale` points to the texel.
    void setNineSlice(Insets insets, float borderScale = 1);

protected:
    void draw(Canvas& canvas, const Transform& transform, Color tint) override;
    void drawPicture(Canvas& canvas, const Transform& transform, Color tint, const Picture& picture,
                     const Rect& target) const;

private:
    Picture m_picture;
    Insets m_insets;
    float m_borderScale = 1;
    bool m_sizeGiven = false;
};

/// A touch-enabled image with pictures for the pressed and the disabled state. Either name may be empty.
class Button : public ImageView {
public:
    Button();
    explicit Button(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});

    void setPressedPicture(std::string_view name);
    void setDisabledPicture(std::string_view name);
    /// Swells a little under the finger.
    void setZoomOnPress(bool zoom) { m_zoomOnPress = zoom; }

protected:
    void draw(Canvas& canvas, const Transform& transform, Color tint) override;

private:
    Picture m_pressedPicture;
    Picture m_disabledPicture;
    bool m_zoomOnPress = false;
};

/// An image that fills its box from the left.
class LoadingBar : public ImageView {
public:
    using ImageView::ImageView;

    float percent() const { return m_percent; }
    /// Kept within 0 to 100.
    void setPercent(float percent);

protected:
    void draw(Canvas& canvas, const Transform& transform, Color tint) override;

private:
    float m_percent = 100;
};

} // namespace engine
