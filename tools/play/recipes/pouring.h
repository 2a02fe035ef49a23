#pragma once

#include "games/frame/layer_pour.h"
#include "play/player.h"

namespace hall::play {

/// Holds an armed machine's button until the layer is at its mark. The wrong style does so too, as a spill would only
/// start the dish again.
inline void PourToMark(Player& player, const LayerPour& machine) {
    constexpr float kNearlyThere = 0.25F;
    player.hand.Grab(machine.Child("open"));
    player.hand.WaitUntil([&] { return !machine.IsArmed() || machine.Shortfall() <= kNearlyThere; });
    player.Look("pour");
    player.hand.WaitUntil([&] { return !machine.IsArmed() || machine.Shortfall() <= 0; });
    player.hand.Release();
}

}  // namespace hall::play
