// The milkshake and the coffee, which are both measured out with the amount meter.

#include "engine/ui/ui_rect.h"
#include "games/dessert/milkshake/milkshake_ui.h"
#include "games/savoury/coffee/coffee_ui.h"
#include "games/savoury/coffee/coffee_world.h"
#include "kit/touch/sprite_touch.h"
#include "play/player.h"
#include "play/recipes.h"

namespace hall::play {
namespace {

void StopMeter(Player& player, const AmountMeter& meter) {
    // The marker moves on during the tap, so aim well inside the zone, or well outside it.
    const float leeway = player.IsCareful() ? 12 : 60;
    constexpr float kMiddle = 112;
    player.SaveWhen([&] { return std::abs(RectOf(meter.Child("fill")).AnchoredPosition().x - kMiddle) < leeway; });
    player.hand.Wait(0.3F);
    player.Look("pour");
}

// Shared by both drinks: 0.85 to either side of the middle.
void Pipe(Player& player) { player.Swing(player.World("creamgame/cream"), 0, 0.85F, 1.5F); }

void AddIce(Player& player, const coffeeInfo& order) {
    // One cube too many in the wrong style: an order of two becomes three.
    const int wanted = ItemNumber(order.ice) + (player.IsCareful() ? 0 : 1);
    // One tap a move, with the count taken from the world each time. The pause after the tap gives
    // the cube time to be counted.
    if (player.World(".").Get<coffeegameC>().Cubes() < wanted) {
        player.hand.Tap(player.World("icegame/iceglass"));
        player.hand.Wait(0.7F);
    } else {
        // The last cube may still be moving, so Save waits a little longer than the pause between
        // cubes.
        player.hand.Wait(1.2F);
        player.Save();
    }
}

}  // namespace

void MakeMilkshake(Player& player) {
    const auto& ui = player.Ui<UI_milkgame>();
    const milkInfo& order = ui.demandInfo;

    // The meter goes first: while it is up, the amount is what has to be settled, whatever else
    // shows.
    if (ui.meter->Self().IsActive()) {
        StopMeter(player, *ui.meter);
    } else if (player.Sees(*ui.ingreScroll)) {
        player.PickNextOrSave(*ui.ingreScroll, order.ingre, ui.chooseingre);
    } else if (ui.currentStep == "mixgame") {
        player.StopBar(*ui.mixProgress);
    } else if (player.Sees(*ui.creamScroll)) {
        player.Pick(*ui.creamScroll, order.cream);
    } else if (player.Sees("creamgame/cream")) {
        Pipe(player);
    } else if (player.Sees(*ui.decorScroll)) {
        player.PickNextOrSave(*ui.decorScroll, order.decor, ui.choosedecor);
    } else if (player.Sees("decorgame/decor")) {
        player.Swing(player.World("decorgame/decor"), 0.75F, 1, 1.7F);
    } else if (player.Sees(*ui.strawScroll)) {
        player.PickAnyOrSave(*ui.strawScroll);
    } else if (ui.currentStep == "choosecream" || ui.choosedecor.size() >= order.decor.size()) {
        player.Save();
    }
}

void MakeCoffee(Player& player) {
    const auto& ui = player.Ui<UI_coffeegame>();
    const coffeeInfo& order = ui.demandInfo;
    // Looked up at every call, whatever the step, so the object has to be in the scene from the
    // start.
    const Object& scoopButton = player.World("icecreamgame/machine/open");

    if (player.Sees(*ui.kindScroll)) {
        player.Pick(*ui.kindScroll, order.kind);
    } else if (ui.meter->Self().IsActive()) {
        StopMeter(player, *ui.meter);
    } else if (player.Sees(*ui.sauceScroll)) {
        player.PickNextOrSave(*ui.sauceScroll, order.sauce, ui.choosesauce);
    } else if (player.Sees("icegame")) {
        AddIce(player, order);
    } else if (player.Sees(*ui.creamScroll)) {
        player.Pick(*ui.creamScroll, order.cream);
    } else if (player.Sees("creamgame/cream")) {
        Pipe(player);
    } else if (player.Sees(*ui.icecreamScroll)) {
        player.Pick(*ui.icecreamScroll, order.icecream);
    } else if (scoopButton.Get<SpriteTouch>().IsRunning()) {
        player.hand.Wait(0.6F);
        player.hand.Tap(scoopButton);
    } else if (player.Sees(*ui.cupScroll)) {
        player.PickAnyOrSave(*ui.cupScroll);
    } else if (ui.currentStep == "cream" || ui.currentStep == "chooseicecream") {
        player.Save();
    }
}

}  // namespace hall::play
