#include "engine/render/gl/context.h"

#include <EGL/egl.h>
#include <SDL.h>

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"

namespace hall::gl {
namespace {

/// Room for the title bar and the frame, which the usable bounds of a display leave to us.
constexpr int kWindowFrame = 64;
constexpr int kFallbackHeight = 1024;

bool started = false;
bool failed = false;

SDL_Window* Fail(std::string_view what) {
    LogError(what, ": ", SDL_GetError());
    failed = true;
    return nullptr;
}

bool StartVideo() {
    // Whoever runs the main loop decides what a signal means.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
bool StartVideoOnDisplay() {
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        std::string drivers;
        if (SDL_getenv("DISPLAY")) drivers += "x11,";
        if (SDL_getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
        if (drivers.empty()) {
            SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY is set");
            return false;
        }
        drivers.pop_back();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    return StartVideo();
}

SDL_Window* MakeWindow(const char* title, int width, int height, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | flags);
    if (!window || !SDL_GL_CreateContext(window)) return Fail("OpenGL ES 3 is not available");
    started = true;
    return window;
}

/// Mesa's software renderer starts a thread for each core when the context is made, up to sixteen, but counts the cores
/// of the machine and not those that the game may use.
constexpr int kMostRendererThreads = 16;

}  // namespace

// The number stays for the whole run, since taking it away again would change the environment under other threads.
// Programs that the game starts inherit it with the cores that it counts.
void ChooseRendererThreads() {
    constexpr const char* kVariable = "LP_NUM_THREADS";
    if (std::getenv(kVariable)) return;
    cpu_set_t cores;
    const int count = sched_getaffinity(0, sizeof(cores), &cores) == 0 ? CPU_COUNT(&cores) : kMostRendererThreads;
    setenv(kVariable, std::to_string(std::min(count, kMostRendererThreads)).c_str(), 0);
}

SDL_Window* OpenWindow(const char* title, int width, int height, float widthOverHeight) {
    if (!StartVideoOnDisplay()) return Fail("There is no display to open a window on");
    if (width <= 0) {
        SDL_Rect desktop{};
        height = kFallbackHeight;
        if (SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
            height =
                std::min(desktop.h - kWindowFrame, static_cast<int>(static_cast<float>(desktop.w) / widthOverHeight));
        }
        width = static_cast<int>(static_cast<float>(height) * widthOverHeight);
    }
    return MakeWindow(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

bool WindowKeepsPicture() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    // A swap leaves a pixel buffer as it is, and only a pixel buffer answers this question.
    EGLint largest = -1;
    if (eglQuerySurface(display, surface, EGL_LARGEST_PBUFFER, &largest) == EGL_TRUE && largest != -1) return true;
    EGLint swap = 0;
    return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &swap) == EGL_TRUE && swap == EGL_BUFFER_PRESERVED;
}

bool Ready() {
    if (!started && !failed) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (StartVideo()) {
            MakeWindow("", 1, 1, SDL_WINDOW_HIDDEN);
        } else {
            Fail("Drawing without a window is not available");
        }
    }
    return started;
}

bool Started() { return started; }

}  // namespace hall::gl
