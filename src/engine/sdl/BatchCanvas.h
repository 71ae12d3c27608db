#pragma once

#include "engine/sdl/Batches.h"

#include <array>

namespace engine::sdl {

/// Draws with an SDL renderer, in as few calls as the order of the shapes allows.
class BatchCanvas final : public Canvas {
public:
    /// Takes the renderer over.
    explicit BatchCanvas(SDL_Renderer* renderer);

    SDL_Renderer* renderer() const { return m_renderer.get(); }

    /// Draws the director's frame as large as it fits the renderer's target, between black bars.
    void drawFrame();
    /// Of the last frame.
    int drawCalls() const { return m_drawCalls; }
    /// The design point that a pixel of the target showed in the last frame.
    Vec2 toDesign(Vec2 pixel) const;

    void drawQuads(Texture& texture, const Transform& transform, std::span<const Quad> quads, Blend blend,
                   Filter filter) override;
    void fillTriangles(const Transform& transform, std::span<const Vec2> corners, Color color) override;
    void clip(const Rect& area, const std::function<void()>& draw) override;
    void warp(int columns, int rows, const std::function<Vec2(Vec2 corner)>& shift,
              const std::function<void()>& draw) override;
    float pixelsPerPoint() const override { return m_toPixels.a; }
    void prepare(Texture& texture) override;

private:
    void fitTarget();
    bool clearsInstead(std::span<const SDL_Vertex> corners, Color color) const;
    void addQuad(const std::array<SDL_Vertex, 4>& corners);
    void flush();
    void setClip(std::optional<SDL_Rect> clip);
    SDL_Texture* warpTarget();
    Sampling samplingOf(const Texture& texture, Blend blend, Filter filter) const;
    SDL_BlendMode modeOf(Blend blend) const;
    SDL_Color vertexColor(Color color) const;

    Renderer m_renderer;
    /// It has no custom blend modes. Any other gets premultiplied alpha, which filters without dark fringes.
    bool m_software;
    SDL_Rect m_viewport{};
    /// Whether the viewport is the whole of the renderer's target.
    bool m_viewportIsTarget = false;
    /// The colour that the target is to be cleared to before the frame's first draw call.
    std::optional<Color> m_ground;
    /// From design points to the viewport's pixels, which count from its top left.
    Transform m_toPixels;
    std::optional<SDL_Rect> m_clip;
    TextureHandle m_warpTarget;
    bool m_warping = false;

    /// Of the shape being made.
    std::vector<SDL_Vertex> m_corners;
    Batches m_batches;
    int m_drawCalls = 0;
};

} // namespace engine::sdl
