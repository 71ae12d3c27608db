#pragma once

#include "engine/draw/Canvas.h"
#include "engine/text/TextLayout.h"

namespace engine {

struct TextInk {
    Color color;
    Color outlineColor;
    float outlineWidth = 0;
    Color shadowColor;
    std::optional<Vec2> shadowOffset;
};

/// Draws one label's letters, and keeps their quads from frame to frame.
class TextPainter {
public:
    /// Call it when the layout or the outline's width has changed.
    void forget() { m_builtScale = 0; }
    void draw(Canvas& canvas, const Transform& transform, const TextLayout& layout, const TextInk& ink,
              Color tint);

private:
    /// Glyphs of one page, in pixels from the label's origin.
    struct Run {
        Texture* page;
        std::vector<Quad> quads;
    };
    using Runs = std::vector<Run>;

    float chooseScale(float screenScale, float fontSize);
    void build(const TextLayout& layout, float outlineWidth, float scale);
    static Runs runsOf(const TextLayout& layout, float scale, int outline);
    static void paint(Canvas& canvas, const Transform& transform, Runs& runs, Color color);

    Runs m_letters;
    Runs m_outlines;
    /// Scales are pixels to one of the label's points.
    float m_builtScale = 0;
    int m_builtGeneration = 0;
    float m_lastScreenScale = 0;
    std::uint64_t m_lastFrame = 0;
};

} // namespace engine
