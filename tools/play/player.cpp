// How the player looks, chooses and moves in a kitchen.

#include "play/player.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"

namespace hall::play {
namespace {

constexpr PointerId kFirstFinger = 0;
/// An item whose middle is nearer the screen's middle than this is wholly in view.
constexpr float kInView = 3.2F;
constexpr float kPullOut = 0.5F;

// Items are numbered from 1 and come out in ascending order, so the last entry is the highest open
// item. Choose relies on that.
std::vector<int> OpenItems(const ScrollView& list) {
    std::vector<int> open;
    for (int item = 1; item <= list.itemCount; ++item) {
        if (list.GetItem(item).Self().IsActive() && !list.GetItem(item).isLocked) open.push_back(item);
    }
    return open;
}

}  // namespace

// The hit must be the object or something within it, so an object covered by another doesn't
// count.
bool CanHit(const Object& object) {
    if (!object.IsActive()) return false;
    const Object* hit = Service<Canvases>().HitAt(ScreenPositionOf(object));
    return hit && hit->IsWithin(object);
}

// The monkey plays on a touch screen, where it has more than one finger. The other styles use the mouse.
Player::Player(TestRun& run, Style style, uint64_t seed)
    : hand(style == Style::Monkey ? kFirstFinger : kMousePointer, [this] { Frame(); }),
      run_(run),
      style_(style),
      random_(seed) {
    // The monkey shares this hand and this random_, so its draws and the player's come from one
    // sequence.
    if (style == Style::Monkey) monkey_.emplace(hand, kFirstFinger, random_);
}

void Player::Frame() {
    runFrame();
    ++frames_;
    // Thrown after the frame has run and been counted, and only during a move: when the move's
    // screen is gone, or when patience runs out. It passes up through whatever gesture of the hand
    // is under way.
    if (inMove_ && (!screenOfMove_ || --patience_ == 0)) throw BrokenOff{};
}

bool Player::Sees(const ScrollView& list) const {
    return list.isInitDone() && !list.isAutoScroll() && !tween::IsMoving(list.Self()) &&
           WorldView().Contains(list.Self().Position()) && CanHit(list.Self());
}

bool Player::CanSave() const { return CanHit(Ui<MiniGameUi>().SaveButton()); }

void Player::Look(const std::string& moment) const {
    if (onSight) onSight(moment);
}

int Player::Choose(const std::string& ordered, int first, int last) {
    const int item = ItemNumber(ordered);
    if (IsCareful() || first == last) return item;
    // Picks evenly among the other items by leaving out one number. For item 3 of 1 to 5 it draws
    // 1 to 4; 1 and 2 stay, while 3 and 4 become 4 and 5.
    const int other = random_.Int(first, last - 1);
    return other < item ? other : other + 1;
}

int Player::Choose(const std::string& ordered, const ScrollView& list) {
    // Needs at least one open item, and takes the open ones to run from 1 without a gap.
    return Choose(ordered, 1, OpenItems(list).back());
}

int Player::AnyOf(const ScrollView& list) { return random_.Pick(OpenItems(list)); }

Vec2 Player::BringIntoView(const ScrollView& list, int item) {
    constexpr int kMostSwipes = 10;
    const Object& picture = list.GetItem(item).Self();
    hand.WaitUntil([&] { return list.Velocity() == Vec2{}; }, 2);
    for (int swipe = 0; swipe < kMostSwipes && std::abs(picture.Position().x) > kInView; ++swipe) {
        // A drag from half to -half moves the strip by the item's whole distance: an item at 5 is
        // dragged from 2.5 to -2.5. One at 10 is held to 3.2, so a swipe covers 6.4 and leaves the
        // rest to the next.
        const float half = std::clamp(picture.Position().x / 2, -kInView, kInView);
        hand.Drag({half, picture.Position().y}, {-half, picture.Position().y});
        hand.Wait(0.6F);
    }
    Look("list");
    return picture.Position();
}

void Player::TapItem(const ScrollView& list, int item) { hand.Tap(BringIntoView(list, item)); }

void Player::DragItem(const ScrollView& list, int item, Vec2 to) {
    // Must come before the press, since bringing the item into view may drag with the same finger.
    const Vec2 from = BringIntoView(list, item);
    hand.Press(from);
    // Straight out first: a pull along the strip would only scroll it.
    hand.MoveTo(from + Vec2{0, kPullOut}, 0.1F);
    hand.MoveTo(to);
    hand.Wait(0.3F);
    hand.Release();
}

void Player::PickNextOrSave(const ScrollView& list, const ItemList& ordered, const ItemList& chosen) {
    if (chosen.size() < ordered.size()) {
        // The number already chosen is the index of the next: with one chosen, ordered[1] follows.
        Pick(list, ordered[chosen.size()]);
    } else {
        Save();
    }
}

void Player::PickAnyOrSave(const ScrollView& list) {
    if (CanSave()) {
        Save();
    } else {
        TapItem(list, AnyOf(list));
        hand.Wait(1);
    }
}

void Player::Save() {
    if (!CanSave()) return;
    Look("save");
    hand.Tap(Ui<MiniGameUi>().SaveButton());
}

void Player::SaveWhen(const std::function<bool()>& isTime) {
    if (!CanSave()) return;
    // A careful player waits until it is time, a careless one saves as soon as it is not. The wait
    // also ends when the button can't be hit, and Save checks that again.
    hand.WaitUntil([&] { return isTime() == IsCareful() || !CanSave(); });
    Save();
}

void Player::StopBar(const progressC& bar) {
    const auto& fill = bar.Self().Get<UiImage>("fill");
    // A hidden bar counts as full, so a careful player doesn't wait for a fill that has stopped
    // showing.
    SaveWhen([&] { return fill.fillAmount >= bar.finalAmount || !bar.Self().IsActive(); });
}

void Player::Swing(Object& tool, float middleX, float reach, float secondsPerSwing) {
    constexpr float kLookAfter = 2.5F;
    constexpr float kAdmireSeconds = 0.7F;
    secondsPerSwing *= random_.Float(0.85F, 1.15F);  // no two shakes are alike
    hand.Grab(tool);
    // Shifts the path by the grip, so that the tool and not the finger swings about middleX. With
    // middleX 0, reach 2, the tool at 1 and the finger at 1.5, the middle is 0.5 and the phase 30
    // degrees; the path starts at 0.5 + 1 = 1.5, under the finger. A tool beyond the reach is
    // clamped, as asin has no value there.
    const Vec2 middle{middleX + hand.Position().x - tool.Position().x, hand.Position().y};
    // The swing begins from where the tool is.
    const float phase = std::asin(std::clamp((tool.Position().x - middleX) / reach, -1.0F, 1.0F));
    bool looked = false;
    const auto path = [&](float seconds) {
        if (seconds >= kLookAfter && !std::exchange(looked, true)) Look("swing");
        return middle + Vec2{reach * std::sin(phase + 2 * kPi * seconds / secondsPerSwing), 0};
    };
    // The swing ends when the tool is put away, or at Follow's default limit.
    hand.Follow(path, [&] { return !tool.IsActive(); });
    hand.Release();
    hand.Wait(kAdmireSeconds);
}

}  // namespace hall::play
