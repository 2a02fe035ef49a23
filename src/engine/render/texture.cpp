#include "engine/render/texture.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/gl/device.h"

namespace hall {
namespace {

/// Threads that help to unpack a screen's pages. Starting a thread can take a millisecond, so they start when the first
/// page is read, which is not on the main thread, and wait. Work is shared with those that wake in time, and the
/// thread that shares it does the rest, so a busy machine is never slower than one thread.
class Unpackers {
public:
    /// A forked process has none of its parent's threads, and starts its own.
    static Unpackers& Get() {
        static std::mutex making;
        // Never destroyed, as their threads wait to the end. A parent's are kept too, and not seen as leaked.
        static auto& made = *new std::vector<std::unique_ptr<Unpackers>>;
        const std::scoped_lock lock(making);
        if (made.empty() || made.back()->process_ != getpid()) made.emplace_back(new Unpackers);
        return *made.back();
    }

    /// Runs `work` here and on the helpers that wake before it returns here, and then waits for those.
    void Share(const std::function<void()>& work) {
        const std::scoped_lock sharing(sharing_);
        {
            const std::scoped_lock lock(mutex_);
            work_ = &work;
            ++round_;
        }
        wake_.notify_all();
        work();
        std::unique_lock lock(mutex_);
        work_ = nullptr;
        finished_.wait(lock, [this] { return busy_ == 0; });
    }

private:
    /// More give a screen's few pages no further gain.
    static constexpr unsigned kMostHelpers = 3;

    Unpackers() {
        const unsigned helpers = std::min(kMostHelpers, std::max(std::thread::hardware_concurrency(), 1U) - 1);
        for (unsigned helper = 0; helper < helpers; ++helper) std::thread([this] { Help(); }).detach();
    }

    void Help() {
        uint64_t seen = 0;
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [&] { return round_ != seen; });
            seen = round_;
            if (!work_) continue;
            const std::function<void()>& work = *work_;
            ++busy_;
            lock.unlock();
            work();
            lock.lock();
            if (--busy_ == 0) finished_.notify_all();
        }
    }

    const pid_t process_ = getpid();
    std::mutex sharing_;  // One share at a time.
    std::mutex mutex_;    // Guards the work, its round and the helpers at it.
    std::condition_variable wake_;
    std::condition_variable finished_;
    const std::function<void()>* work_ = nullptr;
    uint64_t round_ = 0;
    int busy_ = 0;
};

}  // namespace

Texture::Texture(Image image, std::string name)
    : name_(std::move(name)), width_(image.Width()), height_(image.Height()), pixels_(std::move(image)) {}

Texture::Texture(std::string name, int width, int height, std::function<Image()> load)
    : name_(std::move(name)), width_(width), height_(height), load_(std::move(load)) {}

Texture::Texture(int width, int height, ChannelOrder order) : width_(width), height_(height), order_(order) {}

std::shared_ptr<Texture> Texture::Packed(std::string name, int width, int height, std::string packed) {
    Unpackers::Get();
    std::shared_ptr<Texture> texture(new Texture(width, height, ChannelOrder::Plain));
    texture->name_ = std::move(name);
    // A page that claims more than any picture may have is damaged, and is said to be when it is first drawn.
    if (std::min(width, height) < 1 || std::max(width, height) > kLongestImageSide) {
        texture->load_ = [] { return Image(); };
    } else {
        texture->packed_ = std::move(packed);
    }
    return texture;
}

Texture::~Texture() { gl::DeleteTexture(handle_); }

void Texture::Load() const {
    if (!NeedsLoading()) return;
    if (!packed_.empty()) {
        pixels_ = Image(width_, height_);
        if (!Image::Decompress(packed_, pixels_)) Damaged();
        return;
    }
    pixels_ = load_();
    if (pixels_.Width() != width_ || pixels_.Height() != height_) Damaged();
}

void Texture::Damaged() const {
    LogError("The picture ", name_, " is damaged");
    pixels_ = {};
    load_ = nullptr;
    packed_.clear();
}

void Texture::UnpackTogether(std::span<const Texture* const> textures) {
    std::vector<const Texture*> waiting;
    for (const Texture* texture : textures) {
        if (!texture->packed_.empty() && texture->NeedsLoading() && std::ranges::count(waiting, texture) == 0) {
            waiting.push_back(texture);
        }
    }
    if (waiting.size() < 2) return;
    // The largest first, so that no thread is left with a large page at the end. Their memory is taken here, as the
    // helpers' own heaps are new, and the system is slow to hand out memory that the process has never touched.
    std::ranges::sort(waiting, std::greater{},
                      [](const Texture* texture) { return texture->width_ * texture->height_; });
    for (const Texture* texture : waiting) texture->pixels_ = Image(texture->width_, texture->height_);
    std::vector<char> whole(waiting.size());
    std::atomic<size_t> next = 0;
    Unpackers::Get().Share([&] {
        for (size_t at = next++; at < waiting.size(); at = next++) {
            whole[at] = Image::Decompress(waiting[at]->packed_, waiting[at]->pixels_);
        }
    });
    for (size_t at = 0; at < waiting.size(); ++at) {
        if (!whole[at]) waiting[at]->Damaged();
    }
}

void Texture::Unload() const {
    if (!CanLoadAgain()) return;
    gl::DeleteTexture(std::exchange(handle_, 0));
    pixels_ = {};
}

Image Texture::Read(PixelRect area) const {
    Load();
    return handle_ != 0 ? gl::ReadTexture(handle_, area) : pixels_.Crop(area);
}

unsigned Texture::Handle() const {
    if (handle_ == 0) {
        Load();
        handle_ = gl::CreateTexture(width_, height_, pixels_, order_);
        if (handle_ != 0) pixels_ = {};
    }
    return handle_;
}

PixelRect Texture::ChangedSince(uint64_t revision) const {
    return revision == revision_ ? PixelRect{} : PixelRect{0, 0, width_, height_};
}

void Texture::Touch() { revision_ = NextRevision(); }

void Texture::Reset(int width, int height) {
    gl::DeleteTexture(std::exchange(handle_, 0));
    width_ = width;
    height_ = height;
    Touch();
}

uint64_t Texture::NextRevision() {
    static std::atomic<uint64_t> last = 0;
    return ++last;
}

}  // namespace hall
