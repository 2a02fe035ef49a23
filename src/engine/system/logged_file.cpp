#include "engine/system/logged_file.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/system/files.h"

namespace hall {
namespace {

constexpr size_t kLogHeaderBytes = 32;
constexpr size_t kFrameHeaderBytes = 24;
constexpr uint32_t kLogMagic = 0x377f0682;  // Its last bit tells the order of the words that the sums add.

uint32_t BigEndian(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

uint32_t LittleEndian(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 4; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// The running sum that chains the log's header and frames: a torn or stale frame breaks it.
class Sum {
public:
    explicit Sum(bool bigEndian) : bigEndian_(bigEndian) {}

    void Add(std::string_view bytes) {
        for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            first_ += Word(bytes, at) + second_;
            second_ += Word(bytes, at + 4) + first_;
        }
    }
    bool Matches(std::string_view bytes, size_t at) const {
        return BigEndian(bytes, at) == first_ && BigEndian(bytes, at + 4) == second_;
    }

private:
    uint32_t Word(std::string_view bytes, size_t at) const {
        return bigEndian_ ? BigEndian(bytes, at) : LittleEndian(bytes, at);
    }

    bool bigEndian_;
    uint32_t first_ = 0;
    uint32_t second_ = 0;
};

void LayOver(std::string& image, std::string_view log) {
    if (log.size() < kLogHeaderBytes || (BigEndian(log, 0) | 1) != (kLogMagic | 1)) return;
    const uint32_t pageBytes = BigEndian(log, 8);
    if (pageBytes < 512 || pageBytes > 65536 || (pageBytes & (pageBytes - 1)) != 0) return;
    Sum sum(BigEndian(log, 0) & 1);
    sum.Add(log.substr(0, 24));
    if (!sum.Matches(log, 24)) return;

    // The file grows by at most a page a frame, so a page numbered past that is damage, even with a right sum.
    const size_t mostPages =
        image.size() / pageBytes + (log.size() - kLogHeaderBytes) / (kFrameHeaderBytes + pageBytes);

    // A frame counts once a commit that follows it is whole; those after the last such commit are left out.
    std::vector<std::pair<uint32_t, std::string_view>> uncommitted;
    for (size_t at = kLogHeaderBytes; at + kFrameHeaderBytes + pageBytes <= log.size();
         at += kFrameHeaderBytes + pageBytes) {
        const std::string_view frame = log.substr(at, kFrameHeaderBytes + pageBytes);
        if (frame.substr(8, 8) != log.substr(16, 8)) break;  // Left from an earlier round of the log.
        sum.Add(frame.substr(0, 8));
        sum.Add(frame.substr(kFrameHeaderBytes));
        const uint32_t page = BigEndian(frame, 0);
        const uint32_t pagesAfterCommit = BigEndian(frame, 4);
        if (!sum.Matches(frame, 16) || page == 0 || page > mostPages || pagesAfterCommit > mostPages) break;
        uncommitted.emplace_back(page, frame.substr(kFrameHeaderBytes));
        if (pagesAfterCommit != 0) {
            for (const auto& [number, bytes] : uncommitted) {
                const size_t start = size_t{number - 1} * pageBytes;
                if (image.size() < start + pageBytes) image.resize(start + pageBytes);
                image.replace(start, pageBytes, bytes);
            }
            image.resize(size_t{pagesAfterCommit} * pageBytes);
            uncommitted.clear();
        }
    }
}

}  // namespace

std::optional<std::string> ReadWithLog(const std::string& path) {
    std::optional<std::string> image = ReadFile(path);
    if (image) LayOver(*image, ReadFile(path + "-wal").value_or(""));
    return image;
}

}  // namespace hall
