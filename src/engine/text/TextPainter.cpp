/*
 * Draws a laid-out text as textured quads: the shadow first, then the outline, then the letters on
 * top. The quads are kept in glyph pixels at a chosen scale, and a transform takes them back to
 * the label's points. They are rebuilt when that scale changes, when the glyph cache starts a new
 * generation, or after the painter was told to forget. Colours are written into them at every
 * painting and need no rebuild.
 */
#include "engine/text/TextPainter.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr float kSmallestVisibleSize = 1;
/// Scales that differ by less than this share of themselves are the same.
constexpr float kSameScale = 1e-4f;
/// A label whose size changes between two drawings this close together is being animated.
constexpr std::uint64_t kAnimationFrames = 5;
constexpr float kAnimationSizesPerOctave = 2;

// The tolerance is relative to b, so a built scale of 0 never matches a positive one, which is how
// forgetting forces a rebuild.
bool nearlyEqual(float a, float b) {
    return std::abs(a - b) <= kSameScale * std::abs(b);
}

int toPixels(float length) {
    return static_cast<int>(std::lround(length));
}

/// Maps pixels at `scale` to the screen, moved by `offset` in the label's points. Where they are the size of
/// the screen's own pixels, they are made to coincide with them.
Transform placement(const Transform& transform, float scale, Vec2 offset, float pixelsPerPoint) {
    Transform placed = transform * Transform{1 / scale, 0, 0, 1 / scale, 0, 0};
    Vec2 origin = transform.apply(Vec2{});
    // Subtracting the origin leaves the offset turned and scaled but not moved.
    Vec2 shift = transform.apply(offset) - origin;
    if (nearlyEqual(placed.a * pixelsPerPoint, 1) && nearlyEqual(placed.d * pixelsPerPoint, 1)) {
        const auto snap = [&](Vec2 p) {
            return Vec2{std::round(p.x * pixelsPerPoint), std::round(p.y * pixelsPerPoint)} / pixelsPerPoint;
        };
        // Rounded separately, so that the shadow stays the same number of whole pixels from the
        // letters wherever the label moves.
        origin = snap(origin);
        shift = snap(shift);
    }
    placed.tx = origin.x + shift.x;
    placed.ty = origin.y + shift.y;
    return placed;
}

} // namespace

void TextPainter::draw(Canvas& canvas, const Transform& transform, const TextLayout& layout,
                       const TextInk& ink, Color tint) {
    const float screenScale = transform.magnification() * canvas.pixelsPerPoint();
    // The negation also turns away NaN, so choosing a scale starts from at least one pixel per em.
    if (layout.letters.empty() || tint.a == 0 || !(screenScale * layout.fontSize >= kSmallestVisibleSize))
        return;
    const float scale = chooseScale(screenScale, layout.fontSize);
    if (!nearlyEqual(m_builtScale, scale) || m_builtGeneration != fonts().glyphs().generation())
        build(layout, ink.outlineWidth, scale);

    if (ink.shadowOffset) {
        const Transform shifted = placement(transform, scale, *ink.shadowOffset, canvas.pixelsPerPoint());
        paint(canvas, shifted, m_outlines, ink.shadowColor * tint);
        paint(canvas, shifted, m_letters, ink.shadowColor * tint);
    }
    const Transform placed = placement(transform, scale, {}, canvas.pixelsPerPoint());
    paint(canvas, placed, m_outlines, ink.outlineColor * tint);
    paint(canvas, placed, m_letters, ink.color * tint);
}

/// The screen's own scale; but a label that is growing or shrinking makes do with a few sizes on the way.
float TextPainter::chooseScale(float screenScale, float fontSize) {
    const std::uint64_t frame = director().ticker().frame();
    const bool isAnimated = m_lastScreenScale > 0 && frame - m_lastFrame <= kAnimationFrames &&
                            !nearlyEqual(screenScale, m_lastScreenScale);
    m_lastScreenScale = screenScale;
    m_lastFrame = frame;

    // While animated, sizes round up to steps of a factor of about 1.41: 50 pixels becomes 64, and
    // the glyphs are drawn slightly reduced. Once the scale holds still, the next draw uses the
    // exact size.
    float size = screenScale * fontSize;
    if (isAnimated)
        size = std::exp2(std::ceil(std::log2(size) * kAnimationSizesPerOctave) / kAnimationSizesPerOctave);
    return std::min<float>(size, GlyphCache::kMaxGlyphSize) / fontSize;
}

void TextPainter::build(const TextLayout& layout, float outlineWidth, float scale) {
    // Trimming may discard every page, so it has to come before the first glyph is fetched; later
    // it would leave new quads pointing at textures that are gone.
    fonts().glyphs().trim();
    m_letters = runsOf(layout, scale, 0);
    // A thin outline still gets one pixel, and the widest gets 50.
    const float outline = std::clamp<float>(outlineWidth * scale, 1, GlyphCache::kMaxGlyphSize / 4.0f);
    m_outlines = outlineWidth > 0 ? runsOf(layout, scale, toPixels(outline)) : Runs{};
    m_builtScale = scale;
    // Read last, because fetching glyphs can refill an idle page and raise the number. Pages
    // fetched from in this build are marked with the current frame, so they are not idle and its
    // quads stay good.
    m_builtGeneration = fonts().glyphs().generation();
}

TextPainter::Runs TextPainter::runsOf(const TextLayout& layout, float scale, int outline) {
    const float size = layout.fontSize * scale;
    Runs runs;
    for (const auto& [letter, pen] : layout.letters) {
        const Glyph& glyph = fonts().glyphs().get({letter.face, letter.code, toPixels(size * letter.scale),
                                                   toPixels(letter.thickening * size), outline});
        if (!glyph.page)
            continue;
        // One run for each page lets all its quads go to the canvas in a single call.
        auto run = std::ranges::find(runs, glyph.page, &Run::page);
        if (run == runs.end())
            run = runs.insert(run, {glyph.page});
        // Whole-pixel corners keep the glyphs on the grid that the placement lines up with the
        // screen.
        const Vec2 corner = Vec2{std::round(pen.x * scale), std::round(pen.y * scale)} + glyph.box.origin();
        run->quads.push_back({{corner, glyph.box.size()}, glyph.source});
    }
    return runs;
}

void TextPainter::paint(Canvas& canvas, const Transform& transform, Runs& runs, Color color) {
    for (Run& run : runs) {
        // Kept quads do not pass through the cache's lookup, so without this mark their page would
        // look idle and could be refilled while still shown.
        fonts().glyphs().markDrawn(run.page);
        for (Quad& quad : run.quads)
            quad.color = color;
        canvas.drawQuads(*run.page, transform, run.quads, Blend::Normal, Filter::Smooth);
    }
}

} // namespace engine
