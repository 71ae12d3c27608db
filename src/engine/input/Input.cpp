/*
 * Turns key, controller and touch events into calls on the listeners able to hear them at that
 * moment. Each entry point lets the director settle, and `forEach` then gathers the listeners of
 * one kind, sorts them and visits them. Held keys and fingers are remembered between events, so
 * that a release is told only after its press. The moves and end of a touch go to the followers
 * recorded when it began, without a new search.
 */
#include "engine/input/Input.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

/// Where a node comes in the drawing: the z-order and place of each ancestor, from the root down.
std::vector<std::pair<int, long>> drawingPath(const Node* node) {
    // The node itself is drawn between its children of negative order and the others.
    std::vector<std::pair<int, long>> path{{0, -1}};
    // Paths compare entry by entry. A first child of z-order -1 has {-1, 0}, {0, -1}, which sorts
    // before its parent's own {0, -1}; a first child of z-order 0 has {0, 0}, {0, -1}, which sorts
    // after it.
    for (; node->parent(); node = node->parent()) {
        const auto& siblings = node->parent()->children();
        path.emplace_back(node->zOrder(),
                          std::ranges::find(siblings, node, &Ref<Node>::get) - siblings.begin());
    }
    std::ranges::reverse(path);
    return path;
}

// Climbs to the root of the node's tree and compares that with the overlay. With no overlay
// nothing is covered, and the overlay's own nodes never are.
bool isCovered(const Node* node) {
    while (node->parent())
        node = node->parent();
    return director().overlay() && node != director().overlay();
}

} // namespace

bool Listener::isListening() const {
    return m_node && m_node->isRunning();
}

Listener* Input::listen(Node* node, Handlers handlers, int priority) {
    // Listeners whose node has gone are dropped here, at the next registration; until then
    // `isListening` keeps them silent.
    std::erase_if(m_listeners, [](const Ref<Listener>& listener) { return !listener->m_node; });
    auto* listener = make<Listener>();
    listener->m_node = node;
    listener->m_handlers = std::move(handlers);
    listener->m_priority = priority;
    m_listeners.emplace_back(listener);
    return listener;
}

void Input::remove(Listener* listener) {
    if (listener) {
        // Without a node the listener no longer counts as listening, so a follower entry that
        // still refers to it is passed over.
        listener->m_node = nullptr;
        removeFrom(m_listeners, listener);
    }
}

/// Visits the listeners of one kind in order, until `visit` returns true. Releases get through an overlay, so
/// that nothing stays held under it.
template <class Kind, class Visit>
void Input::forEach(bool isRelease, Visit visit) {
    struct Entry {
        Listener* listener;
        std::vector<std::pair<int, long>> path;
    };
    // The candidates are gathered before any handler runs, because a handler may add or remove
    // listeners and so change the list.
    std::vector<Entry> entries;
    for (Listener* listener : m_listeners)
        if (std::holds_alternative<Kind>(listener->m_handlers) && listener->isListening() &&
            (isRelease || !isCovered(listener->m_node)))
            entries.push_back({listener, drawingPath(listener->m_node)});

    // Lower priorities come first, so -1 is heard before scene order (0), and 5 after it. Within
    // scene order the greater path, drawn later and thus in front, wins. Equal fixed priorities
    // keep the order of registration, which is why the sort must be stable.
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
        if (a.listener->m_priority != b.listener->m_priority)
            return a.listener->m_priority < b.listener->m_priority;
        return a.listener->m_priority == kSceneOrder && a.path > b.path;
    });

    // Asked again for each entry, since an earlier handler may have taken this node out of the
    // running scene.
    for (const Entry& entry : entries)
        if (entry.listener->isListening() &&
            visit(*entry.listener, std::get<Kind>(entry.listener->m_handlers)))
            return;
}

void Input::keyDown(Key key) {
    director().settle();
    if (m_heldKeys.insert(key).second)
        tellKey(&KeyHandlers::pressed, key);
}

void Input::keyUp(Key key) {
    director().settle();
    // A key that is not held is ignored, so a key already let go by `releaseAll` is not released
    // twice when its real release arrives.
    if (m_heldKeys.erase(key) > 0)
        tellKey(&KeyHandlers::released, key);
}

// The member pointer chooses the handler and also tells whether this is a release. The visit
// returns false, so no listener can keep a key from the others.
void Input::tellKey(std::function<void(Key)> KeyHandlers::*handler, Key key) {
    forEach<KeyHandlers>(handler == &KeyHandlers::released, [&](Listener&, KeyHandlers& handlers) {
        if (handlers.*handler)
            (handlers.*handler)(key);
        return false;
    });
}

void Input::controller(const ControllerEvent& event) {
    director().settle();
    // Only a button's release gets through an overlay; axis and connection events do not.
    forEach<ControllerHandler>(event.kind == ControllerEvent::Kind::ButtonUp,
                               [&](Listener&, ControllerHandler& handler) {
                                   handler.changed(event);
                                   return false;
                               });
}

void Input::touch(TouchPhase phase, const Touch& touch) {
    // The inner call has another phase, so it goes no deeper. It does nothing when the id is
    // unknown.
    if (phase == TouchPhase::Began)
        this->touch(TouchPhase::Cancelled, touch); // in case this finger's end never arrived
    director().settle();

    if (phase == TouchPhase::Began) {
        beginTouch(touch);
    } else if (const auto found = m_fingers.find(touch.id); found != m_fingers.end()) {
        found->second.last = touch;
        // Copied and erased before any handler is called, because a handler may change the map and
        // invalidate the iterator.
        const Finger finger = found->second;
        if (phase != TouchPhase::Moved)
            m_fingers.erase(found);
        followTouch(phase, touch, finger);
    }
}

void Input::beginTouch(const Touch& touch) {
    Finger finger{touch};
    // Claiming without swallowing lets the search go on, so one finger can have several followers.
    // `began` is called unchecked and must not be empty.
    forEach<TouchHandlers>(false, [&](Listener& listener, TouchHandlers& handlers) {
        if (handlers.began(touch)) {
            finger.followers.emplace_back(&listener);
            finger.swallowed = handlers.swallows;
        }
        return finger.swallowed;
    });
    // Stored even when nobody claimed it, so that the listeners to all touches go on hearing of
    // its moves and end.
    m_fingers[touch.id] = finger;
    if (!finger.swallowed)
        tellAllTouches(TouchPhase::Began, touch);
}

void Input::followTouch(TouchPhase phase, const Touch& touch, const Finger& finger) {
    // Followers are held weakly and may have gone, or left the running scene, since the touch
    // began.
    for (Listener* listener : finger.followers) {
        if (!listener || !listener->isListening())
            continue;
        const auto& handlers = std::get<TouchHandlers>(listener->m_handlers);
        // A finger that was down when an overlay came up must not click anything under it.
        const bool cancelled = phase == TouchPhase::Cancelled || isCovered(listener->m_node);
        const auto& handler = cancelled                    ? handlers.cancelled
                              : phase == TouchPhase::Moved ? handlers.moved
                                                           : handlers.ended;
        if (handler)
            handler(touch);
    }
    if (!finger.swallowed)
        tellAllTouches(phase, touch);
}

void Input::tellAllTouches(TouchPhase phase, const Touch& touch) {
    // Everything after the beginning counts as a release here, so moves also reach listeners under
    // an overlay.
    forEach<AllTouchesHandler>(phase != TouchPhase::Began, [&](Listener&, AllTouchesHandler& handler) {
        handler.changed(phase, {touch});
        return false;
    });
}

void Input::releaseAll() {
    while (!m_heldKeys.empty())
        keyUp(*m_heldKeys.begin());
    // The touch is copied because `touch` erases the map entry it comes from and then still hands
    // it to the handlers. That erasing also ends the loop.
    while (!m_fingers.empty())
        touch(TouchPhase::Cancelled, Touch(m_fingers.begin()->second.last));
}

} // namespace engine
