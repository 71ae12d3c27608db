/*
 * Gathers shapes into batches of one material and draws each batch with a single
 * SDL_RenderGeometry call. A shape may join an older batch if it overlaps nothing in the batches
 * queued after it, so the visible order is kept. Before drawing, the shapes are walked from front
 * to back, and those that are transparent, off the target or under an opaque quad are marked and
 * get no indices. The first m_used entries of m_batches are in use; the others wait to be filled
 * again.
 */
#include "engine/sdl/Batches.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>

namespace engine::sdl {
namespace {

constexpr int kQuadCorners = 4;
constexpr int kTriangleCorners = 3;
constexpr std::array<int, 6> kQuadTriangles{0, 1, 2, 0, 2, 3};
/// Positions reach the rasteriser rounded to a fraction of a pixel; a pixel this close to an edge may fall
/// either side of it.
constexpr float kPixelMargin = 1.0f / 64;
/// The same for texel coordinates, which are interpolated between the corners.
constexpr float kTexelMargin = 1.0f / 256;
/// Only quads this large are worth looking under, in pixels.
constexpr float kSmallestCover = 128 * 128;
// Each shape may be tested against every cover, so this bounds the work.
constexpr std::size_t kMostCovers = 8;

// Reads the first corner unasked, so the span must not be empty.
Rect boundsOf(std::span<const SDL_Vertex> corners) {
    SDL_FPoint least = corners.front().position;
    SDL_FPoint most = least;
    for (const SDL_Vertex& corner : corners) {
        least = {std::min(least.x, corner.position.x), std::min(least.y, corner.position.y)};
        most = {std::max(most.x, corner.position.x), std::max(most.y, corner.position.y)};
    }
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

/// Far past any screen or texture, in pixels or texels; what lies further, or is no number, counts as there.
constexpr float kFarthest = 1 << 24;

int truncated(float value) {
    // Converting a float that does not fit an int, or is no number, is undefined, so such values
    // are replaced first. The limit leaves room for the callers to add or subtract one.
    return static_cast<int>(std::abs(value) < kFarthest ? value : std::copysign(kFarthest, value));
}

/// Without a call into the maths library, for this is done for every corner of every frame.
int floorOf(float value) {
    const int whole = truncated(value);
    // The cast cuts towards zero: -2.5 becomes -2, which is greater, so the floor is -3.
    return static_cast<float>(whole) > value ? whole - 1 : whole;
}

int ceilOf(float value) {
    const int whole = truncated(value);
    return static_cast<float>(whole) < value ? whole + 1 : whole;
}

/// The pixels whose centres lie within `margin` of the box.
TexelArea pixelsNear(const Rect& box, float margin) {
    constexpr float kCentre = 0.5f;
    // The right and bottom are exclusive. A box from 10 to 20 without margin gives 10 to 20, and
    // one starting at 10.6 begins with pixel 11, whose centre is 11.5. A negative margin shrinks
    // the box.
    return {ceilOf(box.x - margin - kCentre), ceilOf(box.y - margin - kCentre),
            floorOf(box.x + box.width + margin - kCentre) + 1,
            floorOf(box.y + box.height + margin - kCentre) + 1};
}

bool isInside(const TexelArea& inner, const TexelArea& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

/// The texels that a filter reading `reach` around the coordinates of this box may take.
TexelArea texelsRead(Vec2 least, Vec2 most, float reach) {
    const float margin = reach + kTexelMargin;
    // For coordinates 4 to 8 and a reach of 0.5 the result is 3 to 9, right end exclusive, so
    // texels 3 to 8.
    return {floorOf(least.x - margin), floorOf(least.y - margin), floorOf(most.x + margin) + 1,
            floorOf(most.y + margin) + 1};
}

TexelArea texelsOf(std::span<const SDL_Vertex> corners, const Sampling& sampling) {
    Vec2 least{corners.front().tex_coord.x, corners.front().tex_coord.y};
    Vec2 most = least;
    for (const SDL_Vertex& corner : corners) {
        least = {std::min(least.x, corner.tex_coord.x), std::min(least.y, corner.tex_coord.y)};
        most = {std::max(most.x, corner.tex_coord.x), std::max(most.y, corner.tex_coord.y)};
    }
    // Texture coordinates are shares of the texture, and opacity is looked up in whole texels.
    const Size size = sampling.textureSize;
    return texelsRead({least.x * size.width, least.y * size.height},
                      {most.x * size.width, most.y * size.height}, sampling.reach);
}

/// Corners in the order of a quad's: the first two share a row and the first and last a column.
bool isUpright(std::span<const SDL_Vertex> q) {
    const auto same = [](float a, float b) { return a == b; };
    // A mirrored quad passes and a rotated one does not. The last line demands a width and a
    // height, by which noteCover divides.
    return same(q[0].position.y, q[1].position.y) && same(q[3].position.y, q[2].position.y) &&
           same(q[0].position.x, q[3].position.x) && same(q[1].position.x, q[2].position.x) &&
           same(q[0].tex_coord.y, q[1].tex_coord.y) && same(q[3].tex_coord.y, q[2].tex_coord.y) &&
           same(q[0].tex_coord.x, q[3].tex_coord.x) && same(q[1].tex_coord.x, q[2].tex_coord.x) &&
           q[0].position.x != q[1].position.x && q[0].position.y != q[3].position.y;
}

} // namespace

void Batches::addQuads(const Material& material, std::span<const SDL_Vertex> corners,
                       const Sampling& sampling) {
    if (corners.empty())
        return;
    Batch& batch = add(material, corners);
    // Holds for the whole batch, so calls with equal materials must bring equal sampling.
    batch.sampling = sampling;
    const auto first = static_cast<int>(batch.vertices.size() - corners.size());
    // One to three corners left over at the end form no shape and are not drawn.
    for (int corner = first; corner + kQuadCorners <= std::ssize(batch.vertices); corner += kQuadCorners)
        batch.shapes.push_back({corner, kQuadCorners, true});
}

void Batches::addTriangles(const Material& material, std::span<const SDL_Vertex> corners) {
    // Drops an incomplete last triangle: of 8 corners 6 are kept.
    const auto whole = static_cast<std::ptrdiff_t>(corners.size() / kTriangleCorners * kTriangleCorners);
    if (whole == 0)
        return;
    Batch& batch = add(material, corners.first(whole));
    // The triangles of one call are a single shape, left out together or not at all. Not being a
    // quad, it is not tested for clear texels and does not serve as a cover.
    batch.shapes.push_back({static_cast<int>(std::ssize(batch.vertices) - whole), static_cast<int>(whole)});
}

std::optional<Rect> Batches::onTarget(const Rect& box) const {
    // Until a target size is set, nothing counts as outside.
    if (m_target.width <= 0 || m_target.height <= 0)
        return box;
    const Vec2 least{std::max(box.x, 0.0f), std::max(box.y, 0.0f)};
    // Pixel rows count downwards, so top(), the greater y, is the lower edge on the screen.
    const Vec2 most{std::min(box.right(), m_target.width), std::min(box.top(), m_target.height)};
    if (least.x >= most.x || least.y >= most.y)
        return std::nullopt;
    return Rect(least, Size(most.x - least.x, most.y - least.y));
}

Batches::Batch& Batches::add(const Material& material, std::span<const SDL_Vertex> corners) {
    // A shape wholly past the target's edges lies over nothing, and is left out when drawn.
    const auto area = onTarget(boundsOf(corners));
    Batch& batch = batchFor(material, area);
    // One box for the whole call: quads far apart also claim the space between them, which can
    // cost a batch but not the order.
    if (area)
        batch.areas.push_back(*area);
    batch.vertices.insert(batch.vertices.end(), corners.begin(), corners.end());
    return batch;
}

Batches::Batch& Batches::batchFor(const Material& material, const std::optional<Rect>& area) {
    // From the newest batch back. With text and then a sprite queued, new text joins the first
    // batch if it is clear of the sprite; if it overlaps the sprite it needs a third batch, or it
    // would be drawn beneath.
    for (std::size_t i = m_used; i-- > 0;) {
        Batch& batch = m_batches[i];
        // Tested before the overlap, since within its own batch the shape is drawn last anyway.
        if (batch.material == material)
            return batch;
        if (area &&
            std::ranges::any_of(batch.areas, [&](const Rect& drawn) { return drawn.intersects(*area); }))
            break;
    }
    if (m_used == m_batches.size())
        m_batches.emplace_back();
    Batch& batch = m_batches[m_used++];
    batch.material = material;
    return batch;
}

/// From the last shape drawn to the first, so that every opaque quad is known before what lies under it.
void Batches::leaveOutWhatChangesNothing() {
    // Covers of an earlier draw say nothing about this one.
    m_covers.clear();
    for (auto& batch : std::span(m_batches).first(m_used) | std::views::reverse) {
        for (Shape& shape : batch.shapes | std::views::reverse) {
            const auto corners = std::span(batch.vertices).subspan(shape.first, shape.corners);
            const bool isClear = shape.isQuad && batch.sampling.opacity &&
                                 batch.sampling.opacity->isClear(texelsOf(corners, batch.sampling));
            // At this point the covers come only from shapes drawn later, so no shape can hide
            // itself or something above it.
            shape.isLeftOut = isClear || isHidden(corners);
            if (!shape.isLeftOut && shape.isQuad)
                noteCover(batch.sampling, corners);
        }
    }
}

bool Batches::isHidden(std::span<const SDL_Vertex> corners) const {
    const auto seen = onTarget(boundsOf(corners));
    if (!seen)
        return true;
    // Widened by the margin, so that a pixel the shape might just touch is counted too.
    const TexelArea pixels = pixelsNear(*seen, kPixelMargin);
    return std::ranges::any_of(m_covers, [&](const Cover& cover) {
        // One cover must hold all the pixels; two that hide the shape between them do not count.
        if (!isInside(pixels, cover.pixels))
            return false;
        // The texels that the cover shows over the first and last of those pixels' centres.
        const auto texelAt = [&](int column, int row) {
            constexpr float kCentre = 0.5f;
            const Vec2 centre{static_cast<float>(column) + kCentre, static_cast<float>(row) + kCentre};
            return cover.texelOrigin + Vec2{(centre.x - cover.origin.x) * cover.texelsPerPixel.x,
                                            (centre.y - cover.origin.y) * cover.texelsPerPixel.y};
        };
        // Texels run evenly across an upright quad, so the first and last centres bound all those
        // between.
        const Vec2 first = texelAt(pixels.left, pixels.top);
        const Vec2 last = texelAt(pixels.right - 1, pixels.bottom - 1);
        // A position off by 1/64 pixel shifts the reading by that many pixels' worth of texels: at
        // 2 texels a pixel, 1/32 texel.
        const float slack =
            kPixelMargin * std::max(std::abs(cover.texelsPerPixel.x), std::abs(cover.texelsPerPixel.y));
        // Only the part of the cover above the shape has to be opaque, so a sprite with
        // transparent corners can still hide what is behind its middle.
        return cover.sampling.opacity->isOpaque(
            texelsRead({std::min(first.x, last.x), std::min(first.y, last.y)},
                       {std::max(first.x, last.x), std::max(first.y, last.y)}, cover.sampling.reach + slack));
    });
}

void Batches::noteCover(const Sampling& sampling, std::span<const SDL_Vertex> corners) {
    const Rect box = boundsOf(corners);
    const bool isOpaqueColour = std::ranges::all_of(
        corners, [](const SDL_Vertex& corner) { return corner.color.a == SDL_ALPHA_OPAQUE; });
    // The area counts, not the sides: 100x200 pixels is enough. isUpright must hold before the
    // divisions below.
    if (m_covers.size() == kMostCovers || !sampling.opacity || !sampling.replaces || !isOpaqueColour ||
        box.width * box.height < kSmallestCover || !isUpright(corners))
        return;
    const Size size = sampling.textureSize;
    const Vec2 origin{corners[0].position.x, corners[0].position.y};
    const Vec2 texelOrigin{corners[0].tex_coord.x * size.width, corners[0].tex_coord.y * size.height};
    // The signs survive, so a mirrored quad gets a negative step. 64 texels over 128 pixels give
    // 0.5.
    const Vec2 texelsPerPixel{
        (corners[1].tex_coord.x - corners[0].tex_coord.x) * size.width / (corners[1].position.x - origin.x),
        (corners[3].tex_coord.y - corners[0].tex_coord.y) * size.height / (corners[3].position.y - origin.y)};
    // Narrowed by the margin, so that only pixels the quad surely fills are promised.
    TexelArea inside = pixelsNear(box, -kPixelMargin);
    m_covers.push_back({inside, origin, texelOrigin, texelsPerPixel, sampling});
}

int Batches::draw(SDL_Renderer* renderer) {
    leaveOutWhatChangesNothing();
    int calls = 0;
    for (auto& [material, sampling, vertices, shapes, areas] : std::span(m_batches).first(m_used)) {
        m_indices.clear();
        for (const Shape& shape : shapes) {
            if (shape.isLeftOut)
                continue;
            if (shape.isQuad) {
                // Indices count from the batch's first vertex: a quad starting at 8 gives 8 9 10
                // and 8 10 11. The vertices of shapes left out stay in the array unused.
                for (const int corner : kQuadTriangles)
                    m_indices.push_back(shape.first + corner);
            } else {
                for (int corner = 0; corner < shape.corners; ++corner)
                    m_indices.push_back(shape.first + corner);
            }
        }
        // A batch with every shape left out costs no call.
        if (!m_indices.empty()) {
            // SDL takes the blend mode from the texture, or from the renderer for plain geometry.
            // It is set for each call because one texture may appear in batches of different
            // modes.
            if (material.texture)
                SDL_SetTextureBlendMode(material.texture, material.blend);
            else
                SDL_SetRenderDrawBlendMode(renderer, material.blend);
            SDL_RenderGeometry(renderer, material.texture, vertices.data(), static_cast<int>(vertices.size()),
                               m_indices.data(), static_cast<int>(m_indices.size()));
            ++calls;
        }
        material = {};
        sampling = {};
        // Clearing keeps the vectors' memory for the next shapes.
        vertices.clear();
        shapes.clear();
        areas.clear();
    }
    m_used = 0;
    return calls;
}

} // namespace engine::sdl
