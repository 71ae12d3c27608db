/*
 * Draws its children through a mesh whose corners swing in sine waves; the action from `waves`
 * sets the phase and amplitude as it progresses, and `visit` reads them at each frame.
 */
#include "engine/draw/GridNode.h"

#include "engine/draw/Canvas.h"

#include <numbers>

namespace engine {

Action GridNode::waves(float seconds, int columns, int rows, int waveCount, float amplitude) {
    const auto ripple = [=](Node& node, float progress) {
        // On a node of another type the action changes nothing.
        if (auto* grid = dynamic_cast<GridNode*>(&node)) {
            grid->m_columns = columns;
            grid->m_rows = rows;
            grid->m_phase = 2 * std::numbers::pi_v<float> * static_cast<float>(waveCount) * progress;
            // The last step sets the amplitude to 0, which sends `visit` back to drawing without a
            // mesh.
            grid->m_amplitude = progress < 1 ? amplitude : 0;
        }
    };
    return Action::tween(seconds, [ripple](Node&) { return Action::Apply(ripple); }).finishingWhenStopped();
}

void GridNode::visit(Canvas& canvas, const Transform& parentTransform, Color parentTint) {
    const auto drawContents = [&] { Node::visit(canvas, parentTransform, parentTint); };
    if (m_amplitude == 0)
        return drawContents();

    constexpr float kRadiansPerPoint = 0.015f;
    // The amplitude is in the parent's units and the mesh in the screen's: 4 points under a parent
    // magnified twice move a corner by up to 8 along each axis.
    const float reach = m_amplitude * parentTransform.magnification();
    const auto shift = [&](Vec2 corner) {
        return Vec2(std::sin(m_phase + corner.y * kRadiansPerPoint),
                    std::sin(m_phase + corner.x * kRadiansPerPoint)) *
               reach;
    };
    canvas.warp(m_columns, m_rows, shift, drawContents);
}

} // namespace engine
