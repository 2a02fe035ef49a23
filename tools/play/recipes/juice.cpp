/*
 * Makes a move towards a juice: fruit, pouring, ice, a decoration dropped by a moving meter, and a
 * straw. Ice is counted in the cup at every call, so the number is right even if cubes were added
 * or lost between moves.
 */
#include "games/frame/ice_cubes.h"
#include "games/savoury/juice/juice_ui.h"
#include "play/recipes.h"
#include "play/recipes/pouring.h"

namespace hall::play {
namespace {

void AddIceOrSave(Player& player, const std::string& ordered) {
    constexpr float kFlightSeconds = 0.6F;
    // With two cubes ordered, the wrong style goes on to three.
    const int wanted = ItemNumber(ordered) + (player.IsCareful() ? 0 : 1);
    if (CubesIn(player.World("cup/ice")) < wanted) {
        player.hand.Tap(player.World("icegame/icecup"));
        // The cube has to land before the cup is counted again, or one too many would be tapped.
        player.hand.Wait(kFlightSeconds);
    } else {
        player.Save();
    }
}

/// Waits for the pointer to come into the zone afresh, so that it is still there when the finger lifts.
void DropDecoration(Player& player, const DecorMeter& meter) {
    // Save going away ends this wait as well, since there is nothing left to time.
    player.hand.WaitUntil([&] { return !meter.IsInZone() || !player.CanSave(); });
    player.SaveWhen([&] { return meter.IsInZone(); });
}

}  // namespace

void MakeJuice(Player& player) {
    const auto& ui = player.Ui<UI_juicegame>();
    const juiceInfo& order = ui.demandInfo;
    const auto& machine = player.World("juicegame/machine").Get<LayerPour>();

    if (player.Sees(*ui.fruitScroll)) {
        player.PickNextOrSave(*ui.fruitScroll, order.fruit, ui.allchoosefruit);
    } else if (machine.IsArmed()) {
        PourToMark(player, machine);
    } else if (player.Sees("icegame")) {
        AddIceOrSave(player, order.ice);
    } else if (player.Sees(*ui.decorScroll)) {
        player.Pick(*ui.decorScroll, order.decor);
    } else if (ui.meter->Self().IsActive()) {
        DropDecoration(player, *ui.meter);
    } else if (player.Sees(*ui.strawScroll)) {
        player.PickAnyOrSave(*ui.strawScroll);
    } else {
        player.Save();
    }
}

}  // namespace hall::play
