/*
 * Decides how much of a picker is shown and brings it on screen. ShowFirstItems cuts a built list
 * to a count, which OpenCount takes from the stored progress, and sets whether it can scroll.
 * SlideIn then shows the list and, on arrival, gives the hint and scrolls a wide list from its
 * end.
 */
#include "games/frame/lists.h"

#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/progress/game_data.h"
#include "games/frame/order.h"
#include "kit/cues.h"

namespace hall {
namespace {

constexpr float kItemSpacing = 20;
constexpr float kScreenWidth = 768;
constexpr float kSlideSeconds = 0.5F;
constexpr float kIntroScrollSeconds = 1;

void Introduce(ScrollView& list, const Entrance& entrance) {
    const Object& first = list.GetItem(1).Self();
    if (entrance.dragTo) {
        ShowDragTip(entrance.tip, first, *entrance.dragTo);
    } else if (!entrance.tip.empty()) {
        ShowTapTip(entrance.tip, first);
    }
    if (RectOf(*list.content).Size().x > kScreenWidth) list.ScrollFromEnd(kIntroScrollSeconds);
}

}  // namespace

int OpenCount(const std::string& ordered, const std::string& lockKey) {
    return GameData::Instance().GetLockData(ItemNumber(ordered), lockKey);
}

int OpenCount(const ItemList& ordered, const std::string& lockKey) {
    return OpenCount(ordered.empty() ? "" : ordered.back(), lockKey);
}

void ShowFirstItems(ScrollView& list, int count) {
    count = std::min(count, list.itemCount);
    for (int item = count + 1; item <= list.itemCount; ++item) {
        Hide(list.GetItem(item));
        list.SetItemEnabled(item, false, false);
    }
    const float itemWidth = RectOf(list.GetItem(1)).Size().x;
    // With items 100 wide, three give 120 * 3 - 1 = 359, which fits in 768 and stays still, while
    // seven give 839 and can scroll.
    const float width = (itemWidth + kItemSpacing) * static_cast<float>(count) - 1;
    RectOf(*list.content).SetWidth(width);
    // With nothing to scroll to, a pull that sets off sideways can only be meant for the item.
    list.canScroll = width > kScreenWidth;
}

void SlideIn(ScrollView& list, const Entrance& entrance) {
    Show(list);
    // The entrance is captured by value, because the caller's own may be gone when the slide ends.
    tween::AnchoredY(list.Self(), entrance.y, kSlideSeconds).Then(&list, [&list, entrance] {
        // A quick child has chosen on the way up, and needs no hint.
        if (list.Self().IsActive()) Introduce(list, entrance);
    });
}

}  // namespace hall
