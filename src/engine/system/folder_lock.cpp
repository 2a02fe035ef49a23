#include "engine/system/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "engine/system/files.h"

namespace hall {
namespace {

// The system lets go of a copy that has just ended or been killed only as it tears the process down, some tens of
// milliseconds later: a player who starts the game again at once is not to be sent away for that.
constexpr int kTries = 100;
constexpr auto kBetweenTries = std::chrono::milliseconds(10);

}  // namespace

// The folder itself is locked, not a file in it: that works in a read-only folder and on a full disk, and leaves
// nothing behind. Close-on-exec keeps the lock from passing to a browser that the game starts.
FolderLock::FolderLock(const std::string& folder) {
    if (folder.empty() || !CreateFolders(folder)) return;
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) return;
    for (int tries = 1; flock(descriptor_, LOCK_EX | LOCK_NB) != 0; ++tries) {
        if (errno != EWOULDBLOCK || tries == kTries) {
            heldElsewhere_ = errno == EWOULDBLOCK;
            close(descriptor_);
            descriptor_ = -1;
            return;
        }
        std::this_thread::sleep_for(kBetweenTries);
    }
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace hall
