/*
 * Declares the translator that is fed SDL events one by one through `handle`, and that listens to
 * controllers only between `watchControllers` and `ignoreControllers`.
 */
#pragma once

#include "engine/sdl/BatchCanvas.h"
#include "engine/sdl/Window.h"

namespace engine::sdl {

/// Turns SDL's keyboard, mouse, finger and controller events into the engine's input.
class InputEvents {
public:
    InputEvents(SDL_Window* window, const BatchCanvas& canvas, ControllerKeys controllerKeys);

    void handle(const SDL_Event& event);

    void watchControllers();
    void ignoreControllers();

private:
    void onMouse(TouchPhase phase, int x, int y) const;
    void onFinger(TouchPhase phase, const SDL_TouchFingerEvent& event);
    void onControllerAdded(int index);
    void onControllerRemoved(SDL_JoystickID id);
    void onControllerButton(const SDL_ControllerButtonEvent& event) const;
    Key keyOfButton(int button) const;
    Vec2 toDesign(Vec2 shareOfWindow) const;

    SDL_Window* m_window;
    // Held by reference, so the canvas must outlive this object.
    const BatchCanvas& m_canvas;
    ControllerKeys m_controllerKeys;
    // The numbers of the fingers now down, by SDL's id; an entry lasts from landing to lift.
    std::map<SDL_FingerID, int> m_touchIds;
    int m_lastTouchId = 0;
    std::optional<Subsystem> m_controllerSystem;
    // Declared after the subsystem so that it is destroyed first, closing the controllers before
    // SDL stops.
    std::map<SDL_JoystickID, Handle<SDL_GameController, SDL_GameControllerClose>> m_controllers;
};

} // namespace engine::sdl
