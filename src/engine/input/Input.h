#pragma once

#include "engine/scene/Node.h"

#include <map>
#include <set>
#include <variant>

namespace engine {

/// Keys by their physical position.
enum class Key {
    None = 0,
    Escape = 6,
    Tab = 8,
    Left = 26,
    Right,
    Up,
    Down,
    // clang-format off
    Digit1 = 77, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 124, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // clang-format on
    PadLeft = 159,
    PadRight,
    PadUp,
    PadDown,
    PadCentre,
    Enter,
};

struct Touch {
    int id = 0;
    /// On the screen, in design points.
    Vec2 location;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Follows single fingers. Any handler but `began` may be empty.
struct TouchHandlers {
    /// True claims the touch; only a claimed touch is followed.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// A claimed touch reaches no listener after this one.
    bool swallows = true;
};

/// Hears of every touch that no single-finger listener swallowed.
struct AllTouchesHandler {
    std::function<void(TouchPhase, const std::vector<Touch>&)> changed;
};

struct KeyHandlers {
    std::function<void(Key)> pressed;
    std::function<void(Key)> released;
};

struct ControllerEvent {
    enum class Kind { Connected, Disconnected, ButtonDown, ButtonUp, Axis };
    Kind kind = Kind::Connected;
    int controller = 0;
    int code = 0;
    float value = 0;
};

struct ControllerHandler {
    std::function<void(const ControllerEvent&)> changed;
};

using Handlers = std::variant<TouchHandlers, AllTouchesHandler, KeyHandlers, ControllerHandler>;

/// Hears events while its node is in the running scene, and ends with that node. Keep it as a
/// `Weak<Listener>`.
class Listener : public Object {
private:
    friend class Input;
    bool isListening() const;

    Weak<Node> m_node;
    Handlers m_handlers;
    int m_priority = 0;
};

/// Routes events to listeners: those in scene order front to back, then the fixed priorities, lowest first.
class Input {
public:
    static constexpr int kSceneOrder = 0;

    Listener* listen(Node* node, Handlers handlers, int priority = kSceneOrder);
    /// Null is ignored.
    void remove(Listener* listener);

    // From the platform, between frames

    /// A repeat of a held key is ignored.
    void keyDown(Key key);
    void keyUp(Key key);
    void touch(TouchPhase phase, const Touch& touch);
    void controller(const ControllerEvent& event);
    /// Releases every held key and cancels every touch.
    void releaseAll();

private:
    struct Finger {
        Touch last;
        std::vector<Weak<Listener>> followers;
        bool swallowed = false;
    };

    template <class Kind, class Visit>
    void forEach(bool isRelease, Visit visit);
    void tellKey(std::function<void(Key)> KeyHandlers::*handler, Key key);
    void beginTouch(const Touch& touch);
    void followTouch(TouchPhase phase, const Touch& touch, const Finger& finger);
    void tellAllTouches(TouchPhase phase, const Touch& touch);

    RefList<Listener> m_listeners;
    std::set<Key> m_heldKeys;
    std::map<int, Finger> m_fingers;
};

Input& input();

} // namespace engine
