#include "engine/assets/zip_reader.h"

#include <zip.h>

#include <memory>

#include "engine/core/fault.h"

namespace hall {
namespace {

/// A damaged directory can claim any size.
constexpr zip_uint64_t kLargestEntry = 64 << 20;

ZipEntry ReadEntry(zip_t* zip, zip_uint64_t index) {
    zip_stat_t facts{};
    if (zip_stat_index(zip, index, 0, &facts) != 0) throw Fault(zip_strerror(zip));
    if (facts.size > kLargestEntry) throw Fault(facts.name, " is too large");
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(zip, index, 0), zip_fclose);
    if (!file) throw Fault(facts.name, ": ", zip_strerror(zip));

    // Only a read beyond the end makes libzip compare the checksum.
    ZipEntry entry{facts.name, std::string(facts.size, '\0')};
    char beyond = 0;
    if (zip_fread(file.get(), entry.bytes.data(), facts.size) != std::ssize(entry.bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        throw Fault(facts.name, " does not match its checksum");
    }
    return entry;
}

}  // namespace

std::vector<ZipEntry> Unzip(std::string_view bytes) {
    // libzip would take no bytes at all for an empty archive.
    zip_source_t* source = bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    const std::unique_ptr<zip_t, void (*)(zip_t*)> zip(
        source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr) : nullptr, zip_discard);
    if (!zip) {
        zip_source_free(source);
        throw Fault("it is cut short or garbled");
    }
    std::vector<ZipEntry> entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip.get(), 0); ++i) entries.push_back(ReadEntry(zip.get(), i));
    return entries;
}

}  // namespace hall
