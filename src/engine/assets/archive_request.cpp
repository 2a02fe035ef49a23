/*
 * Runs Archive's loading functions through std::async and keeps the future until Take collects the
 * result.
 */
#include "engine/assets/archive_request.h"

#include <future>

#include "engine/core/fault.h"

namespace hall {
struct ArchiveRequest::Work {
    std::future<ArchivePtr> archive;
};

ArchiveRequest::ArchiveRequest(std::string path, size_t offset)
    : work_(new Work{std::async(std::launch::async, &Archive::FromFile, std::move(path), offset)}) {}

// The task owns the moved bytes, so the view that FromBytes gets stays valid while it runs.
ArchiveRequest::ArchiveRequest(std::string path, std::string bytes, size_t offset)
    : work_(new Work{std::async(std::launch::async, &Archive::FromBytes, std::move(path), std::move(bytes), offset)}) {}

ArchiveRequest::~ArchiveRequest() = default;

// Call it once: getting the result empties the future.
ArchivePtr ArchiveRequest::Take() {
    ArchivePtr archive;
    Guarded([&] { archive = work_->archive.get(); });
    return archive;
}

}  // namespace hall
