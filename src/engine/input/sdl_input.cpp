/*
 * Translates SDL events into calls on `Input`'s queue, where they wait for its next step. Mouse
 * and finger positions both go through `Screen::FromWindow` as fractions of the window, so the
 * game gets one kind of coordinate. Because SDL can report one action as both mouse and touch, the
 * echoes are dropped on either side.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include "engine/core/services.h"
#include "engine/render/screen.h"

namespace hall {
namespace {

Vec2 MousePosition(Uint32 windowId, int x, int y) {
    // Mouse events count in the window's own units, which on a dense display are larger than pixels.
    int width = Service<Screen>().WindowWidth();
    int height = Service<Screen>().WindowHeight();
    // When SDL knows no window of this id, the sizes taken from `Screen` above stand in.
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
    // The cast comes before the division: x = 400 in a window 800 wide gives 0.5, where whole
    // numbers would give 0.
    return Service<Screen>().FromWindow({static_cast<float>(x) / width, static_cast<float>(y) / height});
}

void QueueButton(const SDL_MouseButtonEvent& button, Input& input) {
    // Only the left button counts, as the mouse has a single pointer id and a second button would
    // mix its presses with the first.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = MousePosition(button.windowID, button.x, button.y);
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        input.QueuePress(position);
    } else {
        input.QueueRelease(position);
    }
}

void QueueFinger(const SDL_TouchFingerEvent& finger, Input& input) {
    // The opposite echo, a mouse reported as a finger, would add a second pointer for the same
    // click.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL gives finger positions as fractions from 0 to 1 already, so no window size is needed.
    const Vec2 position = Service<Screen>().FromWindow({finger.x, finger.y});
    if (finger.type == SDL_FINGERDOWN) input.QueuePress(position, finger.fingerId);
    if (finger.type == SDL_FINGERMOTION) input.QueueMove(position, finger.fingerId);
    if (finger.type == SDL_FINGERUP) input.QueueRelease(position, finger.fingerId);
}

}  // namespace

void QueueSdlEvent(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: QueueButton(event.button, input); break;
        case SDL_MOUSEMOTION:
            // SDL echoes every touch as a mouse event; the touch itself is enough.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            input.QueueMove(MousePosition(event.motion.windowID, event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: QueueFinger(event.tfinger, input); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.QueueFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.QueueFocus(false);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        // An app sent to the background loses focus like a window. If a window event reports the
        // same change, `Input::SetFocus` ignores the repeat.
        case SDL_APP_DIDENTERFOREGROUND: input.QueueFocus(event.type == SDL_APP_DIDENTERFOREGROUND); break;
        default: break;
    }
}

}  // namespace hall
