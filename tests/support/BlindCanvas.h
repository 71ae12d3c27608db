#pragma once

#include "engine/draw/Canvas.h"

/// Shows nothing, but runs every drawing that a clip or a warp holds, so a frame can be drawn without a
/// screen.
class BlindCanvas : public engine::Canvas {
public:
    void drawQuads(engine::Texture&, const engine::Transform&, std::span<const engine::Quad>, engine::Blend,
                   engine::Filter) override {}
    void fillTriangles(const engine::Transform&, std::span<const engine::Vec2>, engine::Color) override {}
    void clip(const engine::Rect&, const std::function<void()>& draw) override { draw(); }
    void warp(int, int, const std::function<engine::Vec2(engine::Vec2)>&,
              const std::function<void()>& draw) override {
        draw();
    }
    float pixelsPerPoint() const override { return 1; }
};
