#pragma once

struct SDL_Window;

/// The one OpenGL ES context of the process. It outlives every run, since textures may too. Main thread only.
namespace hall::gl {

/// Sets how many threads the software renderer may start, unless the environment has chosen. Nothing may read the
/// environment while it changes, so this comes before any thread starts.
void ChooseRendererThreads();

/// Starts SDL's video and opens a window with the context. A width of 0 asks for the largest of the given proportions
/// that fits the desktop. On failure it logs one line that says why, and gives null.
SDL_Window* OpenWindow(const char* title, int width, int height, float widthOverHeight);

/// Whether the window's picture lasts through a swap of its buffers.
bool WindowKeepsPicture();

/// Whether there is a context to draw with. With no window open it makes one that needs no display; if that fails it
/// says so once, and all drawing is skipped.
bool Ready();

/// Whether the context has been made already.
bool Started();

}  // namespace hall::gl
