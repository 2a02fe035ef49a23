#include "engine/assets/archive_request.h"

#include <algorithm>
#include <future>
#include <list>

#include "engine/core/fault.h"
#include "engine/core/services.h"

namespace hall {
namespace {

class PageDecoder {
public:
    void Decode(const Archive& archive) {
        std::erase_if(jobs_, [](const Job& job) {
            return job.done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        for (const TexturePtr& page : archive.Textures()) {
            // A page with one picture is a backdrop, of which a screen shows one out of several.
            if (std::ranges::count(archive.Sprites(), page, &Sprite::texture) < 2) continue;
            jobs_.push_back({page, std::async(std::launch::async, &Texture::Prepare, page.get())});
        }
    }

private:
    /// The page is held here and not by the thread, since only the main thread may free a texture.
    struct Job {
        TexturePtr page;
        std::future<void> done;
    };

    std::list<Job> jobs_;
};

}  // namespace

struct ArchiveRequest::Work {
    std::future<ArchivePtr> archive;
};

ArchiveRequest::ArchiveRequest(std::string path, std::size_t offset)
    : work_(new Work{std::async(std::launch::async, &Archive::FromFile, std::move(path), offset)}) {}

ArchiveRequest::ArchiveRequest(std::string path, std::string bytes, std::size_t offset)
    : work_(new Work{std::async(std::launch::async, &Archive::FromBytes, std::move(path), std::move(bytes), offset)}) {}

ArchiveRequest::~ArchiveRequest() = default;

ArchivePtr ArchiveRequest::Take() {
    ArchivePtr archive;
    Guarded([&] { archive = work_->archive.get(); });
    if (auto* decoder = Services::Current().Find<PageDecoder>(); decoder && archive) decoder->Decode(*archive);
    return archive;
}

void DecodeArchivesAhead() { Service<PageDecoder>(); }

}  // namespace hall
