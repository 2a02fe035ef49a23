/*
 * Opens the game's window through SDL, hands its size to the Screen and its events to a callback,
 * and shows finished frames. PollEvents raises the damage flag on any window event, and TakeDamage
 * reads and clears it, so several events before a call count as one. The flag starts out raised,
 * so the first call reports damage.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include <utility>

#include "engine/core/services.h"
#include "engine/render/gl/context.h"
#include "engine/render/screen.h"
#include "engine/system/heap_warmer.h"

namespace hall {
namespace {

constexpr int kLeastWidth = 240;
constexpr int kLeastHeight = 240;

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height) {
    const HeapWarmer warmer;  // Loading the graphics driver takes a while, and only one core.
    SDL_Window* window = gl::OpenWindow(title.c_str(), width, height, kDesignSize.x / kDesignSize.y);
    if (!window) return nullptr;
    SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
    SDL_GL_SetSwapInterval(1);
    return std::unique_ptr<Window>(new Window(window, gl::WindowKeepsPicture()));
}

void Window::BeforeAnyThread() { gl::ChooseRendererThreads(); }

void Window::PollEvents(const std::function<void(const SDL_Event&)>& handle) {
    // The size comes first, since the events are measured against it.
    SDL_PumpEvents();
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    // A drawable size with a 0 in it is not passed on, and the Screen keeps the size it had.
    if (width > 0 && height > 0) Service<Screen>().Resize(width, height);

    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) closeRequested_ = true;
        if (event.type == SDL_WINDOWEVENT) damaged_ = true;
        handle(event);
    }
}

bool Window::IsVisible() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

bool Window::TakeDamage() { return std::exchange(damaged_, false); }

void Window::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace hall
