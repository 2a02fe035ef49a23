#include "support/hostile_pictures.h"

#include <turbojpeg.h>
#include <zlib.h>

#include <memory>
#include <vector>

#include "engine/core/fault.h"

namespace hall {
namespace {

std::string BigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string Chunk(std::string_view type, std::string_view data) {
    std::string chunk = BigEndian(static_cast<uint32_t>(data.size())) + std::string(type) + std::string(data);
    const auto* bytes = reinterpret_cast<const Bytef*>(chunk.data() + 4);
    return chunk + BigEndian(static_cast<uint32_t>(crc32(0, bytes, static_cast<uInt>(chunk.size() - 4))));
}

std::string Header(PixelSize size) {
    return Chunk("IHDR", BigEndian(size.width) + BigEndian(size.height) + std::string{8, 6, 0, 0, 0});
}

/// Compresses `bytes` zeros, and then more until the stream is `most` long, if it is given.
std::string Deflated(size_t bytes, size_t most = 0) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const std::vector<Bytef> zeros(1 << 20);
    std::string out;
    std::vector<Bytef> buffer(1 << 16);
    const auto pump = [&](int flush) {
        do {
            stream.next_out = buffer.data();
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, flush);
            out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    };
    while (bytes > 0 || out.size() + 64 < most) {
        const size_t part = bytes > 0 ? std::min(bytes, zeros.size()) : zeros.size();
        stream.next_in = const_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(part);
        pump(Z_NO_FLUSH);
        bytes -= std::min(bytes, part);
    }
    stream.avail_in = 0;
    pump(Z_FINISH);
    deflateEnd(&stream);
    return out;
}

size_t RowBytes(PixelSize size) { return static_cast<size_t>(size.height) * (1 + 4 * size.width); }

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";

}  // namespace

std::string PngWithLongImageData(PixelSize size, size_t bytes) {
    return Text(kSignature, Header(size), Chunk("IDAT", Deflated(RowBytes(size), bytes)), Chunk("IEND", ""));
}

std::string PngWithTextChunks(PixelSize size, int chunks, size_t textBytes) {
    std::string png = Text(kSignature, Header(size));
    const std::string text = Chunk("zTXt", std::string("Comment\0\0", 9) + Deflated(textBytes));
    for (int chunk = 0; chunk < chunks; ++chunk) png += text;
    return png + Chunk("IDAT", Deflated(RowBytes(size))) + Chunk("IEND", "");
}

std::string JpegWithScans(PixelSize size, int scans) {
    const std::vector<unsigned char> grey(static_cast<size_t>(size.width) * size.height * 3, 128);
    const std::unique_ptr<void, decltype(&tjDestroy)> encoder(tjInitCompress(), tjDestroy);
    unsigned char* file = nullptr;
    unsigned long length = 0;
    if (tjCompress2(encoder.get(), grey.data(), size.width, 0, size.height, TJPF_RGB, &file, &length, TJSAMP_444, 90,
                    TJFLAG_PROGRESSIVE) != 0) {
        throw Fault("The JPEG can't be made");
    }
    const std::string jpeg(reinterpret_cast<const char*>(file), length);
    tjFree(file);

    // The segments, each scan with its coded data, which runs on to the next marker that is not a restart.
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(jpeg[at]); };
    std::vector<std::string_view> segments;
    for (size_t at = 2; at + 4 <= jpeg.size() && byte(at + 1) != 0xd9;) {
        size_t end = at + 2 + (byte(at + 2) << 8 | byte(at + 3));
        if (byte(at + 1) == 0xda) {
            while (!(byte(end) == 0xff && byte(end + 1) != 0 && (byte(end + 1) & 0xf8) != 0xd0)) ++end;
        }
        segments.push_back(std::string_view(jpeg).substr(at, end - at));
        at = end;
    }
    // A first pass over some of the brightness's detail is repeated at full precision, with the tables it was coded
    // with: a grey picture has no detail, so the same few bytes stand for it each time, and every decoder takes it.
    std::string_view tables;
    std::string repeated;
    for (const std::string_view segment : segments) {
        if (segment[1] == '\xc4') tables = segment;
        const bool isDetail = segment[1] == '\xda' && segment[4] == 1 && segment[5] == 1 && segment[7] != 0;
        if (isDetail && (segment[9] & 0xf0) == 0 && (repeated.empty() || segment.size() < repeated.size())) {
            repeated = Text(tables, segment);
        }
    }
    const size_t scan = repeated.find("\xff\xda");
    repeated[scan + 9] = 0;
    std::string more = repeated.substr(0, scan);
    for (int count = static_cast<int>(std::ranges::count(segments, '\xda', [](auto s) { return s[1]; })); count < scans;
         ++count) {
        more += repeated.substr(scan);
    }
    return jpeg.substr(0, jpeg.size() - 2) + more + jpeg.substr(jpeg.size() - 2);
}

}  // namespace hall
