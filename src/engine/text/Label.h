#pragma once

#include "engine/ui/Widget.h"

namespace engine {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// UTF-8 text, rasterised at the size it has on the screen. All measures are in the label's own points.
///
/// The content size is the text's own, or the area's on each axis where the area is not 0.
class Label : public Widget {
public:
    Label();
    Label(std::string_view text, std::string_view font, float fontSize);
    ~Label() override;

    const std::string& text() const;
    void setText(std::string_view text);

    const std::string& font() const;
    void setFont(std::string_view font);
    float fontSize() const;
    void setFontSize(float size);
    void setBold(bool bold);

    /// The letters' colour. The node's own tint and opacity apply on top, to outline and shadow as well.
    void setTextColor(Color color);
    void setOutline(Color color, float width);
    void setShadow(Color color = kBlack, Vec2 offset = {2, -2});

    /// Lines wrap at the area's width, between words where they can. 0 leaves an axis free.
    Size area() const;
    void setArea(Size area);
    /// Wraps at that width, while the content size stays the text's own.
    void setMaxLineWidth(float width);
    void setAlignment(Align align, VerticalAlign verticalAlign = VerticalAlign::Top);
    /// Text that would overflow the area is drawn smaller.
    void setShrinkToFit(bool shrink);

    Size contentSize() const override;
    void setContentSize(Size size) override { setArea(size); }

protected:
    void draw(Canvas& canvas, const Transform& transform, Color tint) override;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

/// A label of a screen's layout. With touch enabled, it is an entry that the cursor can rest on.
class Text : public Label {
public:
    using Label::Label;
};

} // namespace engine
