#include "engine/scene/Layer.h"

#include "engine/draw/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(director().winSize());
}

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(Canvas& canvas, const Transform& transform, Color tint) {
    canvas.fillRect(transform, Rect({}, contentSize()), tint);
}

} // namespace engine
