#include "engine/render/texture.h"

#include <atomic>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/gl/device.h"

namespace hall {

Texture::Texture(Image image, std::string name)
    : name_(std::move(name)), width_(image.Width()), height_(image.Height()), pixels_(std::move(image)) {}

Texture::Texture(std::string name, int width, int height, std::function<Image()> load)
    : name_(std::move(name)), width_(width), height_(height), load_(std::move(load)) {}

Texture::Texture(int width, int height, ChannelOrder order) : width_(width), height_(height), order_(order) {}

Texture::~Texture() { gl::DeleteTexture(handle_); }

void Texture::Load() const {
    if (!load_ || handle_ != 0 || !pixels_.Empty()) return;
    pixels_ = load_();
    if (pixels_.Width() != width_ || pixels_.Height() != height_) {
        LogError("The picture ", name_, " is damaged");
        pixels_ = {};
        load_ = nullptr;
    }
}

void Texture::Unload() const {
    if (!load_) return;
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
