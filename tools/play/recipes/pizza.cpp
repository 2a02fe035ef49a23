/*
 * Makes a move towards a pizza: kneading, ketchup, toppings, cheese, baking, cutting and the box.
 * Most of the moves are paths drawn by the finger, worked out from angles in degrees around the
 * pizza's middle at the origin. Toppings take many moves, one tap or one pick each, and their
 * progress is read from the counts that the game keeps.
 */
#include "games/savoury/pizza/pizza_cutter.h"
#include "games/savoury/pizza/pizza_ui.h"
#include "games/savoury/pizza/pizza_world.h"
#include "kit/drag/sprite_drag.h"
#include "play/player.h"
#include "play/recipes.h"

namespace hall::play {
namespace {

void Knead(Player& player) {
    player.Look("dough");
    player.hand.Press({});
    const auto circle = [](float seconds) { return Direction(400 * seconds) * 0.5F; };
    const auto isFlat = [&] { return player.Sees("ketchupgame"); };
    // At 400 degrees a second this is nearly two turns, cut short once the dough is flat. If it
    // isn't flat by then, the line still shows and the next move kneads on.
    player.hand.Follow(circle, isFlat, 1.7F);
    player.hand.Release();
}

/// In a spiral, from the crust to the middle.
void SpreadKetchup(Player& player) {
    // The finger's place relative to the nozzle, added to the path so that the nozzle draws the
    // spiral.
    constexpr Vec2 kNozzleToFinger{0.5F, -0.5F};
    constexpr float kSeconds = 3;
    player.Look("bottle");
    player.hand.Grab(player.World("ketchupgame/ketchupDrag"));
    const auto spiral = [&](float seconds) {
        // The radius shrinks from 2 at the start to 1 after 1.5 seconds and 0 after 3, in three
        // and a third turns.
        return Direction(-400 * seconds) * 2 * (1 - seconds / kSeconds) + kNozzleToFinger;
    };
    const auto never = [] { return false; };
    // A quarter of the time only brings the radius down to 1.5, so the wrong style leaves the
    // middle bare.
    player.hand.Follow(spiral, never, player.IsCareful() ? kSeconds : kSeconds / 4);
    player.hand.Release();
    // It goes back beside the pizza.
    player.hand.Wait(0.3F);
}

/// The pieces are laid out like the seeds of a sunflower, so that every topping is spread over the whole pizza.
void AddToppings(Player& player, const UI_pizzagame& ui) {
    constexpr int kPieces = 15;
    constexpr float kGoldenAngle = 137.5F;
    const ItemList& ordered = ui.demandInfo.decor;
    const int kinds = player.IsCareful() ? static_cast<int>(ordered.size()) : 1;
    const int chosen = static_cast<int>(ui.chooseDecor.size());
    const int placed = player.World(".").Get<pizzagameC>().totaldecorNum;

    // Each chosen kind gets its share of the 15 pieces before the next is picked. With two kinds,
    // the first stops at 7 pieces and the second goes on to 15.
    if (placed < kPieces * std::min(chosen, kinds) / kinds) {
        // Steps of 7 run through 0, 7, 14, 6, 13 and so on. As 7 and 15 share no factor, no place
        // comes twice, and each kind gets places near the middle and near the crust.
        const int seed = placed * 7 % kPieces;
        // The square root keeps the pieces evenly dense. The radius goes from 0.28 for seed 0 to
        // 1.95 for seed 14.
        const float radius = 2 * std::sqrt((static_cast<float>(seed) + 0.3F) / kPieces);
        player.hand.Tap(Direction(kGoldenAngle * static_cast<float>(seed)) * radius + Vec2{0.2F, 0.2F});
        player.hand.Wait(0.25F);
    } else if (chosen < kinds) {
        const auto isWanted = [&](const std::string& item) {
            return IsStillWanted(ItemNumber(item), ordered, ui.chooseDecor);
        };
        player.Pick(*ui.decorScroll, *std::ranges::find_if(ordered, isWanted));
    } else {
        player.Save();
    }
}

void Grate(Player& player) {
    constexpr float kOnGraterY = 0.9F;
    Object& block = player.World("cheesegame/cheese");
    // The finger moves by as much as the block has to: from y = 3, that is 2.1 down.
    player.hand.Drag(MiddleOf(block), MiddleOf(block) + Vec2{0, kOnGraterY - block.Position().y}, 0.2F);
    // The block may be used up or put away during the drag, and then there is nothing to swing.
    if (block.IsActive()) player.Swing(block, -0.2F, 0.9F, 0.8F);
}

void Cut(Player& player, const Object& line) {
    constexpr float kBeyondCrust = 3.1F;
    // Half the cut, reaching past the crust at both ends. The wrong style cuts 25 degrees askew.
    const Vec2 half = Direction(line.Rotation() + (player.IsCareful() ? 0.0F : 25.0F)) * kBeyondCrust;
    player.hand.Press(line.Position() - half);
    player.hand.MoveTo(line.Position());
    player.Look("cut");
    player.hand.MoveTo(line.Position() + half);
    player.hand.Release();
}

}  // namespace

void MakePizza(Player& player) {
    const auto& ui = player.Ui<UI_pizzagame>();
    const auto& cutter = player.World("cutgame").Get<pizzacutgame>();

    if (player.Sees("doughgame/line")) {
        Knead(player);
    } else if (player.Sees("ketchupgame") && !player.CanSave()) {
        SpreadKetchup(player);
    } else if (ui.currentStep == "choosedecor") {
        // With the list out of view it waits, and doesn't fall through to Save.
        if (player.Sees(*ui.decorScroll)) AddToppings(player, ui);
    } else if (player.Sees("cheesegame/cheese")) {
        Grate(player);
    } else if (ui.currentStep == "frygame") {
        player.StopBar(*ui.progress);
    } else if (cutter.IsRunning()) {
        Cut(player, cutter.DemandedLine());
    } else if (player.Sees(*ui.boxScroll)) {
        player.PickAnyOrSave(*ui.boxScroll);
    } else {
        player.Save();
    }
}

}  // namespace hall::play
