#pragma once

#include <string>

#include "kit/picker/scroll_view.h"

namespace hall {

/// A game's last list, whose items are extras: two are bought for good with coins, and the other locked ones open for
/// one visit after an advert.
class CoinList {
public:
    CoinList() = default;
    /// A purchase is stored under `keyPrefix` and the item's number.
    CoinList(ScrollView& list, std::string keyPrefix) : list_(list), keyPrefix_(std::move(keyPrefix)) {}

    /// Once the list is built: puts on the price labels, and opens what has been bought.
    void Prepare() const;

    static bool IsForSale(int item);
    /// With too few coins nothing happens.
    void Buy(int item) const;

    ScrollView& List() const { return *list_; }

private:
    Ref<ScrollView> list_;
    std::string keyPrefix_;
};

/// Opens the item whose number an advert's reward name holds. Any other name is ignored.
void UnlockReward(ScrollView& list, const std::string& rewardName);

}  // namespace hall
