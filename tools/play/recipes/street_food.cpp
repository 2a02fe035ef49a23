// The taco and the hotdog, which end in the same way.

#include "games/savoury/hotdog/hotdog_ui.h"
#include "games/savoury/hotdog/hotdog_world.h"
#include "games/savoury/taco/taco_ui.h"
#include "play/player.h"
#include "play/recipes.h"

namespace hall::play {
namespace {

/// Draws a wavy line across the food, `swing` to either side of the height `y`.
void Squiggle(Player& player, float y, float swing) {
    constexpr float kReach = 1.8F;
    constexpr float kSeconds = 2.5F;
    constexpr float kWaves = 4.5F;
    const Object& bottle = player.World("saucegame/sauce");
    Hand& hand = player.hand;

    hand.Grab(bottle);
    // A bottle held by its nozzle slides under the finger first.
    hand.Wait(0.25F);
    // The offset from nozzle to finger, taken only after the slide has settled. Adding it to a
    // target for the finger puts the nozzle, not the finger, on that target.
    const Vec2 grip = hand.Position() - bottle.Child("ring").Position();
    hand.MoveTo(grip + Vec2{-kReach, y});
    const auto path = [&](float seconds) {
        const float done = seconds / kSeconds;
        // Runs from -1.8 to 1.8 in 2.5 seconds. The sine is zero at the start and again after 4.5
        // waves, so the line begins and ends at height y; a negative swing mirrors it.
        return grip + Vec2{Lerp(-kReach, kReach, done), y + swing * std::sin(2 * kPi * kWaves * done)};
    };
    // An inactive bottle counts as empty, which gives the stroke a reason to end before its full
    // time.
    const auto ranOut = [&] { return !bottle.IsActive(); };
    hand.Follow(path, ranOut, kSeconds);
    player.Look("sauce");
    hand.Release();
    hand.Wait(0.5F);
}

// The shared ending: one action per call, and none when neither a scroll nor the spoon is in view.
void TopAndWrap(Player& player, const StreetFoodUi& ui, const ItemList& ingredients) {
    if (player.Sees(*ui.ingreScroll)) {
        player.PickNextOrSave(*ui.ingreScroll, ingredients, ui.chooseIngre);
    } else if (player.Sees("ingregame/spoon")) {
        player.Swing(player.World("ingregame/spoon"), 0.2F, 1.65F, 2.9F);
        player.hand.Wait(0.6F);
    } else if (player.Sees(*ui.paperScroll)) {
        player.PickAnyOrSave(*ui.paperScroll);
    }
}

void SauceHotdog(Player& player, const UI_hotdoggame& ui) {
    const ItemList& ordered = ui.demandInfo.sauce;
    const ItemList& used = ui.gameContainer->Get<hotdoggameC>().GetAllSauce();
    // A wrong order is content with one sauce.
    if (used.size() >= (player.IsCareful() ? ordered.size() : 1)) {
        // Checked before the scroll and the bottle, so no further sauce is started once the count
        // is reached. With two ordered, a careful player saves at two, any other at one.
        player.Save();
    } else if (player.Sees(*ui.sauceScroll)) {
        const auto isMissing = [&](const std::string& sauce) { return !IsOrdered(ItemNumber(sauce), used); };
        // For a careful player fewer sauces are used than ordered here, so as long as the ordered
        // ones differ, one is still missing.
        player.Pick(*ui.sauceScroll, *std::ranges::find_if(ordered, isMissing));
    } else if (player.Sees("saucegame/sauce")) {
        // The second sauce swings the opposite way, so its line crosses the first instead of
        // covering it.
        Squiggle(player, -0.9F, used.empty() ? 0.24F : -0.24F);
    }
}

}  // namespace

// Takes one action per call. The meat scroll is tested before the frygame step, so the meat goes
// into the pan before the bar is stopped.
void MakeTaco(Player& player) {
    const auto& ui = player.Ui<UI_tacogame>();
    const tacoInfo& order = ui.demandInfo;

    if (player.Sees(*ui.meatScroll)) {
        const Vec2 pan = player.World("frygame/pan").Position();
        player.DragItem(*ui.meatScroll, player.Choose(order.meat, *ui.meatScroll), pan);
    } else if (ui.currentStep == "frygame") {
        player.StopBar(*ui.progress);
    } else if (player.Sees(*ui.sauceScroll)) {
        player.Pick(*ui.sauceScroll, order.sauce);
    } else if (ui.currentStep == "saucegame" && player.CanSave()) {
        // Must come before the bottle test, or a bottle still in view would be squeezed again. The
        // step name keeps this save out of the topping and wrapping steps, which save through
        // TopAndWrap.
        player.Save();
    } else if (player.Sees("saucegame/sauce")) {
        Squiggle(player, -0.55F, 0.5F);
    } else {
        TopAndWrap(player, ui, order.ingre);
    }
}

void MakeHotdog(Player& player) {
    const auto& ui = player.Ui<UI_hotdoggame>();
    const hotdogInfo& order = ui.demandInfo;

    if (player.Sees(*ui.sausageScroll)) {
        const Vec2 grate = player.World("hotdog/sausage").Position();
        player.DragItem(*ui.sausageScroll, player.Choose(order.sausage, *ui.sausageScroll), grate);
    } else if (ui.currentStep == "frygame") {
        player.StopBar(*ui.progress);
    } else if (ui.currentStep == "saucegame") {
        // Unlike the taco, the whole step is handed over, because a hotdog can take several sauces
        // and the count decides when to save.
        SauceHotdog(player, ui);
    } else {
        TopAndWrap(player, ui, order.ingre);
    }
}

}  // namespace hall::play
