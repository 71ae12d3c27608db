#pragma once

#include "game/hud/HudLayer.h"

namespace zorp {

/// How the HUD drives one kind of screen. A new screen needs a row in ScreenKinds.cpp only if it has an
/// open-screen pointer.
struct ScreenKind {
    enum class Arrows { All, Vertical, Horizontal };

    Weak<Node> HudLayer::*screen = nullptr;
    /// The entry under the cursor, when the screen keeps its own.
    Weak<Node> HudLayer::*selection = nullptr;
    /// Gets the entry that an arrow leads to and, unless there is a `pressA`, the selected one on A.
    std::function<void(HudLayer&, Node*)> select = &HudLayer::selectCurrentItem;
    Arrows arrows = Arrows::All;
    std::function<void(HudLayer&)> pressA = nullptr;
    void (HudLayer::*timer)(float) = nullptr;

    Node* selectedEntry(const HudLayer& hud) const;
    bool follows(Direction arrow) const;
};

/// The kind of an open screen. One without a pointer is a plain list of entries.
const ScreenKind& kindOf(const HudLayer& hud, const Node* screen);

/// Clears every pointer that belongs to the screen and stops its timer.
void forgetScreen(HudLayer& hud, const Node* screen);

} // namespace zorp
