/*
 * Plays one action of the popsicle dish per call, chosen from what is on screen and the current
 * step. The branches stand in order of priority, so an earlier scroll in view holds back
 * everything after it, and saving comes last.
 */
#include "games/dessert/popsicle/popsicle_ui.h"
#include "play/recipes.h"
#include "play/recipes/pouring.h"

namespace hall::play {
namespace {

// Returns the first ordered flavor not yet chosen, or the last one when none is left, so the order
// must hold at least one.
const std::string& NextFlavor(const UI_popsicle& ui) {
    for (const std::string& flavor : ui.demandInfo.flavor) {
        if (!IsOrdered(ItemNumber(flavor), ui.chooseflavor)) return flavor;
    }
    return ui.demandInfo.flavor.back();
}

}  // namespace

void MakePopsicle(Player& player) {
    const auto& ui = player.Ui<UI_popsicle>();
    const popsicleInfo& order = ui.demandInfo;
    const auto& machine = player.World("flavorgame/machine").Get<LayerPour>();
    const Vec2 mould = player.World("popsicle").Position();

    if (player.Sees(*ui.shapeScroll)) {
        player.DragItem(*ui.shapeScroll, player.Choose(order.shape, *ui.shapeScroll), mould);
    } else if (player.Sees(*ui.flavorScroll)) {
        player.Pick(*ui.flavorScroll, NextFlavor(ui));
    } else if (machine.IsArmed()) {
        PourToMark(player, machine);
    } else if (player.Sees(*ui.decorScroll)) {
        player.PickNextOrSave(*ui.decorScroll, order.decor, ui.chooseDecor);
    } else if (player.Sees("decorgame/decor")) {
        player.Swing(player.World("decorgame/decor"), 0.75F, 1.1F, 1.7F);
    } else if (player.Sees(*ui.stickScroll) && !player.CanSave()) {
        // Once saving is possible this branch is skipped even with the scroll in view, which lets
        // control reach the save below.
        player.DragItem(*ui.stickScroll, player.AnyOf(*ui.stickScroll), mould);
        player.hand.Wait(1);
    } else if (ui.currentStep == "freezegame") {
        player.StopBar(*ui.progress);
    } else if (ui.currentStep != "choosedecor" || ui.chooseDecor.size() >= order.decor.size()) {
        // With three decors ordered and two chosen, the choosedecor step does nothing here.
        player.Save();
    }
}

}  // namespace hall::play
