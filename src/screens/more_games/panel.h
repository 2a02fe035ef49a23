#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "screens/more_games/catalogue.h"

namespace hall {

class ParentalGate;

/// An icon that flips through the logos of the maker's other games, and the panel of them that it opens. It shows what
/// was cached when its screen began, or else the built-in list.
class moreController : public Component {
public:
    /// Hides the panel.
    void backMore();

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
    void LayOut(int games);
    void AddCell(const Catalogue& catalogue, const ListedGame& game);
    void FlipIcon();

    void IconClick();
    void QuitClick();
    void ShowMore();
    void OnParentAgree();
    void OnParentNotAgree();
};

}  // namespace hall
