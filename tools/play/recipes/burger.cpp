/*
 * Makes a move towards a burger: the meat goes into the pan, the bar is stopped, the layers are
 * stacked and a decoration is put on top. What has been done is read from the UI and the world at
 * every call. Stacking picks from the numbered choices that are still active, and drags them over
 * the burger.
 */
#include "games/savoury/burger/burger_ui.h"
#include "games/savoury/burger/burger_world.h"
#include "play/player.h"
#include "play/recipes.h"

namespace hall::play {
namespace {

// Choices 1 to 7 of the column are layers and 8 to 11 are sauces, all under the same parent.
constexpr int kLastIngredient = 7;
constexpr int kFirstSauce = 8;
constexpr int kLastSauce = 11;
constexpr float kAboveStack = 1;

/// One of the choices that are left in the column: an ordered one if the style and the column allow. Null for none.
const Object* FindChoice(const Player& player, int first, int last, const ItemList& ordered) {
    const Object* found = nullptr;
    for (int number = first; number <= last; ++number) {
        const Object& choice = player.World(Text("ingregame/choose/", number, "/ingre"));
        if (!choice.IsActive()) continue;
        // Kept even when it doesn't suit the style, so the last active choice is the fallback.
        // With 3 ordered and 2, 3 and 5 showing, a careful player gets 3; with only 2 and 5
        // showing, 5.
        found = &choice;
        if (IsOrdered(number, ordered) == player.IsCareful()) break;
    }
    return found;
}

void Place(Player& player, const Object& choice, const std::string& moment) {
    player.hand.Drag(MiddleOf(choice), {player.IsCareful() ? 0 : 0.5F, kAboveStack});
    player.hand.Wait(0.6F);
    player.Look(moment);
    player.hand.Wait(0.8F);
}

void Stack(Player& player, const UI_burgergame& ui) {
    const burgerInfo& order = ui.demandInfo;
    const size_t placed = player.World(".").Get<burgergameC>().GetAllChooseIngre().size();
    const Object* ingredient = FindChoice(player, 1, kLastIngredient, order.ingre);
    if (!ui.ischooseIngre) {
        Place(player, *FindChoice(player, kFirstSauce, kLastSauce, {order.sauce}), "sauce");
    } else if (ingredient && placed < order.ingre.size()) {
        Place(player, *ingredient, "layer");
    } else {
        player.Save();
    }
}

}  // namespace

void MakeBurger(Player& player) {
    const auto& ui = player.Ui<UI_burgergame>();

    if (player.Sees(*ui.meatScroll)) {
        player.DragItem(*ui.meatScroll, player.Choose(ui.demandInfo.meat, *ui.meatScroll),
                        player.World("frygame").Position());
    } else if (ui.currentStep == "frygame") {
        player.StopBar(*ui.progress);
    } else if (ui.currentStep == "chooseingre") {
        Stack(player, ui);
    } else if (player.Sees(*ui.decorateScroll) && !player.CanSave()) {
        player.DragItem(*ui.decorateScroll, player.AnyOf(*ui.decorateScroll),
                        player.World("ingregame/burger/end/decorate").Position());
        player.hand.Wait(1);
    } else {
        player.Save();
    }
}

}  // namespace hall::play
