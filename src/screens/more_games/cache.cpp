#include "screens/more_games/cache.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/system/files.h"
#include "engine/system/settings_store.h"

namespace hall {

Errand<SpritePtr> LoadCachedPicture(std::string_view folder, const std::string& id, PixelSize most) {
    return RunErrand([path = Text(DataFolder(), '/', folder, id, ".png"), id, most]() -> SpritePtr {
        std::optional<Image> image = Image::Decode(ReadFile(path, MostBytesOf(most)).value_or(""), most);
        if (!image) return nullptr;
        return Sprite::FromTexture(std::make_shared<Texture>(std::move(*image), id));
    });
}

Errand<bool> StoreCache(std::string dataFolder, std::string listText, PictureFiles pictures) {
    return RunErrand(
        [dataFolder = std::move(dataFolder), listText = std::move(listText), pictures = std::move(pictures)] {
            for (const auto& [path, bytes] : pictures) {
                const std::string file = dataFolder + path;
                if (!CreateFolders(std::filesystem::path(file).parent_path()) || !WriteFileAtomically(file, bytes)) {
                    return false;
                }
            }
            return WriteFileAtomically(Text(dataFolder, kCachedListFile), listText);
        });
}

void ForgetCache(std::string_view why) {
    LogWarning("More games: the cache is damaged: ", why);
    Settings().SetString(kCachedVersionKey, "");
}

}  // namespace hall
