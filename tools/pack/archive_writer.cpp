#include "pack/archive_writer.h"

#include <zip.h>

#include <ctime>
#include <memory>

#include "engine/assets/cipher.h"
#include "pack/content_error.h"

namespace hall::pack {

constexpr std::time_t kFixedDate = 1'600'000'000;
constexpr size_t kEndRecordSize = 22;

std::string Zip(const std::vector<ArchiveEntry>& entries) {
    // libzip writes nothing for an empty archive, which is just its end record.
    if (entries.empty()) return std::string("PK\5\6").append(kEndRecordSize - 4, '\0');

    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_source_keep(buffer.get());
    zip_t* zip = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
    const auto fail = [&](const std::string& place) {
        const ContentError error(place, zip_strerror(zip));
        zip_discard(zip);
        throw error;
    };
    for (const auto& [name, bytes] : entries) {
        const auto index = zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        if (index < 0) fail(name);
        zip_set_file_compression(zip, index, name.ends_with(".zst") ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        zip_file_set_mtime(zip, index, kFixedDate, 0);
    }
    if (zip_close(zip) != 0) fail(entries.front().name);

    zip_stat_t written{};
    zip_source_stat(buffer.get(), &written);
    std::string bytes(written.size, '\0');
    zip_source_open(buffer.get());
    zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    return bytes;
}

std::string ArchivePrefix(const std::string& fileName, const std::string& key) {
    std::string prefix = fileName + Encipher(fileName, key).value_or("");
    prefix.resize(ArchivePrefixLength(fileName));
    return prefix;
}

}  // namespace hall::pack
