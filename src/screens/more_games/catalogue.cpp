/*
 * Loads the list of games with a logo and a background for each, from the built-in resources or
 * from the data folder, and writes a new list with its pictures to that folder. The two sources
 * differ in strictness: a built-in picture that won't load leaves a null sprite, while one bad
 * cached picture rejects the whole cache. Both fill the picture map by PicturePath, which also
 * gives the file names in the data folder.
 */
#include "screens/more_games/catalogue.h"

#include "engine/assets/resources.h"
#include "engine/core/fault.h"
#include "engine/core/services.h"
#include "engine/system/files.h"
#include "engine/system/settings_store.h"

namespace hall {
namespace {

constexpr std::string_view kBuiltInList = "MoreImage/more_googleplay";
constexpr std::string_view kCachedList = "more_googleplay.txt";
constexpr int kLongestSide = 2048;

std::string InDataFolder(std::string_view path) { return Text(DataFolder(), '/', path); }

}  // namespace

SpritePtr DecodeGamePicture(std::string_view bytes) {
    std::optional<Image> image = Image::Decode(bytes);
    // The limit holds for the longer side alone: 2048 by 100 passes, 2049 by 100 gives null.
    if (!image || std::max(image->Width(), image->Height()) > kLongestSide) return nullptr;
    return Sprite::FromTexture(std::make_shared<Texture>(std::move(*image)));
}

std::string Catalogue::PicturePath(std::string_view folder, const ListedGame& game) {
    return Text(folder, '/', game.id, ".png");
}

Catalogue Catalogue::BuiltIn() {
    Resources& resources = Service<Resources>();
    Catalogue catalogue;
    Guarded([&] { catalogue.list = GameList::Parse(resources.Read(kBuiltInList).value_or("[]")); });
    for (const ListedGame& game : catalogue.list.games) {
        for (const std::string_view folder : {kLogoFolder, kBackgroundFolder}) {
            const SpritePtr picture = resources.LoadSprite(Text(folder, '/', game.id));
            if (!picture) LogWarning("More games: there is no built-in picture ", folder, '/', game.id);
            // Stored even when null, because Logo and Background look the path up with at(), which
            // throws for a key that isn't there.
            catalogue.pictures_[PicturePath(folder, game)] = picture;
        }
    }
    return catalogue;
}

std::optional<Catalogue> Catalogue::Cached() {
    if (DataFolder().empty() || !PathExists(InDataFolder(kCachedList))) return std::nullopt;
    try {
        Catalogue catalogue;
        catalogue.list = GameList::Parse(ReadFile(InDataFolder(kCachedList), kMostListBytes).value_or(""));
        for (const ListedGame& game : catalogue.list.games) {
            for (const std::string_view folder : {kLogoFolder, kBackgroundFolder}) {
                const std::string path = PicturePath(folder, game);
                const SpritePtr picture =
                    DecodeGamePicture(ReadFile(InDataFolder(path), kMostPictureBytes).value_or(""));
                // The catch below turns this into nullopt, so a half-filled catalogue never
                // reaches the caller.
                if (!picture) throw Fault(path, " is missing or is no picture");
                catalogue.pictures_[path] = picture;
            }
        }
        return catalogue;
    } catch (const Fault& fault) {
        LogWarning("More games: the cache is damaged: ", fault.what());
        return std::nullopt;
    }
}

bool Catalogue::Store(std::string_view listText, const Files& pictures) {
    if (!CreateFolders(InDataFolder(kLogoFolder)) || !CreateFolders(InDataFolder(kBackgroundFolder))) return false;
    for (const auto& [path, bytes] : pictures) {
        // Returning here leaves the list file as it was, since that is written after the last
        // picture.
        if (!WriteFileAtomically(InDataFolder(path), bytes)) return false;
    }
    return WriteFileAtomically(InDataFolder(kCachedList), listText);
}

}  // namespace hall
