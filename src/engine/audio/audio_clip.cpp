#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <string_view>

namespace hall {
namespace {

// The length is the sample count on the last page over the rate in the first, so nothing needs decoding.
constexpr std::string_view kPageMark{"OggS\0", 5};
constexpr std::string_view kVorbisMark = "\x01vorbis";
constexpr size_t kVorbisMarkAt = 28;
constexpr size_t kRateAt = kVorbisMarkAt + 12;
constexpr size_t kPageFlagsAt = 5;
constexpr size_t kPageSamplesAt = 6;
constexpr uint64_t kLastPageFlag = 4;

/// Zero when the number lies beyond the end.
uint64_t LittleEndianAt(std::string_view bytes, size_t start, size_t size) {
    if (start + size > bytes.size()) return 0;
    uint64_t value = 0;
    for (size_t i = size; i-- > 0;) value = value << 8U | static_cast<unsigned char>(bytes[start + i]);
    return value;
}

}  // namespace

ClipPtr MakeClip(std::string name, std::string bytes) {
    const uint64_t rate = LittleEndianAt(bytes, kRateAt, sizeof(uint32_t));
    if (rate == 0 || !bytes.starts_with(kPageMark)) return nullptr;
    if (bytes.compare(kVorbisMarkAt, kVorbisMark.size(), kVorbisMark) != 0) return nullptr;

    const size_t lastPage = bytes.rfind(kPageMark);
    if ((LittleEndianAt(bytes, lastPage + kPageFlagsAt, 1) & kLastPageFlag) == 0) return nullptr;  // Cut short.
    const uint64_t samples = LittleEndianAt(bytes, lastPage + kPageSamplesAt, sizeof(uint64_t));

    const float length = static_cast<float>(samples) / static_cast<float>(rate);
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), std::move(bytes), length});
}

}  // namespace hall
