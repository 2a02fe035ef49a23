#include "engine/render/image.h"

#include <png.h>
#include <turbojpeg.h>
#include <zstd.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace hall {
namespace {

constexpr unsigned kFull = 255;

void Premultiply(Image& image) {
    for (Pixel& pixel : image.Pixels()) {
        if (pixel.a == kFull) continue;
        const auto scale = [&](unsigned value) { return static_cast<uint8_t>((value * pixel.a + kFull / 2) / kFull); };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}

void Unpremultiply(Image& image) {
    for (Pixel& pixel : image.Pixels()) {
        if (pixel.a == kFull || pixel.a == 0) continue;
        const auto scale = [&](unsigned value) {
            return static_cast<uint8_t>(std::min(kFull, (value * kFull + pixel.a / 2U) / pixel.a));
        };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}

bool IsSaneSize(int64_t width, int64_t height, PixelSize most = {kLongestImageSide, kLongestImageSide}) {
    return width > 0 && height > 0 && width <= std::min(most.width, kLongestImageSide) &&
           height <= std::min(most.height, kLongestImageSide);
}

std::optional<Image> DecodePng(std::string_view bytes, PixelSize most) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) return std::nullopt;
    if (!IsSaneSize(png.width, png.height, most)) {
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (png_image_finish_read(&png, nullptr, image.Pixels().data(), 0, nullptr) == 0) return std::nullopt;
    return image;
}

std::optional<Image> DecodeJpeg(std::string_view bytes, PixelSize most) {
    const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
    const auto* file = reinterpret_cast<const unsigned char*>(bytes.data());
    int width = 0;
    int height = 0;
    int unused = 0;
    if (tjDecompressHeader3(decoder.get(), file, bytes.size(), &width, &height, &unused, &unused) != 0 ||
        !IsSaneSize(width, height, most)) {
        return std::nullopt;
    }
    Image image(width, height);
    auto* pixels = reinterpret_cast<unsigned char*>(image.Pixels().data());
    if (tjDecompress2(decoder.get(), file, bytes.size(), pixels, width, 0, height, TJPF_RGBA, 0) != 0) {
        return std::nullopt;
    }
    return image;
}

}  // namespace

Image::Image(int width, int height, Pixel fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(Index(0, height_), fill) {}

std::optional<Image> Image::Decode(std::string_view bytes, PixelSize most) {
    if (bytes.starts_with("\xff\xd8\xff")) return DecodeJpeg(bytes, most);
    auto image = DecodePng(bytes, most);
    if (image) Premultiply(*image);
    return image;
}

std::optional<Image> Image::Decompress(std::string_view bytes, int width, int height) {
    if (!IsSaneSize(width, height)) return std::nullopt;
    Image image(width, height);
    const std::span pixels = std::as_writable_bytes(image.Pixels());
    if (ZSTD_decompress(pixels.data(), pixels.size(), bytes.data(), bytes.size()) != pixels.size()) return std::nullopt;
    return image;
}

std::string Image::EncodePng() const {
    if (Empty()) return {};
    Image straight = *this;
    Unpremultiply(straight);

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width_);
    png.height = static_cast<png_uint_32>(height_);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&png, bytes.data(), &size, 0, straight.pixels_.data(), 0, nullptr) == 0) return {};
    bytes.resize(size);
    return bytes;
}

bool Image::SavePng(const std::string& path) const {
    const std::string bytes = EncodePng();
    std::FILE* file = bytes.empty() ? nullptr : std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

Image Image::Crop(PixelRect area) const {
    Image part(area.width, area.height);
    const int left = std::max(area.x, 0);
    const int columns = std::min(area.x + area.width, width_) - left;
    const int bottom = std::min(area.y + area.height, height_);
    for (int y = std::max(area.y, 0); y < bottom && columns > 0; ++y) {
        std::copy_n(&At(left, y), columns, &part.At(left - area.x, y - area.y));
    }
    return part;
}

}  // namespace hall
