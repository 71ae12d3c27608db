/*
 * Turns quads, triangles, clips and warps into SDL geometry in the viewport's pixels. drawFrame
 * fits the viewport to the output, lets the director draw into this canvas and flushes what is
 * queued. Shapes are built in the shared m_corners and handed to m_batches, which reaches the
 * renderer only in flush. Since queued shapes must be drawn under the state they were made in,
 * each change of clip or render target flushes first. m_software, settled in the constructor,
 * decides between straight and premultiplied colours and how corners are rounded.
 */
#include "engine/sdl/BatchCanvas.h"

#include "engine/scene/Director.h"

namespace engine::sdl {
namespace {

/// In texels: a pixel that lies exactly on a quad's edge must not sample the neighbouring atlas frame.
constexpr float kEdgeInset = 1.0f / 128;

SDL_BlendMode premultipliedModeOf(Blend blend) {
    // Adds to the target's colour and leaves its alpha alone, as the alpha factors are zero and
    // one.
    const auto light = [](SDL_BlendFactor source) {
        return SDL_ComposeCustomBlendMode(source, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                          SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    };
    switch (blend) {
    case Blend::Additive: return light(SDL_BLENDFACTOR_ONE);
    // The two differ only where the target is not opaque.
    case Blend::Lighten:
    case Blend::Glaze: return light(SDL_BLENDFACTOR_DST_COLOR);
    // The source's colour already holds its alpha, so its factor is one: half-covered white adds
    // 0.5 to half of what is there.
    default:
        return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                          SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                          SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    }
}

SDL_FPoint toPoint(Vec2 point) {
    return {point.x, point.y};
}

/// False too for corners that are not numbers.
bool reaches(const std::array<SDL_Vertex, 4>& corners, Size viewport) {
    // Each edge needs at least one corner on its inner side, so a quad wholly beyond one edge
    // fails. One that passes diagonally by a corner of the screen may still be accepted.
    const auto any = [&](auto test) { return std::ranges::any_of(corners, test, &SDL_Vertex::position); };
    return any([](SDL_FPoint p) { return p.x > 0; }) && any([](SDL_FPoint p) { return p.y > 0; }) &&
           any([&](SDL_FPoint p) { return p.x < viewport.width; }) &&
           any([&](SDL_FPoint p) { return p.y < viewport.height; });
}

/// The software renderer truncates positions, sizes and texels, which would open seams between tiles.
std::array<SDL_Vertex, 4> forSoftware(std::array<SDL_Vertex, 4> corners, Size texture) {
    for (auto& [position, color, uv] : corners) {
        position = {std::round(position.x), std::round(position.y)};
        // A coordinate meant as texel 5 may arrive as 4.999 and be cut to 4; the nudge of 1/128
        // texel lifts it over the border. The cap keeps it within the texture.
        uv = {std::min(uv.x + kEdgeInset / texture.width, 1.0f),
              std::min(uv.y + kEdgeInset / texture.height, 1.0f)};
    }
    return corners;
}

// Limits before it rounds, so that a huge coordinate cannot overflow the int. Negative ones, and
// those that are not numbers, give 0.
int toPixel(float coordinate, int limit) {
    return coordinate > 0 ? static_cast<int>(std::lround(std::min(coordinate, static_cast<float>(limit))))
                          : 0;
}

void clearToNothing(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderClear(renderer);
}

void clearTo(SDL_Renderer* renderer, Color color) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer);
}

/// Black in the viewport, and the colour around it.
void clearWithMargin(SDL_Renderer* renderer, Color margin) {
    // SDL's clear ignores the viewport and so reaches the margin, while the fill below stays
    // within the viewport.
    clearTo(renderer, {margin.r, margin.g, margin.b});
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Without blending the black replaces the margin colour whatever mode was left set.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, nullptr);
}

} // namespace

// A renderer that refuses a custom blend mode is taken to be the software one. The canvas owns the
// renderer and destroys it.
BatchCanvas::BatchCanvas(SDL_Renderer* renderer)
    : m_renderer(renderer, SDL_DestroyRenderer),
      m_software(SDL_SetRenderDrawBlendMode(renderer, premultipliedModeOf(Blend::Lighten)) != 0) {}

void BatchCanvas::drawFrame() {
    m_drawCalls = 0;
    fitTarget();
    // A clear costs next to nothing and a fill does not, so a window that has no margin is only cleared; and
    // that waits for the first draw call, for the frame may begin by filling the screen.
    if (m_viewport.x > 0 || m_viewport.y > 0)
        clearWithMargin(renderer(), director().marginColor());
    else
        m_ground = kBlack;
    director().draw(*this);
    // Also carries out the pending clear when the director has drawn nothing.
    flush();
}

void BatchCanvas::fitTarget() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer(), &width, &height);
    const Size output{width, height};
    const Rect shown = director().visibleRect();
    const Size design = shown.size();
    // The smaller scale shows the whole design and the larger leaves no bars. For 1024x768 on
    // 1920x1080 they are 1.41 and 1.875, so the smaller is used and the viewport is 1440x1080 with
    // x at 240.
    const auto [inside, covering] = std::minmax({output.width / design.width, output.height / design.height});
    // The design size is rounded to whole points, which must not leave a hairline of a bar.
    const bool differsByRounding = (covering / inside - 1) * std::min(design.width, design.height) < 1;
    // For 853x480 on 1280x720 the scales differ by 0.04 percent, under one point of 480, so the
    // larger wins and toPixel cuts the excess off.
    const float scale = differsByRounding ? covering : inside;

    m_viewport.w = toPixel(design.width * scale, width);
    m_viewport.h = toPixel(design.height * scale, height);
    m_viewport.x = (width - m_viewport.w) / 2;
    m_viewport.y = (height - m_viewport.h) / 2;
    // Design y grows upwards and pixel y downwards, hence the negative scale; the bottom of the
    // visible rectangle lands on the viewport's height.
    m_toPixels = {scale, 0, 0, -scale, -scale * shown.x, static_cast<float>(m_viewport.h) + scale * shown.y};
    m_viewportIsTarget = m_viewport.w == width && m_viewport.h == height;
    SDL_RenderSetViewport(renderer(), &m_viewport);
    m_batches.setTarget({m_viewport.w, m_viewport.h});
}

// Pixels here count from the target's corner, so the viewport's offset comes off before the
// transform is undone.
Vec2 BatchCanvas::toDesign(Vec2 pixel) const {
    return m_toPixels.inverse().apply(pixel - Vec2{m_viewport.x, m_viewport.y});
}

void BatchCanvas::drawQuads(Texture& texture, const Transform& transform, std::span<const Quad> quads,
                            Blend blend, Filter filter) {
    const Transform toPixels = m_toPixels * transform;
    const Size textureSize{texture.bitmap.width, texture.bitmap.height};
    // Below it takes the sign of the source's width and height, so that a mirrored quad, whose
    // size is negative, also shrinks towards its middle. The software renderer gets its nudge in
    // forSoftware instead.
    const float inset = filter == Filter::Nearest && !m_software ? kEdgeInset : 0;

    m_corners.clear();
    for (const auto& [target, source, color] : quads) {
        const Rect texels =
            source.inset(std::copysign(inset, source.width), std::copysign(inset, source.height));
        const auto corner = [&, tint = vertexColor(color)](Vec2 point, float u, float v) {
            return SDL_Vertex{
                toPoint(toPixels.apply(point)), tint, {u / textureSize.width, v / textureSize.height}};
        };
        // Texture rows count downwards, so the source's y goes with the target's top edge.
        const float texelsBottom = texels.y + texels.height;
        // Clockwise from the top left. Batches relies on this order to split a quad into triangles
        // and to tell whether it is upright.
        const std::array corners{corner({target.left(), target.top()}, texels.left(), texels.y),
                                 corner({target.right(), target.top()}, texels.right(), texels.y),
                                 corner({target.right(), target.bottom()}, texels.right(), texelsBottom),
                                 corner({target.left(), target.bottom()}, texels.left(), texelsBottom)};
        if (color.a != 0 && reaches(corners, {m_viewport.w, m_viewport.h}))
            addQuad(m_software ? forSoftware(corners, textureSize) : corners);
    }

    // What is off the screen is not uploaded.
    if (m_corners.empty())
        return;
    // Without a copy of the texture the quads are dropped.
    if (SDL_Texture* copy = copyOf(texture, m_renderer, filter, !m_software))
        m_batches.addQuads({copy, modeOf(blend), texture.uploaded}, m_corners,
                           samplingOf(texture, blend, filter));
}

void BatchCanvas::prepare(Texture& texture) {
    copyEarly(texture, m_renderer, !m_software);
}

/// The software renderer rounds and blends by rules of its own, so there nothing is left out.
Sampling BatchCanvas::samplingOf(const Texture& texture, Blend blend, Filter filter) const {
    if (m_software)
        return {};
    // A smooth filter mixes the two nearest texels on each axis: at 3.2 it takes texels 2 and 3,
    // which are those within half a texel of the coordinate.
    constexpr float kSmoothReach = 0.5f;
    // Only Normal can hide what lies beneath; the other modes add to it, however opaque the
    // texture.
    return {opacityOf(texture),
            {texture.bitmap.width, texture.bitmap.height},
            filter == Filter::Smooth ? kSmoothReach : 0,
            blend == Blend::Normal};
}

void BatchCanvas::fillTriangles(const Transform& transform, std::span<const Vec2> corners, Color color) {
    if (color.a == 0)
        return;
    const Transform toPixels = m_toPixels * transform;
    m_corners.clear();
    for (const Vec2 corner : corners)
        m_corners.push_back({toPoint(toPixels.apply(corner)), vertexColor(color)});
    // Nothing is queued at this point, so a second fill of the whole screen simply replaces the
    // colour of the first.
    if (clearsInstead(m_corners, color)) {
        m_ground = color;
        return;
    }
    m_batches.addTriangles({.blend = modeOf(Blend::Normal)}, m_corners);
}

/// An opaque fill of the whole screen, before anything else is drawn on it, gives the same pixels as a clear
/// to its colour, which takes the place of the frame's own.
bool BatchCanvas::clearsInstead(std::span<const SDL_Vertex> corners, Color color) const {
    // The ground is unset once something has been flushed, and from the start in a frame with
    // margins. A clear ignores the clip, so a clipped fill has to stay a fill.
    const bool isFirst = m_ground && m_batches.isEmpty() && !m_clip && !m_warping;
    // A clear also ignores the viewport, so the viewport must be the whole target.
    if (!isFirst || !m_viewportIsTarget || color.a != SDL_ALPHA_OPAQUE || corners.size() != 6)
        return false;
    // Two triangles, (a b c) and (a c d), of a rectangle that reaches past every edge of the screen.
    const auto at = [&](std::size_t i) { return corners[i].position; };
    // Exact comparison is enough: a fill whose corners differ slightly is drawn as ordinary
    // triangles.
    const auto same = [](SDL_FPoint p, SDL_FPoint q) { return p.x == q.x && p.y == q.y; };
    if (!same(at(0), at(3)) || !same(at(2), at(4)))
        return false;
    // a and c are opposite corners, and b and d the other two.
    const SDL_FPoint a = at(0);
    const SDL_FPoint c = at(2);
    const SDL_FPoint across{c.x, a.y};
    const SDL_FPoint down{a.x, c.y};
    // Either winding will do, but b and d must be different corners, and the rectangle must have
    // an area.
    const bool isRectangle =
        a.x != c.x && a.y != c.y &&
        ((same(at(1), across) && same(at(5), down)) || (same(at(1), down) && same(at(5), across)));
    if (!isRectangle)
        return false;
    const auto [left, right] = std::minmax(a.x, c.x);
    const auto [top, bottom] = std::minmax(a.y, c.y);
    return left <= 0 && top <= 0 && right >= static_cast<float>(m_viewport.w) &&
           bottom >= static_cast<float>(m_viewport.h);
}

void BatchCanvas::clip(const Rect& area, const std::function<void()>& draw) {
    const Rect box = m_toPixels.apply(area);
    // Both edges are rounded, rather than one edge and the width, so areas that share an edge meet
    // without a gap or an overlap.
    const int left = toPixel(box.x, m_viewport.w);
    const int top = toPixel(box.y, m_viewport.h);
    const SDL_Rect wanted{left, top, toPixel(box.x + box.width, m_viewport.w) - left,
                          toPixel(box.y + box.height, m_viewport.h) - top};

    const std::optional<SDL_Rect> outer = m_clip;
    SDL_Rect inner;
    // With no outer clip the box is intersected with itself, which still fails when it is empty;
    // then draw is not called at all.
    if (!SDL_IntersectRect(&wanted, outer ? &*outer : &wanted, &inner))
        return;
    setClip(inner);
    draw();
    // Draws what was queued inside under the inner clip before the outer one returns.
    setClip(outer);
}

void BatchCanvas::warp(int columns, int rows, const std::function<Vec2(Vec2)>& shift,
                       const std::function<void()>& draw) {
    // A warp within a warp, or one whose target cannot be made, draws its content unshifted.
    SDL_Texture* picture = m_warping ? nullptr : warpTarget();
    if (!picture) {
        draw();
        return;
    }

    // Earlier shapes belong to the screen and must reach it before the target changes.
    flush();
    SDL_Texture* screen = SDL_GetRenderTarget(renderer());
    SDL_SetRenderTarget(renderer(), picture);
    // The texture still holds the picture of the warp before.
    clearToNothing(renderer());
    m_warping = true;
    draw();
    // The content has to be in the picture before the target is switched back.
    flush();
    m_warping = false;
    SDL_SetRenderTarget(renderer(), screen);
    // Changing the target can change the viewport and the clip, and the mesh needs both as they
    // were.
    SDL_RenderSetViewport(renderer(), &m_viewport);
    setClip(m_clip);

    const Rect shown = director().visibleRect();
    const auto corner = [&](int column, int row) {
        const Vec2 share{static_cast<double>(column) / columns, static_cast<double>(row) / rows};
        const Vec2 point = shown.origin() + Vec2{share.x * shown.width, share.y * shown.height};
        // The corner moves but its texture coordinate does not, which is what bends the picture.
        // Rows count upwards and texels downwards: column 2 of 4 in row 0 reads at (0.5, 1).
        return SDL_Vertex{
            toPoint(m_toPixels.apply(point + shift(point))), vertexColor(kWhite), {share.x, 1 - share.y}};
    };
    m_corners.clear();
    for (int y = 0; y < rows; ++y) {
        // Row y + 1 is the upper one, so each cell starts at its top left like any other quad.
        for (int x = 0; x < columns; ++x)
            addQuad({corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y), corner(x, y)});
    }
    m_batches.addQuads({picture, modeOf(Blend::Normal)}, m_corners);
    // The next warp reuses the picture, so a mesh that reads it must not stay queued.
    flush();
}

SDL_Texture* BatchCanvas::warpTarget() {
    int width = 0;
    int height = 0;
    if (m_warpTarget)
        SDL_QueryTexture(m_warpTarget.get(), nullptr, nullptr, &width, &height);
    // Without a texture the size is 0x0, so the first use creates one, and a resized viewport
    // replaces it. The result is null if SDL cannot create it.
    if (width != m_viewport.w || height != m_viewport.h) {
        m_warpTarget.reset(SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                             m_viewport.w, m_viewport.h));
    }
    return m_warpTarget.get();
}

void BatchCanvas::addQuad(const std::array<SDL_Vertex, 4>& corners) {
    m_corners.insert(m_corners.end(), corners.begin(), corners.end());
}

void BatchCanvas::flush() {
    // The clear has to come before the first batch, and happens once a frame because the colour is
    // then forgotten.
    if (m_ground) {
        clearTo(renderer(), *m_ground);
        m_ground.reset();
    }
    m_drawCalls += m_batches.draw(renderer());
}

void BatchCanvas::setClip(std::optional<SDL_Rect> clip) {
    // Must come first, for the queued shapes were made under the old clip.
    flush();
    m_clip = clip;
    SDL_RenderSetClipRect(renderer(), clip ? &*clip : nullptr);
}

SDL_BlendMode BatchCanvas::modeOf(Blend blend) const {
    if (!m_software)
        return premultipliedModeOf(blend);
    // Lighten and Glaze become plain addition here, as they need a custom mode.
    return blend == Blend::Normal ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
}

SDL_Color BatchCanvas::vertexColor(Color color) const {
    // SDL's own blend modes multiply by alpha themselves, so the software renderer needs the
    // colour as given.
    const Color given = m_software ? color : premultiplied(color);
    return {given.r, given.g, given.b, given.a};
}

} // namespace engine::sdl
