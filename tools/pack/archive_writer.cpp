/*
 * Builds a zip in memory and, separately, the bytes that go before it. libzip writes to a growable
 * buffer source, and the finished archive exists there once `zip_close` has succeeded; it is then
 * read back into a string. A libzip failure to open, add or close leaves as a `ContentError`.
 */
#include "pack/archive_writer.h"

#include <zip.h>

#include <ctime>
#include <memory>
#include <mutex>

#include "engine/assets/cipher.h"
#include "pack/content_error.h"

namespace hall::pack {

constexpr std::time_t kFixedDate = 1'600'000'000;
constexpr size_t kEndRecordSize = 22;

std::string Zip(const std::vector<ArchiveEntry>& entries) {
    // libzip writes nothing for an empty archive, which is just its end record.
    if (entries.empty()) return std::string("PK\5\6").append(kEndRecordSize - 4, '\0');

    zip_error_t error;
    zip_error_init(&error);
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> buffer(zip_source_buffer_create(nullptr, 0, 0, &error),
                                                                        zip_source_free);
    zip_t* zip = nullptr;
    if (buffer) {
        // The archive takes over one reference and drops it in `zip_close`. This second one keeps
        // the buffer readable afterwards.
        zip_source_keep(buffer.get());
        // Archives opened on several threads at once now and then came out read-only, and then failed at the first
        // entry: opening is one at a time.
        static std::mutex opening;
        const std::lock_guard lock(opening);
        zip = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    }
    if (!zip) {
        // The message belongs to `error`, so it is copied into the exception before
        // `zip_error_fini`.
        const ContentError failure(entries.front().name,
                                   std::string("the archive can't be made: ") + zip_error_strerror(&error));
        zip_error_fini(&error);
        throw failure;
    }
    zip_error_fini(&error);
    const auto fail = [&](const std::string& place) {
        const ContentError failure(place, zip_strerror(zip));
        zip_discard(zip);
        throw failure;
    };
    for (const auto& [name, bytes] : entries) {
        // libzip does not copy these bytes: it reads them during `zip_close`, so `entries` must
        // stay unchanged until then.
        const auto index = zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        if (index < 0) fail(name);
        zip_set_file_compression(zip, index, name.ends_with(".zst") ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        // Without a fixed date libzip would note the current time, and equal entries would give
        // different bytes.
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
    // Cuts the text, or fills it up with zero bytes, to exactly the length expected for this file
    // name.
    prefix.resize(ArchivePrefixLength(fileName));
    return prefix;
}

}  // namespace hall::pack
