#pragma once

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace hall {

/// The game's window. A run that is given one as a service draws into it; any other draws off screen.
/// There can be one in a process, opened before anything is drawn.
class Window {
public:
    /// A width of 0 makes it as large as fits the desktop. None, after one line in the log, when there is no display
    /// or no OpenGL ES 3.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
    /// What the process must settle for the window before it starts any thread: the environment of the drawing
    /// driver, which is not safe to change while another thread may read it.
    static void BeforeAnyThread();

    /// Hands on every event that is waiting, and keeps the `Screen` as large as the window.
    void PollEvents(const std::function<void(const SDL_Event&)>& handle);

    bool CloseRequested() const { return closeRequested_; }
    /// False while it is minimised or hidden.
    bool IsVisible() const;
    /// Tells once that the window has lost its picture and needs it again.
    bool TakeDamage();
    /// Shows what has been drawn.
    void Present();
    /// Whether what was drawn in the window is still there after `Present`, so that the next frame need only draw
    /// what has changed.
    bool KeepsPicture() const { return keepsPicture_; }

private:
    Window(SDL_Window* window, bool keepsPicture) : window_(window), keepsPicture_(keepsPicture) {}

    SDL_Window* window_;  // Not ours to destroy: the drawing context needs it until the process ends.
    bool keepsPicture_;
    bool closeRequested_ = false;
    bool damaged_ = true;
};

}  // namespace hall
