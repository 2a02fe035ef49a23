/*
 * Makes a move towards a bubble tea by taking the first branch that fits the screen. Lists that
 * stand ready come before the bar, and Save is left for when nothing else fits. The order of the
 * branches therefore matters as much as their conditions.
 */
#include "games/savoury/bubble_tea/bubble_tea_ui.h"
#include "play/recipes.h"
#include "play/recipes/pouring.h"

namespace hall::play {

void MakeBubbleTea(Player& player) {
    const auto& ui = player.Ui<UI_bubblegame>();
    const bubbleInfo& order = ui.demandInfo;
    const auto& machine = player.World("ingregame/machine").Get<LayerPour>();

    if (player.Sees(*ui.ingreScroll)) {
        player.PickNextOrSave(*ui.ingreScroll, order.ingre, ui.chooseIngre);
    } else if (player.Sees(*ui.sauceScroll)) {
        player.Pick(*ui.sauceScroll, order.sauce);
    } else if (player.Sees(*ui.teaScroll)) {
        player.Pick(*ui.teaScroll, order.tea);
    } else if (machine.IsArmed()) {
        PourToMark(player, machine);
    } else if (player.Sees(*ui.decorScroll)) {
        player.Pick(*ui.decorScroll, order.decor);
    } else if (player.Sees(*ui.strawScroll)) {
        player.PickAnyOrSave(*ui.strawScroll);
    } else if (ui.currentStep == "chooseingre" || ui.currentStep == "choosedecor") {
        player.StopBar(*ui.progress);
    } else {
        player.Save();
    }
}

}  // namespace hall::play
