/*
 * Keeps the list of other games and their pictures on disk, with all file work and decoding done
 * in errands off the main thread. A new version is gathered in a waiting room: `OpenNextVersion`
 * readies it and tells what is there, `KeepPicture` adds to it, and `StoreCache` moves it into
 * place. `LoadCachedPicture` reads from the finished cache. Failures come back as results, and
 * `ForgetCache` marks the cache as one to fetch again.
 */
#include "screens/more_games/cache.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/system/files.h"
#include "engine/system/settings_store.h"

namespace hall {
namespace {

constexpr std::string_view kVersionFile = "/version";

namespace fs = std::filesystem;

// The target's folder is created first, as a rename doesn't do that. Both paths lie in the data
// folder, so the file is moved and not copied.
bool Place(const std::string& from, const std::string& to) {
    std::error_code error;
    if (!CreateFolders(fs::path(to).parent_path())) return false;
    fs::rename(from, to, error);
    return !error;
}

}  // namespace

Errand<SpritePtr> LoadCachedPicture(std::string_view folder, const std::string& id, PixelSize kept) {
    // The path is put together before the errand starts, because `folder` is only a view and its
    // text may be gone when the errand runs.
    return RunErrand([path = Text(DataFolder(), '/', folder, id, ".png"), id, kept]() -> SpritePtr {
        const std::optional<std::string> bytes = ReadFile(path, MostPngBytes(kLargestPicture));
        // A file that can't be read becomes empty bytes, which decode to nothing, so both failures
        // end in the same null sprite.
        std::optional<Image> image = Image::DecodePng(bytes.value_or(""), kLargestPicture);
        if (!image) return nullptr;
        return Sprite::FromTexture(std::make_shared<Texture>(image->ShrunkToFit(kept), id));
    });
}

Errand<std::optional<std::set<std::string>>> OpenNextVersion(std::string dataFolder, std::string version) {
    return RunErrand([room = dataFolder + std::string(kNextVersionFolder),
                      version = std::move(version)]() -> std::optional<std::set<std::string>> {
        const std::string versionFile = room + std::string(kVersionFile);
        std::error_code error;
        // A missing version file differs from any version, so an unnamed room is emptied as well.
        // The name is written before any picture arrives, and thus whatever is found later belongs
        // to that version.
        if (ReadFile(versionFile, kMostListBytes) != version) {
            fs::remove_all(room, error);
            if (!CreateFolders(room) || !WriteFileAtomically(versionFile, version)) return std::nullopt;
        }
        std::set<std::string> there;
        for (fs::recursive_directory_iterator file(room, error), end; !error && file != end; file.increment(error)) {
            // Cutting off the room's own path leaves the path in the cache:
            // "/MoreImage/next/MoreImage/logo/a.png" becomes "/MoreImage/logo/a.png".
            const std::string path = file->path().string().substr(room.size());
            if (file->is_regular_file(error) && path != kVersionFile) there.insert(path);
        }
        return there;
    });
}

// The bytes are decoded even when they are then stored unchanged, since that is the check. With
// 216 x 216 to keep, a picture of 200 x 200 is written as it came, and one of 432 x 432 is shrunk
// and encoded anew.
Errand<std::string> KeepPicture(std::string dataFolder, std::string file, std::string bytes, PixelSize kept) {
    return RunErrand([path = Text(dataFolder, kNextVersionFolder, file), bytes = std::move(bytes), kept] {
        const std::optional<Image> image = Image::DecodePng(bytes, kLargestPicture);
        if (!image) {
            return Text("it is no PNG, is larger than ", kLargestPicture.width, " x ", kLargestPicture.height,
                        " or is longer than its pixels need");
        }
        // One that fits is kept as it came: encoding costs more than decoding.
        const bool fits = image->Width() <= kept.width && image->Height() <= kept.height;
        if (!CreateFolders(fs::path(path).parent_path()) ||
            !WriteFileAtomically(path, fits ? bytes : image->ShrunkToFit(kept).EncodePng())) {
            return Text("it can't be written to ", path);
        }
        return std::string();
    });
}

// The order matters: pictures, then the list, then the clearing, and the waiting room last. A
// failure before the list is written leaves the old list and the rest of the room. Pictures
// already moved are no longer in the room, so `OpenNextVersion` won't report them.
Errand<bool> StoreCache(std::string dataFolder, std::string listText, std::set<std::string> files) {
    return RunErrand([dataFolder = std::move(dataFolder), listText = std::move(listText), files = std::move(files)] {
        const std::string room = dataFolder + std::string(kNextVersionFolder);
        // Gathers the folders that received a picture, and only these are cleared of other files
        // below.
        std::set<fs::path> folders;
        for (const std::string& file : files) {
            if (!Place(room + file, dataFolder + file)) return false;
            folders.insert(fs::path(dataFolder + file).parent_path());
        }
        if (!WriteFileAtomically(Text(dataFolder, kCachedListFile), listText)) return false;

        // The pictures of games that left the list go with them: a server that changes its list each day must
        // not fill the phone.
        std::error_code error;
        for (const fs::path& folder : folders) {
            for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
                const std::string path = entry->path().string().substr(dataFolder.size());
                // A file that can't be removed has an error code of its own, because `error` would
                // end the loop and spare the files after it.
                std::error_code unremoved;
                if (!files.contains(path)) fs::remove(entry->path(), unremoved);
            }
        }
        // By now the new cache is complete, so a room that can't be removed doesn't turn the
        // result into a failure.
        fs::remove_all(room, error);
        return true;
    });
}

// Only the stored version changes. The list and the pictures stay on the disk.
void ForgetCache(std::string_view why) {
    LogWarning("More games: the cache is damaged: ", why);
    Settings().SetString(kCachedVersionKey, "");
}

}  // namespace hall
