#pragma once

#include <string>

namespace hall {

/// Keeps a second copy of the game off a data folder while this one runs: two copies would each write what they
/// changed over what the other changed. The system lets go when the process ends, however it ends, so a crash never
/// locks the player out.
class FolderLock {
public:
    /// Creates the folder if need be, and waits about a second for a copy that is just ending. Where locks don't work,
    /// nothing is held and the game goes on as it would alone.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Whether another process holds the folder, in which case this one holds nothing.
    bool HeldElsewhere() const { return heldElsewhere_; }

private:
    int descriptor_ = -1;
    bool heldElsewhere_ = false;
};

}  // namespace hall
