#pragma once

#include <map>
#include <optional>

#include "engine/render/sprite.h"
#include "screens/more_games/game_list.h"

namespace hall {

// Where the pictures are, both among the built-in resources and in the data folder.
constexpr std::string_view kLogoFolder = "MoreImage/logo";
constexpr std::string_view kBackgroundFolder = "MoreImage/bg";

/// The settings key of the last version that was cached whole.
constexpr std::string_view kCachedVersionKey = "MoreVersion";

constexpr size_t kMostListBytes = 256 << 10;
constexpr size_t kMostPictureBytes = 2 << 20;

/// None unless the bytes are a picture of a sensible size.
SpritePtr DecodeGamePicture(std::string_view bytes);

/// A list of games with all their pictures.
class Catalogue {
public:
    /// What came with the game.
    static Catalogue BuiltIn();
    /// What the data folder holds. None when that is nothing; a missing or damaged file is logged as well.
    static std::optional<Catalogue> Cached();

    /// The bytes of picture files, by `PicturePath`.
    using Files = std::map<std::string, std::string>;
    static std::string PicturePath(std::string_view folder, const ListedGame& game);
    /// Replaces the cache. The list is written last, so it never names a picture that isn't there.
    [[nodiscard]] static bool Store(std::string_view listText, const Files& pictures);

    SpritePtr Logo(const ListedGame& game) const { return pictures_.at(PicturePath(kLogoFolder, game)); }
    SpritePtr Background(const ListedGame& game) const { return pictures_.at(PicturePath(kBackgroundFolder, game)); }

    GameList list;

private:
    std::map<std::string, SpritePtr> pictures_;
};

}  // namespace hall
