#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node whose children can be seen through a rippling mesh.
class GridNode : public Node {
public:
    /// An action for a `GridNode`: that many waves pass in both directions, `amplitude` points high.
    static Action waves(float seconds, int columns, int rows, int waveCount, float amplitude);

    void visit(Canvas& canvas, const Transform& parentTransform, Color parentTint) override;

private:
    int m_columns = 1;
    int m_rows = 1;
    float m_phase = 0;
    float m_amplitude = 0;
};

} // namespace engine
