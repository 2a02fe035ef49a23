/*
 * Unpacks a whole zip held in memory. Unzip finds the end record, follows it to the central
 * directory and reads the entries in the order listed there, taking each one's data from behind
 * its local header. Numbers and names are read through Reader, which moves forward and checks its
 * bounds. The first problem throws a Fault, so the caller gets all entries or none.
 */
#include "engine/assets/zip_reader.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/fault.h"

// A zip is its entries, each after a local header, then a central directory that lists them, then an end record that
// says where the directory is. Only what the packer writes is read: entries stored or deflated, no encryption, no
// 64-bit sizes, one disk. Numbers are little-endian.
namespace hall {
namespace {

constexpr uint32_t kLocalHeader = 0x04034b50;
constexpr uint32_t kDirectoryEntry = 0x02014b50;
constexpr uint32_t kEndRecord = 0x06054b50;
constexpr size_t kEndRecordSize = 22;
constexpr size_t kLongestComment = 0xFFFF;
constexpr uint16_t kStored = 0;
constexpr uint16_t kDeflated = 8;
constexpr uint16_t kEncrypted = 1;
// A 32-bit field holds this when the real value is in a separate 64-bit field.
constexpr uint32_t kNeedsMoreBits = 0xFFFFFFFF;
/// A damaged directory can claim any size.
constexpr uint32_t kLargestEntry = 64 << 20;

/// Reads numbers from a stretch of the archive, and throws when they would run past its end.
class Reader {
public:
    Reader(std::string_view bytes, size_t at) : bytes_(bytes), at_(at) {}

    uint16_t Short() {
        // Read in a statement of its own, because the operands of `|` have no fixed order. The
        // bytes 0x34, 0x12 give 0x1234.
        const uint32_t low = Byte();
        return static_cast<uint16_t>(low | Byte() << 8);
    }
    uint32_t Long() {
        const uint32_t low = Short();
        // The cast comes before the shift, since a uint16_t would be promoted to a signed int and
        // could overflow it.
        return low | static_cast<uint32_t>(Short()) << 16;
    }
    std::string_view Take(size_t count) {
        // Offsets come from the archive and may lie past its end; the min then leaves 0 bytes
        // instead of wrapping round to a huge number.
        if (count > bytes_.size() - std::min(at_, bytes_.size())) throw Fault("it is cut short or garbled");
        const std::string_view taken = bytes_.substr(at_, count);
        at_ += count;
        return taken;
    }
    void Skip(size_t count) { Take(count); }
    size_t At() const { return at_; }

private:
    uint32_t Byte() { return static_cast<uint8_t>(Take(1).front()); }

    std::string_view bytes_;
    size_t at_;
};

/// The end record, searched for backwards past a comment.
size_t FindEndRecord(std::string_view zip) {
    // Keeps the unsigned subtractions below from wrapping.
    if (zip.size() < kEndRecordSize) throw Fault("it is cut short or garbled");
    // The record starts at most 22 + 65535 bytes before the end, so in a zip of 100000 bytes the
    // search stops at 34443.
    const size_t earliest = zip.size() - std::min(zip.size(), kEndRecordSize + kLongestComment);
    // Starts one too high because the condition lowers `at` before the body runs: the first place
    // tried is 22 bytes from the end, the last is `earliest`.
    for (size_t at = zip.size() - kEndRecordSize + 1; at-- > earliest;) {
        Reader record(zip, at);
        if (record.Long() != kEndRecord) continue;
        record.Skip(16);
        // The signature may also turn up inside a comment or packed data, so it counts only when
        // the comment length reaches exactly to the end of the zip.
        if (record.Short() == zip.size() - at - kEndRecordSize) return at;
    }
    throw Fault("it is cut short or garbled");
}

std::string Inflate(std::string_view packed, uint32_t size, const std::string& name) {
    std::string bytes(size, '\0');
    z_stream stream{};
    // Negative window bits: raw deflate, as a zip holds it.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw Fault(name, " can't be unpacked");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = size;
    // All input and all output space are there, so one call has to finish. Data that unpacks to
    // more than `size` doesn't reach the stream's end, and data that unpacks to less fails the
    // total.
    const int result = inflate(&stream, Z_FINISH);
    const bool whole = result == Z_STREAM_END && stream.total_out == size;
    inflateEnd(&stream);
    if (!whole) throw Fault(name, " is garbled");
    return bytes;
}

// Reads one directory entry field by field, so the order of the reads is the format itself. It
// leaves `directory` at the start of the next entry, which is what lets Unzip simply call it
// again.
ZipEntry ReadEntry(std::string_view zip, Reader& directory) {
    if (directory.Long() != kDirectoryEntry) throw Fault("its directory is garbled");
    directory.Skip(4);
    const uint16_t flags = directory.Short();
    const uint16_t method = directory.Short();
    directory.Skip(4);
    const uint32_t checksum = directory.Long();
    const uint32_t packedSize = directory.Long();
    const uint32_t size = directory.Long();
    const uint16_t nameLength = directory.Short();
    const uint16_t extraLength = directory.Short();
    const uint16_t commentLength = directory.Short();
    directory.Skip(8);
    const uint32_t localAt = directory.Long();
    std::string name(directory.Take(nameLength));
    directory.Skip(extraLength + commentLength);

    if (flags & kEncrypted) throw Fault(name, " is encrypted");
    if (packedSize == kNeedsMoreBits || size == kNeedsMoreBits || localAt == kNeedsMoreBits) {
        throw Fault(name, " needs 64-bit sizes");
    }
    // Checked before Inflate, which allocates the claimed size up front.
    if (size > kLargestEntry) throw Fault(name, " is too large");

    // Offsets count from the start of `zip`, so anything before the data must have been cut off
    // already.
    Reader local(zip, localAt);
    if (local.Long() != kLocalHeader) throw Fault(name, " is garbled");
    // Passes over the local header's own sizes and checksum; those from the directory are used.
    local.Skip(22);
    const uint16_t localNameLength = local.Short();
    const uint16_t localExtraLength = local.Short();
    // The local name must be read anyway to get past it, and comparing it shows that the offset
    // leads to the right entry.
    if (local.Take(localNameLength) != name) throw Fault(name, " is listed under another name");
    local.Skip(localExtraLength);
    const std::string_view packed = local.Take(packedSize);

    ZipEntry entry{name, {}};
    if (method == kStored) {
        if (packedSize != size) throw Fault(name, " is garbled");
        entry.bytes = packed;
    } else if (method == kDeflated) {
        entry.bytes = Inflate(packed, size, name);
    } else {
        throw Fault(name, " is packed in a way that is not read here");
    }
    const auto* data = reinterpret_cast<const Bytef*>(entry.bytes.data());
    // The inner call gives zlib's starting value for a checksum.
    if (crc32_z(crc32_z(0, nullptr, 0), data, entry.bytes.size()) != checksum) {
        throw Fault(name, " does not match its checksum");
    }
    return entry;
}

}  // namespace

std::vector<ZipEntry> Unzip(std::string_view zip) {
    Reader end(zip, FindEndRecord(zip) + 4);
    const uint16_t disk = end.Short();
    const uint16_t directoryDisk = end.Short();
    const uint16_t entriesHere = end.Short();
    const uint16_t entryCount = end.Short();
    const uint32_t directorySize = end.Long();
    const uint32_t directoryAt = end.Long();
    if (disk != 0 || directoryDisk != 0 || entriesHere != entryCount) throw Fault("it spans several disks");
    // Subtracts instead of adding, because the sum of two 32-bit numbers could wrap and pass the
    // test.
    if (directoryAt > zip.size() || directorySize > zip.size() - directoryAt) throw Fault("it is cut short or garbled");

    // This view ends where the directory does, so an entry with false lengths throws instead of
    // reading on into the end record.
    Reader directory(zip.substr(0, directoryAt + directorySize), directoryAt);
    std::vector<ZipEntry> entries;
    for (int i = 0; i < entryCount; ++i) entries.push_back(ReadEntry(zip, directory));
    return entries;
}

}  // namespace hall
