#include "engine/render/image.h"

#include <png.h>
#include <turbojpeg.h>
#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

namespace hall {
namespace {

constexpr unsigned kFull = 255;

thread_local int decodedOnThisThread = 0;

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

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
/// Room in a PNG file for its chunks other than the image data.
constexpr size_t kRoomForChunks = 64 << 10;

/// What of a PNG file its pixels need, and what that costs.
struct PngParts {
    PixelSize size;
    /// The image data unpacks to exactly this: each row, with the byte that says how it is filtered.
    size_t rowBytes = 0;
    /// The file with only the chunks that make its pixels, in their order.
    std::string kept;
    std::vector<std::string_view> imageData;
};

uint32_t BigEndian(std::string_view bytes) {
    const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

/// The bytes of the filtered rows of a picture, interlaced or not; 0 for a kind of pixel that PNG doesn't have.
size_t RowBytesOf(PixelSize size, int depth, int colourType, bool interlaced) {
    const std::map<int, std::pair<int, std::vector<int>>> kinds{
        {0, {1, {1, 2, 4, 8, 16}}}, {2, {3, {8, 16}}}, {3, {1, {1, 2, 4, 8}}}, {4, {2, {8, 16}}}, {6, {4, {8, 16}}}};
    const auto kind = kinds.find(colourType);
    if (kind == kinds.end() || std::ranges::find(kind->second.second, depth) == kind->second.second.end()) return 0;
    const size_t bitsPerPixel = static_cast<size_t>(kind->second.first) * depth;
    const auto rows = [&](int width, int height) {
        return width > 0 && height > 0 ? height * (1 + (width * bitsPerPixel + 7) / 8) : 0;
    };
    if (!interlaced) return rows(size.width, size.height);
    // The seven passes: where each starts, and how far apart its pixels are.
    constexpr int kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                   {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    size_t bytes = 0;
    for (const auto& [x, y, across, down] : kPasses) {
        bytes += rows((size.width - x + across - 1) / across, (size.height - y + down - 1) / down);
    }
    return bytes;
}

/// The most that image data of these rows may take: stored or coded without any gain, it grows by an eighth at most.
size_t MostBytesForRows(size_t rowBytes) { return rowBytes + rowBytes / 8 + kRoomForChunks; }

/// Walks the chunks of a PNG without unpacking any. None for a file that is no PNG, is larger than `most`, or is
/// longer than its pixels need.
std::optional<PngParts> SplitPng(std::string_view bytes, PixelSize most) {
    if (!bytes.starts_with(kPngSignature)) return std::nullopt;
    PngParts png{.kept = std::string(kPngSignature)};
    for (size_t at = kPngSignature.size(); at + 12 <= bytes.size();) {
        const size_t length = BigEndian(bytes.substr(at));
        if (length > bytes.size() - at - 12) return std::nullopt;
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::string_view data = bytes.substr(at + 8, length);
        const std::string_view chunk = bytes.substr(at, length + 12);
        at += chunk.size();

        if (png.kept.size() == kPngSignature.size()) {
            if (type != "IHDR" || length != 13) return std::nullopt;
            png.size = {static_cast<int>(std::min<uint32_t>(BigEndian(data), INT32_MAX)),
                        static_cast<int>(std::min<uint32_t>(BigEndian(data.substr(4)), INT32_MAX))};
            if (!IsSaneSize(png.size.width, png.size.height, most)) return std::nullopt;
            png.rowBytes = RowBytesOf(png.size, data[8], data[9], data[12] != 0);
            if (png.rowBytes == 0 || bytes.size() > MostBytesForRows(png.rowBytes)) return std::nullopt;
        } else if (type == "IDAT") {
            png.imageData.push_back(data);
        } else if (type == "IEND") {
            png.kept += chunk;
            return png;
        } else if (type != "PLTE" && type != "tRNS" && type != "gAMA" && type != "cHRM" && type != "sRGB") {
            // Text, colour profiles and the like change no pixel; a critical chunk that we don't know is damage.
            if ((type[0] & 0x20) == 0) return std::nullopt;
            continue;
        }
        png.kept += chunk;
    }
    return std::nullopt;
}

/// Whether the image data unpacks to no more than its rows. Past them, libpng would go on unpacking and discarding
/// whatever the stream holds: a megabyte of it can stand for a gigabyte.
bool FitsItsRows(const PngParts& png) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return false;
    std::array<Bytef, 64 << 10> scratch{};
    size_t unpacked = 0;
    int result = Z_OK;
    for (const std::string_view data : png.imageData) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        stream.avail_in = static_cast<uInt>(data.size());
        do {
            stream.next_out = scratch.data();
            stream.avail_out = static_cast<uInt>(scratch.size());
            result = inflate(&stream, Z_NO_FLUSH);
            unpacked += scratch.size() - stream.avail_out;
        } while (result == Z_OK && stream.avail_out == 0 && unpacked <= png.rowBytes);
        if (result == Z_BUF_ERROR) result = Z_OK;  // It has taken all of this chunk.
        if (result != Z_OK || unpacked > png.rowBytes) break;
    }
    inflateEnd(&stream);
    return (result == Z_OK || result == Z_STREAM_END) && unpacked <= png.rowBytes;
}

/// Unpacking the image data twice costs a quarter to three quarters more: worth it only for files from outside.
std::optional<Image> ReadPng(std::string_view bytes, PixelSize most, bool isFromOutside) {
    std::optional<PngParts> parts;
    if (isFromOutside) {
        parts = SplitPng(bytes, most);
        if (!parts || !FitsItsRows(*parts)) return std::nullopt;
        bytes = parts->kept;
    }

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
    Premultiply(image);
    return image;
}

/// How many scans a JPEG file has, counted up to one more than `most`, from its markers alone.
int CountScans(std::string_view bytes, int most) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    constexpr unsigned kMarker = 0xff;
    constexpr unsigned kScan = 0xda;
    constexpr unsigned kEnd = 0xd9;
    const auto isRestart = [](unsigned code) { return code >= 0xd0 && code <= 0xd7; };
    int scans = 0;
    size_t at = 2;  // behind the start of image
    while (at + 4 <= bytes.size() && scans <= most) {
        if (byte(at) != kMarker) return scans;
        const unsigned code = byte(at + 1);
        if (code == kMarker) {  // fill
            ++at;
            continue;
        }
        if (code == kEnd) return scans;
        if (isRestart(code) || code == 0x01) {
            at += 2;
            continue;
        }
        at += 2 + (byte(at + 2) << 8 | byte(at + 3));
        if (code != kScan) continue;
        ++scans;
        // The coded data runs on to the next marker; a marker byte inside it is followed by a zero or a restart.
        while (at + 1 < bytes.size() && !(byte(at) == kMarker && byte(at + 1) != 0 && !isRestart(byte(at + 1)))) ++at;
    }
    return scans;
}

std::optional<Image> DecodeJpeg(std::string_view bytes, PixelSize most) {
    const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
    const auto* file = reinterpret_cast<const unsigned char*>(bytes.data());
    int width = 0;
    int height = 0;
    int unused = 0;
    if (tjDecompressHeader3(decoder.get(), file, bytes.size(), &width, &height, &unused, &unused) != 0 ||
        !IsSaneSize(width, height, most) || CountScans(bytes, kMostJpegScans) > kMostJpegScans) {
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
    ++decodedOnThisThread;
    return bytes.starts_with("\xff\xd8\xff") ? DecodeJpeg(bytes, most) : ReadPng(bytes, most, false);
}

std::optional<Image> Image::DecodePng(std::string_view bytes, PixelSize most) {
    ++decodedOnThisThread;
    return ReadPng(bytes, most, true);
}

int Image::DecodedOnThisThread() { return decodedOnThisThread; }

size_t MostPngBytes(PixelSize size) {
    constexpr int kColourAndAlpha = 6;
    return MostBytesForRows(RowBytesOf(size, 8, kColourAndAlpha, false));
}

bool Image::Decompress(std::string_view bytes, Image& into) {
    const std::span pixels = std::as_writable_bytes(into.Pixels());
    return ZSTD_decompress(pixels.data(), pixels.size(), bytes.data(), bytes.size()) == pixels.size();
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

namespace {

/// Which source pixels make up each of `to` pixels across `from`, and how much of each.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Taps> TapsFor(int from, int to) {
    const double step = static_cast<double>(from) / to;
    std::vector<Taps> all(to);
    for (int i = 0; i < to; ++i) {
        const double begin = i * step;
        const double end = std::min((i + 1) * step, static_cast<double>(from));
        all[i].first = static_cast<int>(begin);
        for (int source = all[i].first; source < end; ++source) {
            const double covered = std::min(end, source + 1.0) - std::max(begin, static_cast<double>(source));
            all[i].weights.push_back(static_cast<float>(covered / step));
        }
    }
    return all;
}

using Sum = std::array<float, 4>;

void Add(Sum& sum, const Pixel& pixel, float weight) {
    sum[0] += pixel.r * weight;
    sum[1] += pixel.g * weight;
    sum[2] += pixel.b * weight;
    sum[3] += pixel.a * weight;
}

void Add(Sum& sum, const Sum& other, float weight) {
    for (size_t channel = 0; channel < sum.size(); ++channel) sum[channel] += other[channel] * weight;
}

uint8_t Channel(float value) { return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

}  // namespace

Image Image::ShrunkToFit(PixelSize most) const {
    if (width_ <= most.width && height_ <= most.height) return *this;
    const double scale = std::min(static_cast<double>(most.width) / width_, static_cast<double>(most.height) / height_);
    const int width = std::clamp(static_cast<int>(std::lround(width_ * scale)), 1, most.width);
    const int height = std::clamp(static_cast<int>(std::lround(height_ * scale)), 1, most.height);

    // Across first, into sums of full precision; then down.
    const std::vector<Taps> across = TapsFor(width_, width);
    std::vector<Sum> rows(static_cast<size_t>(width) * height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width; ++x) {
            Sum& sum = rows[static_cast<size_t>(y) * width + x];
            for (size_t i = 0; i < across[x].weights.size(); ++i) {
                Add(sum, At(across[x].first + static_cast<int>(i), y), across[x].weights[i]);
            }
        }
    }
    const std::vector<Taps> down = TapsFor(height_, height);
    Image shrunk(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Sum sum{};
            for (size_t i = 0; i < down[y].weights.size(); ++i) {
                Add(sum, rows[(down[y].first + i) * width + x], down[y].weights[i]);
            }
            shrunk.At(x, y) = {Channel(sum[0]), Channel(sum[1]), Channel(sum[2]), Channel(sum[3])};
        }
    }
    return shrunk;
}

}  // namespace hall
