#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node the size of the window.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with one colour, over all that the window shows.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = kBlack);

protected:
    void draw(Canvas& canvas, const Transform& transform, Color tint) override;
};

/// The root of everything on the screen.
class Scene : public Layer {};

} // namespace engine
