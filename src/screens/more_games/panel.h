#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "screens/more_games/cache.h"
#include "screens/more_games/game_list.h"

namespace hall {

class ParentalGate;

/// An icon that flips through the logos of the maker's other games, and the panel of them that it opens. It shows what
/// was cached when its screen began, or else the built-in list.
class moreController : public Component {
public:
    /// Hides the panel.
    void backMore();
    /// Read and decode a cached picture, off the main thread; a later frame has the sprite, none if the file is missing
    /// or of no use.
    Errand<SpritePtr> LoadBgFromLocal(const std::string& id) const;
    Errand<SpritePtr> LoadLogoFromLocal(const std::string& id) const;

    /// The cached list, in the data folder.
    static constexpr std::string_view localTxTpath = kCachedListFile;
    /// The built-in template of a cell.
    std::string PrefabPath = "MoreImage/Prefab/cell";
    /// The app store's details link, to which a game's id is added.
    std::string GooglePlayURL;
    /// The folders of the pictures, both among the built-in sprites and in the data folder.
    std::string bgPath = "MoreImage/bg/";
    std::string logoPath = "MoreImage/logo/";
    /// The list shown.
    std::string jsonStr;
    /// The grid in use: the wide one or the tall one.
    Ref<Object> currentContent;
    /// The games are from the cache.
    bool isloaded = false;
    /// Seconds since the icon last flipped.
    float timer = 0;
    /// The logos in the list's order, and which of them the icon has come to.
    std::vector<SpritePtr> allSprite;
    int currentBgNum = 0;
    Ref<ParentalGate> parentalGate;

protected:
    void Start() override;
    void Update() override;

private:
    std::optional<GameList> ReadCachedList();
    Routine ShowCached(GameList list);
    void ShowBuiltIn();
    void LayOut(int games);
    void AddCell(const ListedGame& game, SpritePtr logo, SpritePtr background);
    void FlipIcon();

    void IconClick();
    void QuitClick();
    void ShowMore();
    void OnParentAgree();
    void OnParentNotAgree();
};

}  // namespace hall
