#pragma once

#include <optional>
#include <string>

#include "framework/levels/orders.h"
#include "kit/picker/scroll_view.h"

// The life of a game's item pickers: prepared off screen, slid in for their step, hidden after it.

namespace hall {

/// How many items of a part the orders so far have asked for, this one included. The count is stored under `lockKey`.
int OpenCount(const std::string& ordered, const std::string& lockKey);
/// Lists in an order are ascending, so the last item is the highest.
int OpenCount(const ItemList& ordered, const std::string& lockKey);

/// Hides the items of a built list beyond the first `count`, and narrows it to those that are left.
void ShowFirstItems(ScrollView& list, int count);

/// The progressive lock: a list shows only as much as customers have asked for.
template <class Ordered>
void OpenUpTo(ScrollView& list, const Ordered& ordered, const std::string& lockKey) {
    ShowFirstItems(list, OpenCount(ordered, lockKey));
}

/// How a list comes in.
struct Entrance {
    /// The hand shown on item 1 when the list has arrived, if any.
    std::string tip;
    /// Where that hand drags the item, in the world. Without it the hand taps.
    std::optional<Vec2> dragTo;
    /// Where the list stops, in canvas units.
    float y = -400;
};

/// Shows the list and slides it up. One that is wider than the screen then scrolls back from its far end.
void SlideIn(ScrollView& list, const Entrance& entrance = {});

inline void Show(const Component& component) { component.Self().Show(); }
inline void Hide(const Component& component) { component.Self().Hide(); }

}  // namespace hall
