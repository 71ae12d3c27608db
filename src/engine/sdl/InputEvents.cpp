/*
 * Passes SDL events on to the engine's `input()` as touches, keys and controller events. `handle`
 * sorts each event by type; keyboard keys and mapped controller buttons meet in `sendKey`, while
 * the mouse and fingers both become a share of the window that `toDesign` turns into design
 * coordinates. Finger numbers and open controllers are kept from one event to the next, so events
 * must be handled in the order in which SDL gives them.
 */
#include "engine/sdl/InputEvents.h"

#include "engine/base/Log.h"

namespace engine::sdl {
namespace {

using Kind = ControllerEvent::Kind;

/// Fingers count from 1.
constexpr int kMouseTouchId = 0;

// Letters and digits are mapped by distance, so `Key` must keep A to Z and Digit1 to Digit9 in
// unbroken runs: the scancode of C is 2 past A and gives `Key::A` plus 2. SDL puts 0 after 9, so
// the zero key falls through to `None`.
Key keyOf(SDL_Scancode code) {
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return after(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return after(Key::Digit1, code - SDL_SCANCODE_1);
    switch (code) {
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    default: return Key::None;
    }
}

// Keys without a meaning here arrive as `Key::None` and stop, so callers need not check what the
// mapping gave them.
void sendKey(Key key, Uint8 state) {
    if (key == Key::None)
        return;
    if (state == SDL_PRESSED)
        input().keyDown(key);
    else
        input().keyUp(key);
}

} // namespace

InputEvents::InputEvents(SDL_Window* window, const BatchCanvas& canvas, ControllerKeys controllerKeys)
    : m_window(window), m_canvas(canvas), m_controllerKeys(controllerKeys) {
    // Or every finger would arrive a second time, as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front then also counts as a touch, and is not
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void InputEvents::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key repeats its down event; only the first press is passed on.
        if (!event.key.repeat)
            sendKey(keyOf(event.key.keysym.scancode), event.key.state);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            onMouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                    event.button.y);
        break;
    case SDL_MOUSEMOTION:
        // Motion counts as a touch only while the left button is held, since a finger has no
        // hovering.
        if (event.motion.state & SDL_BUTTON_LMASK)
            onMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        break;
    case SDL_FINGERDOWN: onFinger(TouchPhase::Began, event.tfinger); break;
    case SDL_FINGERMOTION: onFinger(TouchPhase::Moved, event.tfinger); break;
    case SDL_FINGERUP: onFinger(TouchPhase::Ended, event.tfinger); break;
    case SDL_CONTROLLERDEVICEADDED: onControllerAdded(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: onControllerRemoved(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: onControllerButton(event.cbutton); break;
    case SDL_CONTROLLERAXISMOTION:
        // Raw values run from -32768 to 32767, so the right end gives exactly 1 and the left end a
        // hair below -1.
        input().controller({Kind::Axis, event.caxis.which, event.caxis.axis,
                            static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX});
        break;
    default: break;
    }
}

void InputEvents::onMouse(TouchPhase phase, int x, int y) const {
    // These start at 1 so that the division below has no zero divisor if SDL leaves them
    // unwritten.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(m_window, &width, &height);
    // Mouse positions come in window units, fingers already as shares: x = 200 in a window 800
    // wide becomes 0.25, the form that `toDesign` takes for both.
    const Vec2 share{static_cast<double>(x) / width, static_cast<double>(y) / height};
    input().touch(phase, {kMouseTouchId, toDesign(share)});
}

void InputEvents::onFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    // A laptop's touch pad reports fingers too, but they are not on the picture.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // Each landing takes a fresh number, counted up before use, so the first is 1 and none meets
    // the mouse's 0. SDL may give a later finger an id that it has used before.
    if (phase == TouchPhase::Began)
        m_touchIds[event.fingerId] = ++m_lastTouchId;
    const auto finger = m_touchIds.find(event.fingerId);
    // A move or lift whose landing was not seen has no number, and is dropped.
    if (finger == m_touchIds.end())
        return;
    input().touch(phase, {finger->second, toDesign({event.x, event.y})});
    // Only after the touch is sent, because the call above still reads the number through this
    // iterator.
    if (phase == TouchPhase::Ended)
        m_touchIds.erase(finger);
}

/// On a HiDPI display the window has more pixels than its size says.
Vec2 InputEvents::toDesign(Vec2 shareOfWindow) const {
    // The share is scaled by the renderer's pixels, not the window's size: half of a window 800
    // wide with 1600 pixels across is pixel 800, which the canvas then maps to the design.
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_canvas.renderer(), &width, &height);
    const Size pixels{width, height};
    return m_canvas.toDesign({shareOfWindow.x * pixels.width, shareOfWindow.y * pixels.height});
}

void InputEvents::watchControllers() {
    try {
        // The constructor throws when SDL cannot start controllers; the optional then stays empty
        // and the program runs on without them. Controllers already plugged in are announced by
        // SDL as added events, and so are opened by `onControllerAdded`.
        m_controllerSystem.emplace(SDL_INIT_GAMECONTROLLER, "no game controllers");
    } catch (const std::runtime_error& error) {
        log::warning("{}", error.what());
    }
}

void InputEvents::ignoreControllers() {
    // The controllers must be closed while their subsystem still runs, so this comes before the
    // reset.
    m_controllers.clear();
    m_controllerSystem.reset();
}

void InputEvents::onControllerAdded(int index) {
    // An added event carries a device index, which shifts as devices come and go, while the later
    // events carry the instance id. The id is therefore looked up here and used as the key.
    if (SDL_GameController* controller = SDL_GameControllerOpen(index)) {
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        // If the same controller is added twice, SDL counts a second opening and `reset` closes
        // the first, so one close still matches at the end.
        m_controllers[id].reset(controller);
        input().controller({Kind::Connected, id});
    }
}

void InputEvents::onControllerRemoved(SDL_JoystickID id) {
    // Erasing closes the handle. An id that was never opened erases nothing, but its disconnection
    // is still reported.
    m_controllers.erase(id);
    input().controller({Kind::Disconnected, id});
}

// A button is reported as itself first, and then once more as a key if it has one.
void InputEvents::onControllerButton(const SDL_ControllerButtonEvent& event) const {
    input().controller(
        {event.state == SDL_PRESSED ? Kind::ButtonDown : Kind::ButtonUp, event.which, event.button});
    sendKey(keyOfButton(event.button), event.state);
}

// The face button B, start and back take their keys from the settings given to the constructor;
// the rest are fixed, and unmapped buttons give `None`, which `sendKey` drops.
Key InputEvents::keyOfButton(int button) const {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::PadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::PadRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::PadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::PadDown;
    case SDL_CONTROLLER_BUTTON_A: return Key::PadCentre;
    case SDL_CONTROLLER_BUTTON_B: return m_controllerKeys.b;
    case SDL_CONTROLLER_BUTTON_START: return m_controllerKeys.start;
    case SDL_CONTROLLER_BUTTON_BACK: return m_controllerKeys.select;
    default: return Key::None;
    }
}

} // namespace engine::sdl
