#include "engine/scene/Layer.h"

#include "engine/draw/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(director().winSize());
}

// After the window has changed shape, what it shows no longer starts at the scene's origin.
ColorLayer::ColorLayer(Color color) {
    setPosition(director().visibleRect().origin());
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(Canvas& canvas, const Transform& transform, Color tint) {
    canvas.fillRect(transform, Rect({}, contentSize()), tint);
}

} // namespace engine
