/*
 * Sells list items for coins and remembers each purchase in the settings, under the list's own
 * prefix and the item number. Prepare restores earlier purchases when a list is set up.
 */
#include "games/frame/coin_list.h"

#include <map>

#include "engine/system/settings_store.h"
#include "engine/ui/ui_text.h"
#include "framework/progress/game_data.h"
#include "framework/resources/resoureces_searcher.h"

namespace hall {
namespace {

const std::map<int, int> kPrices{{2, 800}, {3, 900}};

void AddPriceLabel(const Object& item, int price) {
    const TemplatePtr label = ResourecesSearcher::Instance().GetCommonObject("txt");
    Object* lock = item.Find("lock");
    if (!label || !lock) return;
    // Under the lock, so that it goes when the lock does.
    Object& shown = label->Instantiate(lock);
    shown.Get<UiText>().text = Text(price);
    shown.Show();
}

}  // namespace

void CoinList::Prepare() const {
    for (const auto& [item, price] : kPrices) {
        AddPriceLabel(list_->GetItem(item).Self(), price);
        // A stored 1 means bought. Unlocking also removes the price label just added, since it
        // hangs under the lock.
        if (Settings().GetInt(Text(keyPrefix_, item)) == 1) list_->UnLock(item);
    }
}

bool CoinList::IsForSale(int item) { return kPrices.contains(item); }

// Expects an item for which IsForSale is true; any other makes the price lookup throw. Having
// exactly the price is enough, and with less nothing changes.
void CoinList::Buy(int item) const {
    GameData& data = GameData::Instance();
    const int price = kPrices.at(item);
    if (data.GetGoldNum() < price) return;
    list_->UnLock(item);
    data.ChangeGoldNum(-price);
    Settings().SetInt(Text(keyPrefix_, item), 1);
}

void UnlockReward(ScrollView& list, const std::string& rewardName) {
    // A name that isn't a number becomes 0, which the range check below rejects, as items count
    // from 1.
    const int item = ParseInt(rewardName).value_or(0);
    if (item >= 1 && item <= list.itemCount) list.UnLock(item);
}

}  // namespace hall
