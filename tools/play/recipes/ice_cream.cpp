/*
 * Makes a move towards an ice cream: a cup from the shelf, scoops from a moving conveyor, topping,
 * sprinkles and extras. The cup and the scoops come first because they go by the step and the
 * conveyor, not by a list. Scooping often ends without a tap, when no suitable tub is in reach,
 * and is tried again on the next call.
 */
#include "games/dessert/ice_cream/conveyor.h"
#include "games/dessert/ice_cream/ice_cream_ui.h"
#include "games/dessert/ice_cream/ice_cream_world.h"
#include "kit/drag/sprite_drag.h"
#include "play/player.h"
#include "play/recipes.h"

namespace hall::play {
namespace {

void FetchCup(Player& player, const std::string& ordered) {
    int cups = 0;
    for (const Object* cup : player.World("cupgame/ice_shelf").Children()) cups += cup->IsActive() ? 1 : 0;
    if (cups == 0) return;
    // Cups are named by number, and the active ones are taken to be 1 to `cups`.
    const Object& cup = player.World(Text("cupgame/ice_shelf/", player.Choose(ordered, 1, cups)));
    player.Look("shelf");
    player.hand.Drag(cup.Position(), player.World("ice").Position());
}

/// Taps the tub under the scoop, if it holds the next flavour of the order.
void Scoop(Player& player, const ItemList& ordered) {
    constexpr float kWellWithinReach = 0.5F;
    const auto& world = player.World(".").Get<icegameC>();
    const movecream& conveyor = world.Conveyor();
    const size_t taken = world.GetchooseCream().size();
    if (taken >= ordered.size()) return;
    for (const Object* tub : conveyor.Self().Children()) {
        // The scoop is at x = 0, so only tubs from -0.5 to 0.5 count.
        if (!tub->IsActive() || std::abs(tub->Position().x) > kWellWithinReach) continue;
        // Flavours are compared in order: with one scoop taken, only the second ordered flavour is
        // right.
        const bool isOrdered = IsOrdered(conveyor.GetChooseCream(tub->name), ordered[taken]);
        // A careful player lets wrong tubs pass, and the wrong style lets the right one pass. When
        // the conveyor stands still nothing better will come, so either takes what is there.
        if (isOrdered != player.IsCareful() && conveyor.ismove) continue;
        player.Look("conveyor");
        player.hand.Tap(*tub);
        player.hand.Wait(0.6F);
        return;
    }
}

void Pour(Player& player, const Object& machine) {
    player.hand.Grab(machine);
    // Only x changes, as the machine keeps its own height. The wrong style stops 0.4 to the side
    // of the middle.
    player.hand.Carry(machine, {player.IsCareful() ? 0 : 0.4F, machine.Position().y});
    player.hand.Release();
    player.hand.Wait(0.8F);
    player.Look("pour");
}

}  // namespace

void MakeIceCream(Player& player) {
    const auto& ui = player.Ui<UI_icegame>();
    const iceInfo& order = ui.demandInfo;
    const Object& machine = player.World("toppinggame/machine");

    if (ui.currentStep == "choosecup") {
        // While the mask is up, the shelf is left alone.
        if (!ui.commonfacial->Child("mask").IsActive()) FetchCup(player, order.cup);
    } else if (player.Sees("creamgame/choosecream")) {
        Scoop(player, order.cream);
    } else if (player.Sees(*ui.toppingScroll)) {
        player.Pick(*ui.toppingScroll, order.topping);
    } else if (machine.Get<SpriteDrag>().IsRunning()) {
        Pour(player, machine);
    } else if (player.Sees("decorgame/decor")) {
        player.Swing(player.World("decorgame/decor"), 0.75F, 0.85F, 1.7F);
    } else if (player.Sees(*ui.candyScroll)) {
        player.PickAnyOrSave(*ui.candyScroll);
    } else if (player.Sees(*ui.decorateScroll)) {
        player.PickAnyOrSave(*ui.decorateScroll);
    } else {
        player.Save();
    }
}

}  // namespace hall::play
