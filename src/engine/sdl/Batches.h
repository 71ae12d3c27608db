#pragma once

#include "engine/sdl/Opacity.h"
#include "engine/sdl/TextureCopy.h"

#include <optional>

namespace engine::sdl {

/// What one draw call is made with.
struct Material {
    /// Null for plain colour.
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    /// Keeps the texture alive until it is drawn.
    std::shared_ptr<void> owner;

    bool operator==(const Material&) const = default;
};

/// What is known of the texels that a material's quads show. Without an opacity map, every quad is drawn.
struct Sampling {
    const OpacityMap* opacity = nullptr;
    /// In texels.
    Size textureSize;
    /// How far past a texel coordinate the filter reads, in texels.
    float reach = 0;
    /// Whether an opaque texel replaces whatever lies under it.
    bool replaces = false;
};

/// Gathers shapes into few draw calls. A shape joins the last batch of its material unless something drawn
/// since lies under it, so the picture is the same as if each had been drawn in its turn. Quads that would
/// change no pixel, being clear or under an opaque quad drawn later, are left out.
class Batches {
public:
    /// Four corners for each quad.
    void addQuads(const Material& material, std::span<const SDL_Vertex> corners,
                  const Sampling& sampling = {});
    /// Three corners for each triangle.
    void addTriangles(const Material& material, std::span<const SDL_Vertex> corners);

    /// The size of what is drawn on, in pixels: nothing past its edges is seen, so nothing there hides or
    /// is hidden.
    void setTarget(Size pixels) { m_target = pixels; }

    bool isEmpty() const { return m_used == 0; }
    /// Draws and forgets what was gathered. Returns the number of draw calls.
    int draw(SDL_Renderer* renderer);

private:
    /// One quad, or the triangles of one addition.
    struct Shape {
        int first = 0;
        int corners = 0;
        bool isQuad = false;
        bool isLeftOut = false;
    };
    struct Batch {
        Material material;
        Sampling sampling;
        std::vector<SDL_Vertex> vertices;
        std::vector<Shape> shapes;
        /// The bounds of each addition.
        std::vector<Rect> areas;
    };
    /// An opaque quad drawn late in the frame, and the texels that it shows over its pixels.
    struct Cover {
        /// Pixels whose centres lie inside it, as a half-open box.
        TexelArea pixels;
        Vec2 origin;
        Vec2 texelOrigin;
        Vec2 texelsPerPixel;
        Sampling sampling;
    };

    Batch& add(const Material& material, std::span<const SDL_Vertex> corners);
    Batch& batchFor(const Material& material, const std::optional<Rect>& area);
    void leaveOutWhatChangesNothing();
    /// The part of a box, in pixels, that lies on the target; none when nothing of it does.
    std::optional<Rect> onTarget(const Rect& box) const;
    bool isHidden(std::span<const SDL_Vertex> corners) const;
    void noteCover(const Sampling& sampling, std::span<const SDL_Vertex> corners);

    /// Those past `m_used` are empty, and kept for their memory.
    std::vector<Batch> m_batches;
    std::size_t m_used = 0;
    std::vector<Cover> m_covers;
    Size m_target;
    std::vector<int> m_indices;
};

} // namespace engine::sdl
