/*
 * Turns the drag of a bottle into coloured dots and bakes those dots into picture layers on the
 * food. SauceArea lights the ring through trigger events, and each dragged frame reads the ring to
 * decide whether to extend the trail or break it. Dots move from the waiting queue to the used
 * list as they are laid, and back again after a bake. A bake comes when the used list is full or
 * when a long enough stroke ends. Subclasses hook in through the virtual methods and decide in
 * Spend what the time costs.
 */
#include "games/frame/sauce_trail.h"

#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "framework/capture/shot_fun.h"
#include "framework/progress/game_data.h"
#include "kit/cues.h"
#include "kit/drag/sprite_drag.h"
#include "kit/pictures.h"

namespace hall {
namespace {

constexpr float kWideRing = 0.7F;
constexpr float kNarrowRing = 0.2F;
constexpr float kRingSeconds = 1;

constexpr float kDotScale = 0.5F;
/// A shorter move needs no dots in between.
constexpr float kGap = 0.06F;
constexpr size_t kStrayDots = 10;
constexpr size_t kMostDots = 300;
/// A wild scribble makes several layers a second, and each is as costly to draw and to keep as the whole food.
constexpr size_t kMostLayers = 8;

}  // namespace

void LightRing(Object& ring, bool overFood) {
    PictureOf(ring).SetEnabled(!overFood);
    PictureOf(ring.Child("green")).SetEnabled(overFood);
}

void SauceArea::OnTriggerEnter(Collider& other) {
    if (other.Self().name == "ring") LightRing(other.Self(), true);
}

void SauceArea::OnTriggerExit(Collider& other) {
    if (other.Self().name == "ring") LightRing(other.Self(), false);
}

void SauceTrail::SetColor(Color color, SpritePtr surround, std::string id) {
    chooseColor_ = color;
    surroundSprite_ = std::move(surround);
    chooseIce_ = std::move(id);
}

void SauceTrail::Start() {
    Self().Get<SpriteDrag>().Listen(this, &SauceTrail::BeginDrag, &SauceTrail::iceDrag, &SauceTrail::EndDrag);
}

// A bottle whose time runs out is hidden in mid-stroke, and must not come back still pouring.
void SauceTrail::OnDisabled() { StopFlow(); }

void SauceTrail::BeginDrag() {
    onStrokeBegun();
    Child("flow").Show();

    Object& ring = Child(manner_.ring);
    ring.Show();
    // A quick second pick-up can find the last shrink still running. Left alive, it would go on
    // changing the scale that is set next.
    tween::Kill(ring);
    ring.SetLocalScale(kWideRing);
    tween::Scale(ring, kNarrowRing, kRingSeconds).Then(this, &SauceTrail::Sparkle);

    if (std::ranges::count(allchooseIce_, chooseIce_) == 0) allchooseIce_.push_back(chooseIce_);
}

void SauceTrail::iceDrag() {
    const Object& ring = Child(manner_.ring);
    // LightRing switches the ring's own picture off while the ring is over food, so that picture
    // doubles as the state.
    const bool overFood = !PictureOf(ring).IsEnabled();
    Aimed(overFood);
    if (!overFood) {
        trailEnd_.reset();
        seam_.reset();
    } else if (trailEnd_) {
        DrawTo(ring.Position());
    } else {
        trailEnd_ = ring.Position();
        // The first frame over food only marks where the trail starts. It lays no dot and spends
        // no time.
        return;
    }
    Spend(FrameTime());
}

void SauceTrail::EndDrag() {
    StopFlow();
    // Ten dots or fewer stay in the used list, so a later bake takes them along.
    if (!HasStroke()) return;
    ShotIce();
    StrokeBaked();
}

void SauceTrail::DrawTo(Vec2 position) {
    const Vec2 from = *trailEnd_;
    const float distance = Distance(from, position);
    // Quick moves are filled in: a distance of 0.125 at 100 dots per unit gives 12 steps, so
    // eleven dots in between and one at the end. Below the gap only the end dot is laid.
    const int steps = distance < kGap ? 0 : static_cast<int>(distance * manner_.dotsPerUnit);
    for (int step = 1; step < steps; ++step) GenerateWhiteGo(Lerp(from, position, static_cast<float>(step) / steps));
    GenerateWhiteGo(position);
    trailEnd_ = position;
}

void SauceTrail::GenerateWhiteGo(Vec2 position) {
    // The pool grows only when no hidden dot is waiting.
    if (newpool_.empty()) {
        Object& all = Child("../all");
        newpool_.push_back(all.Child(manner_.dot).Copy(&all));
    }
    Object& dot = *newpool_.front();
    newpool_.pop_front();
    usepool_.push_back(dot);

    PictureOf(dot).color = chooseColor_;
    PictureOf(dot.Child("bg")).sprite = surroundSprite_;
    dot.SetPosition(position);
    dot.SetLocalScale(kDotScale);
    dot.Show();
    Dressed(dot);

    // The bake empties the list, so the count starts again from zero. The trail's end is kept, and
    // the stroke goes on from there; the seam tells subclasses where it was cut.
    if (usepool_.size() == kMostDots) {
        ShotIce();
        if (trailEnd_) seam_ = position;
    }
}

void SauceTrail::ShotIce() {
    if (usepool_.empty()) return;

    const Object& world = Child("../..");
    Object& layers = world.Child(manner_.layers);
    // With eight layers in place, the next bake replaces them all with one. They are destroyed
    // only after a picture has come back, as it has to show them.
    const bool merges = layers.Children().size() >= kMostLayers;
    if (merges) {
        // The camera sees them with the dots, so that one new layer can take the place of them all.
        for (Object* old : layers.Children()) old->layer = usepool_.front()->layer;
    }

    auto& shotFun = world.Get<ShotFun>("shotFun");
    shotFun.shotTrans = world.Child(manner_.area);
    if (const TexturePtr picture = shotFun.ShotScreen(false)) {
        while (merges && !layers.Children().empty()) layers.Children().back()->DestroyNow();
        Object& layer = world.Child(manner_.blankLayer).Copy(&layers);
        layer.SetLocalPosition({});
        layer.SetLocalScale(1 / GameData::Instance().designScale);
        auto& renderer = PictureOf(layer);
        renderer.sprite = Sprite::FromTexture(picture);
        // The new layer is already among the children here, so the first one over a base of 30
        // gets 31 and lies above nothing but the food.
        renderer.order = manner_.baseOrder + static_cast<int>(layers.Children().size());
        layer.Show();
    }

    for (const Ref<Object>& dot : usepool_) {
        dot->Hide();
        newpool_.push_back(dot);
    }
    usepool_.clear();
}

bool SauceTrail::HasStroke() const { return usepool_.size() > kStrayDots; }

void SauceTrail::StopFlow() {
    squirting_.Stop();
    trailEnd_.reset();
    seam_.reset();
    Child("flow").Hide();
    Child(manner_.ring).Hide();
}

void SauceTrail::Sparkle() { ShowEffect(manner_.sparkle); }

}  // namespace hall
