#include "pack/sound_midi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>

namespace hall::pack {
namespace {

constexpr uint32_t kMetaEvent = 0xFF;
constexpr uint32_t kTempo = 0x51;
constexpr uint32_t kSystemEvent = 0xF0;
constexpr uint32_t kProgramChange = 0xC0;
constexpr uint32_t kChannelPressure = 0xD0;
constexpr uint32_t kTopBit = 0x80;

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    bool AtEnd() const { return rest_.empty(); }

    Reader Take(size_t count) {
        if (count > rest_.size()) throw std::runtime_error("its MIDI file is cut short");
        const Reader taken(rest_.substr(0, count));
        rest_.remove_prefix(count);
        return taken;
    }

    uint32_t Number(size_t bytes) {
        uint32_t value = 0;
        for (const unsigned char byte : Take(bytes).rest_) value = value << 8 | byte;
        return value;
    }

    /// Seven bits a byte, for as long as the top bit is set.
    uint32_t ElasticNumber() {
        uint32_t value = 0;
        for (uint32_t byte = kTopBit; (byte & kTopBit) != 0;) {
            byte = Number(1);
            value = value << 7 | (byte & ~kTopBit);
        }
        return value;
    }

    /// The body of the header or of a track, which follows a name and a size.
    Reader Chunk() {
        Take(4);
        return Take(Number(4));
    }

private:
    std::string_view rest_;
};

/// Walks a track and notes its tempos. abc2midi spells out the status of every event, so none need be remembered.
uint32_t TicksOf(Reader track, std::set<uint32_t>& tempos) {
    uint32_t ticks = 0;
    while (!track.AtEnd()) {
        ticks += track.ElasticNumber();
        const uint32_t status = track.Number(1);
        const uint32_t kind = status & 0xF0;
        if (status == kMetaEvent) {
            const uint32_t type = track.Number(1);
            Reader data = track.Take(track.ElasticNumber());
            if (type == kTempo) tempos.insert(data.Number(3));
        } else if (kind == kSystemEvent) {
            track.Take(track.ElasticNumber());
        } else {
            track.Take(kind == kProgramChange || kind == kChannelPressure ? 1 : 2);
        }
    }
    return ticks;
}

}  // namespace

double LoopSeconds(std::string_view midi) {
    Reader file(midi);
    Reader header = file.Chunk();
    header.Take(4);  // the format and the number of tracks
    const double ticksPerBeat = header.Number(2);

    std::set<uint32_t> microsecondsPerBeat;
    uint32_t ticks = 0;
    while (!file.AtEnd()) ticks = std::max(ticks, TicksOf(file.Chunk(), microsecondsPerBeat));
    if (microsecondsPerBeat.size() != 1) throw std::runtime_error("a tune must keep one tempo");

    const double beats = std::round(2 * ticks / ticksPerBeat) / 2;
    if (beats == 0) throw std::runtime_error("the tune has no notes");
    return beats * *microsecondsPerBeat.begin() / 1e6;
}

}  // namespace hall::pack
