#pragma once

#include "engine/sdl/TextureCopy.h"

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

/// Gathers shapes into few draw calls. A shape joins the last batch of its material unless something drawn
/// since lies under it, so the picture is the same as if each had been drawn in its turn.
class Batches {
public:
    /// Four corners for each quad.
    void addQuads(const Material& material, std::span<const SDL_Vertex> corners);
    /// Three corners for each triangle.
    void addTriangles(const Material& material, std::span<const SDL_Vertex> corners);

    /// Draws and forgets what was gathered. Returns the number of draw calls.
    int draw(SDL_Renderer* renderer);

private:
    struct Batch {
        Material material;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        /// The bounds of each addition.
        std::vector<Rect> areas;
    };

    void add(const Material& material, std::span<const SDL_Vertex> corners, int cornersEach,
             std::initializer_list<int> indicesEach);
    Batch& batchFor(const Material& material, const Rect& area);

    /// Those past `m_used` are empty, and kept for their memory.
    std::vector<Batch> m_batches;
    std::size_t m_used = 0;
};

} // namespace engine::sdl
