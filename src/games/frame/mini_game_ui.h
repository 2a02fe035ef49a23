#pragma once

#include <map>
#include <string>

#include "framework/hosting/ui_container.h"
#include "games/frame/coin_list.h"
#include "games/frame/lists.h"
#include "games/frame/order.h"
#include "games/frame/score.h"
#include "kit/hud/common_ui.h"
#include "kit/hud/progress_c.h"

namespace hall {

/// Where Save stands during some steps, in place of its own place: beside a timing bar, or clear of a wide machine.
struct SavePlace {
    static void Describe(Schema<SavePlace>& schema);

    std::vector<std::string> steps;
    Vec2 position;
};

/// The base of the twelve games' UI classes: the order in the HUD, the Save button that ends each step, the score, and
/// the locks of the coin list. A game's `Start` calls this one's, and then says what is its own.
class MiniGameUi : public UIContainer {
public:
    static void Describe(Schema<MiniGameUi>& schema);

    /// The name of the step that is being played.
    std::string currentStep;
    /// The HUD.
    Ref<commonUI> commonfacial;
    std::vector<SavePlace> savePlaces;

    /// Ends the step in the way that `OnSave` was told.
    void SaveBtnClick();
    void ShowSaveBtn() const;
    void HideSaveBtn() const { SaveButton().Hide(); }
    Object& SaveButton() const { return Child("CommonUI/SaveBtn"); }

    /// Adds to the order's stars and coins, and lets the customer react.
    void Award(const Score& score) const;
    void Judge(bool isRight, const Score& right, const Score& wrong = kFrown) const { Award(isRight ? right : wrong); }
    /// The same, with the sound of a right or a wrong answer.
    void JudgeAloud(bool isRight, const Score& right, const Score& wrong = kFrown) const;
    /// Stops the bar and says whether it stood at the mark. A hit bursts at the bar's child `burstAt`.
    bool JudgeTiming(progressC& bar, const Score& hit, const Score& miss,
                     std::string_view burstAt = "fill/right") const;

    /// A shake is over: offers Save, and the list again unless there have been too many `shakes` for one dessert.
    void OfferAnotherShake(const ScrollView& list, size_t shakes) const;

    /// A tap or a drag on a locked item of the coin list.
    void TriggerLock(int item, int lockType);
    /// An advert has been watched to its end.
    virtual void ADReward(const std::string& rewardName);

protected:
    explicit MiniGameUi(std::string firstStep) : currentStep(std::move(firstStep)) {}

    /// Starts building every list on the screen.
    void Wake() override;
    void Start() override;

    /// The lists are built: apply their progressive locks.
    virtual void OpenLists() = 0;
    /// The order has been shown, and the first step may begin.
    virtual void BeginGame() {}
    /// For a locked item that isn't for sale.
    virtual void AskForAdvert(int item);

    void ShowOrder(const OrderMenu& menu, const std::string& reward) const;

    /// A tap on a list from which the order wants several items, one turn each. Adds the item to `chosen`, judges it
    /// and hides the list.
    void TakeTurn(const ScrollView& list, int item, const ItemList& ordered, ItemList& chosen,
                  const Score& right = kSmile) const;

    /// After a moment, a hand taps Save, if the player is still in that step.
    void HintAtSave(const std::string& step, const std::string& tip);
    /// Names the coin list, the start of its stored keys, and the step in which an advert can open its items.
    void SellFrom(ScrollView& list, std::string keyPrefix, std::string step);

    /// What the Save button does during a step.
    template <class Game>
    void OnSave(const std::string& step, void (Game::*endStep)()) {
        stepEnds_[step] = Action<>(static_cast<Game*>(this), endStep);
    }

private:
    Routine InitializedScroll();

    std::map<std::string, Action<>> stepEnds_;
    /// Save's own place in the template.
    Vec2 savePlace_;
    CoinList coinList_;
    std::string coinStep_;
};

}  // namespace hall
