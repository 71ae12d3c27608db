/*
 * Shows a clipped part of a larger container and lets touch drags, delivered by the base widget,
 * slide it until its edge meets the view's.
 */
#include "engine/ui/ScrollView.h"

#include "engine/draw/Canvas.h"

namespace engine {

ScrollView::ScrollView() : m_container(add<Node>()) {
    m_container->setCascading(true);
    setAnchor({0, 0});
    setTouchEnabled(true);
}

void ScrollView::setContainerSize(Size size) {
    m_container->setContentSize({std::max(size.width, width()), std::max(size.height, height())});
    // With y pointing up, a container 300 high in a view 100 high goes to y = -200, which puts its
    // top edge at the view's.
    m_container->setPosition({0, height() - m_container->height()});
}

void ScrollView::onDrag(Vec2 offset) {
    const Vec2 wanted = m_container->position() + offset;
    m_container->setPosition({std::clamp(wanted.x, std::min(width() - m_container->width(), 0.f), 0.f),
                              std::clamp(wanted.y, std::min(height() - m_container->height(), 0.f), 0.f)});
}

void ScrollView::visit(Canvas& canvas, const Transform& parentTransform, Color parentTint) {
    if (isVisible())
        canvas.clip(parentTransform.apply(boundingBox()),
                    [&] { Node::visit(canvas, parentTransform, parentTint); });
}

} // namespace engine
