/*
 * Makes a move towards a donut, from the mould to the box. Glazing, icing and sprinkling share one
 * motion, GoRound, which leads a tool's ring round the donut at the origin. They differ in the
 * `Round` they pass: how long it lasts, how fast it turns and how far it strays from the circle.
 */
#include <cmath>

#include "games/dessert/donut/donut_ui.h"
#include "kit/touch/sprite_touch.h"
#include "play/player.h"
#include "play/recipes.h"

namespace hall::play {
namespace {

/// A way round the donut, which zigzags across its width.
struct Round {
    float seconds = 0;
    float secondsPerLap = 0;
    // How far the ring strays to either side of the circle. At zero the path is a plain circle.
    float zigzag = 0;
    float zigzagsPerLap = 0;
};

// About 1.8 laps, so the glaze closes the circle with plenty to spare.
constexpr Round kPouring{.seconds = 6.5F, .secondsPerLap = 3.6F};
// A tenth of a second is only 10 degrees of the circle, which leaves the glaze unfinished for the
// wrong style.
constexpr Round kOneDrop{.seconds = 0.1F, .secondsPerLap = 3.6F};
constexpr Round kPiping{.seconds = 4, .secondsPerLap = 4, .zigzag = 0.27F, .zigzagsPerLap = 9};
// With 5.5 waves a lap, the second lap swings outwards where the first swung inwards, and fills
// its gaps.
constexpr Round kShaking{.seconds = 8, .secondsPerLap = 3.3F, .zigzag = 0.3F, .zigzagsPerLap = 5.5F};

/// Takes the tool that `ring` belongs to, and leads the ring round the donut.
void GoRound(Player& player, const Object& ring, const Round& round) {
    constexpr float kRadius = 1.16F;
    const Object& tool = *ring.Parent();
    player.Look("tool");
    player.hand.Grab(tool);
    // A tool held by its tip slides under the finger first.
    player.hand.Wait(0.25F);
    // The finger holds the tool away from the ring. Adding this offset to the path puts the ring
    // on the circle, not the finger.
    const Vec2 grip = player.hand.Position() - ring.Position();
    const auto path = [&](float seconds) {
        const float angle = 2 * kPi * seconds / round.secondsPerLap;
        const float radius = kRadius + round.zigzag * std::sin(angle * round.zigzagsPerLap);
        return grip + Vec2{std::cos(angle), std::sin(angle)} * radius;
    };
    const auto isPutAway = [&] { return !tool.IsActive(); };
    const float half = round.seconds / 2;

    // Now that the tool follows closely, it can hop to the start without drawing on the way.
    player.hand.MoveTo(path(0), 0.01F);
    player.hand.Follow(path, isPutAway, half);
    player.Look("round");
    // The path goes on from where the first half stopped, with no jump: for pouring, from 3.25 to
    // 6.5 seconds. The split is there for the screenshot.
    player.hand.Follow([&](float seconds) { return path(half + seconds); }, isPutAway, half);
    player.hand.Release();
    player.hand.Wait(0.7F);
}

}  // namespace

void MakeDonut(Player& player) {
    const auto& ui = player.Ui<UI_donuts>();
    const donutsInfo& order = ui.demandInfo;
    Object& mould = player.World("donuts/shape");

    if (player.Sees(*ui.mouldScroll)) {
        const Vec2 dough = player.World("choosemould").Position();
        player.DragItem(*ui.mouldScroll, player.Choose(order.donutsshape, *ui.mouldScroll), dough);
    } else if (mould.Get<SpriteTouch>().IsEnabled()) {
        player.Look("mould");
        player.hand.Tap(mould);
    } else if (ui.currentStep == "frygame") {
        player.StopBar(*ui.progress);
    } else if (player.Sees(*ui.glazeScroll)) {
        player.Pick(*ui.glazeScroll, order.donutglaze);
    } else if (player.Sees("glazegame/cup") && !player.CanSave()) {
        GoRound(player, player.World("glazegame/cup/ring"), player.IsCareful() ? kPouring : kOneDrop);
    } else if (player.Sees(*ui.iceScroll) && !player.Sees("icegame")) {
        player.Pick(*ui.iceScroll, order.donutsice);
    } else if (player.Sees("icegame/icing") && !player.CanSave()) {
        GoRound(player, player.World("icegame/icing/icering"), kPiping);
    } else if (player.Sees(*ui.decorScroll)) {
        player.PickNextOrSave(*ui.decorScroll, order.decors, ui.chooseDecor);
    } else if (player.Sees("decorgame/decor")) {
        GoRound(player, player.World("decorgame/decor/decorring"), kShaking);
    } else if (player.Sees(*ui.boxScroll)) {
        player.PickAnyOrSave(*ui.boxScroll);
    } else if (ui.currentStep != "choosedecor") {
        player.Save();
    }
}

}  // namespace hall::play
