#include "engine/system/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/system/files.h"

namespace hall {

// The folder itself is locked, not a file in it: that works in a read-only folder and on a full disk, and leaves
// nothing behind. Close-on-exec keeps the lock from passing to a browser that the game starts.
FolderLock::FolderLock(const std::string& folder) {
    if (folder.empty() || !CreateFolders(folder)) return;
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    heldElsewhere_ = errno == EWOULDBLOCK;
    close(descriptor_);
    descriptor_ = -1;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace hall
