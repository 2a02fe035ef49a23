/*
 * Follows one swipe at a time: the press fixes its start, holding stretches the canvas line, and
 * letting go may turn it into a cut. CutTo finds where the swipe enters and leaves the pizza, lays
 * a lasting line there, has Judge compare it with the demanded line and then passes the turn on.
 * SetTotalLine must run before the first cut, since it picks the group of lines that DemandedLine
 * reads from.
 */
#include "games/savoury/pizza/pizza_cutter.h"

#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "games/savoury/pizza/pizza_ui.h"
#include "games/savoury/pizza/pizza_world.h"
#include "kit/cues.h"
#include "kit/drag/drag_base.h"

namespace hall {
namespace {

constexpr float kMostDistance = 0.5F;
constexpr float kMostDegrees = 10;
constexpr int kCoinsPerCut = 5;

constexpr std::string_view kPizza = "cutpizza";
/// Canvas units of line for each world unit of swipe: it runs a little ahead of the finger that would hide it.
constexpr float kLinePerUnit = 120;
constexpr Vec2 kLineAtRest{1, 8};

}  // namespace

bool IsGoodCut(float distance, float degreesApart) {
    // Near 180 degrees counts as near parallel: 175 passes just as 5 does, while exactly 10 or 170
    // fails.
    return distance < kMostDistance && (degreesApart < kMostDegrees || degreesApart > 180 - kMostDegrees);
}

UI_pizzagame& pizzacutgame::Ui() const { return *Self().Parent()->Get<pizzagameC>().gameUI; }

void pizzacutgame::Start() { lineTrans = Ui().Child("line"); }

// Divides by the number of lines, so it must be at least 1. With 4 lines the holder is "line4" and
// a good cut brings 0.25 of a star, so that a perfect pizza earns one star in all.
void pizzacutgame::SetTotalLine(int lines) {
    totalcutline = lines;
    demandlineTrans = Child(Text("line", lines));
    demandlineTrans->Show();
    singleStar = 1 / static_cast<float>(lines);
}

Object& pizzacutgame::DemandedLine() const { return demandlineTrans->Child(Text(completeLine)); }

void pizzacutgame::Update() {
    const Input& input = Service<Input>();
    const Vec2 pointer = ScreenToWorld(input.Position());
    if (input.Pressed()) {
        firstPos = pointer;
        lineTrans->SetPosition(pointer);
        lineTrans->Show();
        Sounds().PlaySound("string");
    }
    // The finger that took the pizza out of the oven came down before we were looking.
    if (!firstPos) return;

    StretchLine(pointer);
    if (input.Held()) return;
    // Leaving the game lifts the finger too, but nobody meant that as a cut.
    if (input.HasFocus()) CutTo(pointer);
    EndSwipe();
}

void pizzacutgame::StretchLine(Vec2 to) const {
    const Vec2 swipe = to - *firstPos;
    lineTrans->SetLocalRotation(Degrees(std::atan2(swipe.y, swipe.x)));
    RectOf(*lineTrans).SetWidth(kLinePerUnit * Length(swipe));
}

void pizzacutgame::EndSwipe() {
    RectOf(*lineTrans).SetSize(kLineAtRest);
    lineTrans->Hide();
    firstPos.reset();
}

void pizzacutgame::CutTo(Vec2 end) {
    // A tap has no direction to cast along, and a swipe that stops on the pizza has not cut
    // through it. Both are dropped without a frown, and the demanded line keeps its turn.
    if (end == *firstPos || FindNamed(physics::At(end), kPizza)) return;
    const auto entry = physics::FirstHit(*firstPos, end - *firstPos, {kPizza});
    // The second cast runs backwards, because the first hit from the far end is the far edge.
    const auto exit = physics::FirstHit(end, *firstPos - end, {kPizza});
    if (!entry || !exit) return;

    Object& cut = GenerateLine();
    cut.SetLocalRotation(lineTrans->LocalRotation());
    cut.SetPosition((entry->point + exit->point) / 2);
    cut.Show();
    // Judge has to come first: NextLine raises completeLine, and DemandedLine would then return
    // the following line.
    Judge(cut);
    NextLine();
}

Object& pizzacutgame::GenerateLine() const {
    // The copy goes under "allline", which the world later shrinks together with the pizza.
    Object& cut = Child("cutline").Copy(&Child("allline"));
    cut.SetLocalScale(1);
    return cut;
}

void pizzacutgame::Judge(const Object& cut) const {
    const float distance = Distance(DemandedLine().Position(), cut.Position());
    // The remainder folds the difference into -180 to 180: lines at 350 and 5 degrees differ by
    // 345, which becomes -15 and so 15 degrees apart.
    const float degreesApart = std::abs(std::remainder(DemandedLine().LocalRotation() - cut.LocalRotation(), 360.0F));
    LogDebug("LineAngle:=======  ", degreesApart);
    LogDebug("LineDis:=======  ", distance);
    if (!IsGoodCut(distance, degreesApart)) {
        LogDebug("CutFailed-------", degreesApart);
        Ui().Award(kFrown);
        return;
    }
    LogDebug("CutSucceed!!!!!");
    Sounds().PlaySound("chop");
    Ui().Award({.stars = singleStar, .coins = kCoinsPerCut});
    ShowEffect("boomstar");
}

void pizzacutgame::NextLine() {
    DemandedLine().Hide();
    // A failed cut uses up its turn too. With 3 lines the first two cuts raise completeLine to 3,
    // and the third switches the cutter off and offers Save.
    if (completeLine < totalcutline) {
        ++completeLine;
        DemandedLine().Show();
    } else {
        SetEnabled(false);
        Ui().ShowSaveBtn();
    }
}

}  // namespace hall
