#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A window on a larger container, which a finger drags. Anchored at its origin.
class ScrollView : public Widget {
public:
    ScrollView();

    /// Add the content to this.
    Node* container() const { return m_container; }
    /// Sizes the container, at least as large as the view, and shows its top left.
    void setContainerSize(Size size);

    void visit(Canvas& canvas, const Transform& parentTransform, Color parentTint) override;

protected:
    void onDrag(Vec2 offset) override;

private:
    Ref<Node> m_container;
};

} // namespace engine
