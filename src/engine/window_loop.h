#pragma once

namespace hall {

class Run;
class Window;

/// The debug line that tells when the game has come up.
constexpr const char* kFirstFrameLine = "First frame shown";

/// Plays the run in its window, at most 60 frames a second, until the window is closed, the process is told to end
/// (SIGTERM, SIGINT) or the game asks to. Gives the exit status.
int PlayInWindow(Run& run, Window& window);

}  // namespace hall
