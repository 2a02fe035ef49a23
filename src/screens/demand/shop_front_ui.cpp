// Decorating the shop front: seven pickers, what their items cost, and what each truck has chosen.
#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "engine/core/text.h"
#include "engine/system/settings_store.h"
#include "engine/ui/toggle.h"
#include "framework/platform/adverts/plugin_manager_ad.h"
#include "framework/progress/game_data.h"
#include "framework/resources/resoureces_searcher.h"
#include "kit/cues.h"
#include "kit/doors.h"
#include "kit/picker/scroll_view.h"
#include "screens/demand/demand_ui.h"
#include "screens/demand/demand_world.h"
#include "screens/shared/widgets.h"

namespace hall {
namespace {

/// The categories, which name the pickers and their toggles, and what shows an item of each.
const std::map<std::string, void (demandsceneC::*)(int)> kCategories{
    {"wall", &demandsceneC::ChangeBG},       {"table", &demandsceneC::Changetable},
    {"bell", &demandsceneC::Changebell},     {"cushion", &demandsceneC::Changecushion},
    {"saving", &demandsceneC::Changesaving}, {"decorate", &demandsceneC::ChangeDecorate},
    {"vase", &demandsceneC::Changevase},
};

/// What the items of a picker's coin lock cost, in the order in which its first lock rule lists them. An advert opens
/// any other locked item.
constexpr std::array kPrices{800, 900};

// Each picker goes to this anchored position whenever its toggle turns on, wherever the scene has
// it before that.
constexpr Vec2 kOpenPicker{0, -410};

// The setting under this key holds the number of the chosen item. For the food "cake" and the
// category "vase" the key is "cake_vase", so each truck keeps a front of its own. A change of the
// format would lose the choices that players have already saved.
std::string ChoiceKey(const std::string& food, const std::string& category) { return Text(food, "_", category); }

// For "cake", "wall" and item 3 the key is "cake_Lockwall_3". A value of 1 means that the item has
// been opened, whether by coins or by an advert.
std::string OpenedKey(const std::string& food, const std::string& category, int item) {
    return Text(food, "_Lock", category, "_", item);
}

// The recipe may be missing, and the fault then names it, which tells more than a failure at the
// use of a null pointer.
Object& AddCommon(const std::string& name, Object& parent) {
    const TemplatePtr recipe = ResourecesSearcher::Instance().GetCommonObject(name);
    if (!recipe) throw Fault("the shop front needs the template ", name);
    return recipe->Instantiate(&parent);
}

// An item's place in this list picks its price, so a list longer than `kPrices` is refused here,
// before anything indexes by it. A shorter list is fine. The reference points into the picker and
// lives no longer than its rules do.
const std::vector<int>& ItemsForSale(const ScrollView& picker) {
    if (picker.lockBeans.empty()) throw Fault(picker.Self().Path(), " has no lock rule for its coin items");
    const std::vector<int>& items = picker.lockBeans.front().lockNumbers;
    if (items.size() > kPrices.size()) throw Fault(picker.Self().Path(), " sells more items than it has prices for");
    return items;
}

/// None for an item that coins don't buy.
std::optional<int> PriceOf(const ScrollView& picker, int item) {
    // If the rule lists items 4 and 6, then 4 costs 800, 6 costs 900, and item 5 has no price.
    const std::vector<int>& forSale = ItemsForSale(picker);
    const auto found = std::ranges::find(forSale, item);
    if (found == forSale.end()) return std::nullopt;
    return kPrices.at(static_cast<size_t>(found - forSale.begin()));
}

// A picker has one tick, a child "right" of the chosen item. It is made at the first choice and
// afterwards only changes its parent, keeping its local placement so that it sits at the same spot
// on every item. `item` must lie between 1 and `itemCount`.
void MoveTick(const ScrollView& picker, int item) {
    Object& chosen = picker.GetItem(item).Self();
    for (int other = 1; other <= picker.itemCount; ++other) {
        if (Object* tick = picker.GetItem(other).Self().Find("right")) {
            tick->SetParent(&chosen, Object::Keep::Local);
            return;
        }
    }
    AddCommon("right", chosen);
}

}  // namespace

// Sets off the initialisation that `SetPriceBtn` waits for, picker by picker, before it touches
// their items.
void UI_demandscene::Wake() {
    UIContainer::Wake();
    for (ScrollView* picker : Child("alldress").AllWithin<ScrollView>()) picker->ManualInit();
}

// `gameC` and `currentGameType` must be set before this call, because the saved front is shown at
// once and its keys contain the food. The prices and ticks may follow some frames later, as their
// routine waits for the pickers.
void UI_demandscene::StartShopFront() {
    StartRoutine(SetPriceBtn());
    InitializedDress();
    for (ScrollView* picker : Child("alldress").AllWithin<ScrollView>()) {
        picker->OnTriggerLock.Add(this, &UI_demandscene::TriggerLock);
        picker->OnItemClicked.Add(this, &UI_demandscene::DressClick);
    }
    PluginManagerAD::Instance()->OnRewardRewarded.Add(this, &UI_demandscene::ADReward);
}

ScrollView& UI_demandscene::Picker(const std::string& category) const {
    return Child("alldress").Get<ScrollView>(category);
}

// Each category is shown, including those where nothing is chosen, since 0 has a meaning of its
// own for every place.
void UI_demandscene::InitializedDress() {
    for (const auto& [category, show] : kCategories) {
        std::invoke(show, *gameC, Settings().GetInt(ChoiceKey(currentGameType, category)));
    }
}

// The categories are handled one after another, so a picker that is slow to initialise also holds
// up those after it. Within a picker the prices come first, then the opened items lose their
// locks, and then the tick is set.
Routine UI_demandscene::SetPriceBtn() {
    for (const auto& entry : kCategories) {
        const std::string& category = entry.first;
        ScrollView& picker = Picker(category);
        while (!picker.isInitDone()) co_await NextFrame();

        // A price lies on the lock, and goes when the lock does.
        const std::vector<int>& forSale = ItemsForSale(picker);
        for (size_t i = 0; i < forSale.size(); ++i) {
            SetLabel(AddCommon("txt", picker.GetItem(forSale[i]).Child("lock")), Text(kPrices.at(i)));
        }
        for (int item = 1; item <= picker.itemCount; ++item) {
            if (Settings().GetInt(OpenedKey(currentGameType, category, item)) == 1) picker.UnLock(item);
        }
        // A choice of 0 gets no tick, and neither does a saved number beyond the picker's items,
        // for which `GetItem` would have nothing to return.
        const int chosen = Settings().GetInt(ChoiceKey(currentGameType, category));
        if (chosen >= 1 && chosen <= picker.itemCount) MoveTick(picker, chosen);
    }
}

// The customer is hidden while the player decorates, along with the buttons that lead elsewhere,
// and both come back together.
void UI_demandscene::SetDecorating(bool decorating) {
    for (const char* tool : {"saveBtn", "alldressBtn"}) Child(tool).SetActive(decorating);
    for (const char* other : {"starNum", "dressBtn", "QuitBtn"}) Child(other).SetActive(!decorating);
    gameC->Child("cPeople").SetActive(!decorating);
}

void UI_demandscene::dressBtnClick() {
    Sounds().PlayUIButtonSound();
    SetDecorating(true);
}

// The choices were already stored by `DressClick`, so this only ends the decorating. `chooseDress`
// is empty until a first picker has been opened, and then there is nothing to put away.
void UI_demandscene::SaveBtnClick() {
    Sounds().PlayUIButtonSound();
    SetDecorating(false);
    if (!chooseDress.empty()) {
        Picker(chooseDress).Self().Hide();
        Child("alldressBtn").Get<Toggle>(chooseDress).SetOnQuietly(false);
    }
    OfferInterstitial();
}

// The toggle's object must bear the name of a category, as that name finds the picker and becomes
// `chooseDress`. Turning a toggle off only hides its picker, so `chooseDress` stays right in
// whichever order the old toggle goes off and the new one comes on.
void UI_demandscene::ChooseToggleClick(Toggle& toggle) {
    Object& picker = Picker(toggle.Self().name).Self();
    picker.SetActive(toggle.IsOn());
    if (!toggle.IsOn()) return;
    Sounds().PlayUIButtonSound();
    chooseDress = toggle.Self().name;
    RectOf(picker).SetAnchoredPosition(kOpenPicker);
}

// The event doesn't say which picker it came from, so `chooseDress` stands for it here and in
// `TriggerLock`. It must name a category by then, or `at` throws.
void UI_demandscene::DressClick(int item, int /*lastItem*/) {
    MoveTick(Picker(chooseDress), item);
    Settings().SetInt(ChoiceKey(currentGameType, chooseDress), item);
    std::invoke(kCategories.at(chooseDress), *gameC, item);
}

// Opens the lock on the screen and records it, so that `SetPriceBtn` can open it again the next
// time.
void UI_demandscene::OpenItem(const std::string& category, int item) {
    Picker(category).UnLock(item);
    Settings().SetInt(OpenedKey(currentGameType, category, item), 1);
}

// An item without a price is remembered together with its category, and the rest happens in
// `ADReward`. With a price of 900, a player who has 850 coins gets nothing and loses nothing,
// while one who has 900 is left with 0.
void UI_demandscene::TriggerLock(int item, int /*lockType*/) {
    const std::optional<int> price = PriceOf(Picker(chooseDress), item);
    if (!price) {
        chooseRewardAD = item;
        chooseRewardDress = chooseDress;
        AskForReward(ADLockStr);
        return;
    }
    GameData& data = GameData::Instance();
    if (data.GetGoldNum() < *price) return;
    data.ChangeGoldNum(-*price);
    OpenItem(chooseDress, item);
    RefreGoldAndStar();
}

// Rewards for other offers arrive through the same event, so both the name and a pending item are
// checked. -1 means that none is pending, and it is put back as the item is opened, so that a
// second reward doesn't open it again.
void UI_demandscene::ADReward(const std::string& rewardName) {
    if (rewardName != ADLockStr || chooseRewardAD == -1) return;
    // By now another category may be open.
    OpenItem(chooseRewardDress, std::exchange(chooseRewardAD, -1));
}

}  // namespace hall
