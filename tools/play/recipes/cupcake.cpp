/*
 * Makes a move towards a cupcake, from the paper cup through baking to the topper. Visible lists
 * and tools are tried first, then dragging the cake to the oven, then the bars. When nothing fits,
 * the move ends without a touch and the screen is looked at again later.
 */
#include "engine/physics/queries.h"
#include "games/dessert/cupcake/cupcake_ui.h"
#include "kit/drag/sprite_drag.h"
#include "play/player.h"
#include "play/recipes.h"

namespace hall::play {
namespace {

void PlaceTopper(Player& player, const ScrollView& toppers) {
    // A ray straight down the middle finds the top of whatever is on the cake by now. A hit at y =
    // 1.5 puts the topper at 1.75.
    const auto peak = physics::FirstHit({0, 4}, physics::kDown, {"ColSprite"});
    player.DragItem(toppers, player.AnyOf(toppers), peak->point + Vec2{0, 0.25F});
    player.hand.Wait(1);
}

}  // namespace

void MakeCupcake(Player& player) {
    const auto& ui = player.Ui<UI_cupcake>();
    const cakeInfo& order = ui.demandInfo;
    Object& cake = player.World("targetCake");

    if (player.Sees(*ui.cakecupScroll)) {
        player.DragItem(*ui.cakecupScroll, player.Choose(order.cakecup, *ui.cakecupScroll), cake.Position());
    } else if (player.Sees(*ui.flavorScroll)) {
        player.Pick(*ui.flavorScroll, order.cakeflavor);
    } else if (player.Sees(*ui.creamScroll)) {
        player.Pick(*ui.creamScroll, order.cream);
    } else if (player.Sees("creamgame")) {
        player.Swing(player.World("creamgame/cream"), 0, 0.75F);
    } else if (player.Sees(*ui.decorScroll)) {
        player.PickNextOrSave(*ui.decorScroll, order.decors, ui.chooseDecor);
    } else if (player.Sees("decorgame/decor")) {
        player.Swing(player.World("decorgame/decor"), 0.85F, 1.1F, 1.7F);
    } else if (player.Sees(*ui.decorateScroll) && !player.CanSave()) {
        PlaceTopper(player, *ui.decorateScroll);
    } else if (cake.Get<SpriteDrag>().IsEnabled()) {
        player.hand.Drag(MiddleOf(cake), player.World("bakegame").Position());
    } else if (ui.currentStep == "flavorgame" || ui.currentStep == "bakegame") {
        player.StopBar(*ui.progress);
    } else if (ui.currentStep == "choosedecorate" || ui.chooseDecor.size() >= order.decors.size()) {
        player.Save();
    }
}

}  // namespace hall::play
