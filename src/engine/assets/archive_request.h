#pragma once

#include "engine/assets/archive.h"

namespace hall {

/// An archive that is being opened on another thread.
class ArchiveRequest {
public:
    /// Opens the file at `path`, whose data starts at byte `offset`.
    ArchiveRequest(std::string path, size_t offset);
    /// The same for a file that has been read already.
    ArchiveRequest(std::string path, std::string bytes, size_t offset);
    ~ArchiveRequest();

    /// Waits for the archive if need be, so the frame in which it arrives never depends on the disk. Null, with an
    /// error in the log that names the file, when it is missing or damaged.
    ArchivePtr Take();

private:
    struct Work;
    std::unique_ptr<Work> work_;
};

}  // namespace hall
