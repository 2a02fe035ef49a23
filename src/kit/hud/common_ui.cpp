/*
 * Drives the customer, the order, the reactions and the buttons around a mini-game. SetMenuDemand
 * fills the menu's entries at once and queues their appearance on a sequence, which ends in
 * FinishReveal and the event that lets play begin. ShowFacial runs apart from that, on its own
 * sequence, and takes its picture from AnyFaceFor so that it differs from the face beside the
 * food. The positions and times that these steps share are the constants below.
 */
#include "kit/hud/common_ui.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/progress/game_data.h"
#include "framework/resources/resources_manager.h"
#include "kit/cues.h"
#include "kit/doors.h"
#include "kit/pictures.h"

namespace hall {
namespace {

constexpr int kFacesPerReaction = 3;

constexpr float kEntrySeconds = 0.5F;
constexpr float kEntryFirstScale = 0.4F;
constexpr float kSlideSeconds = 0.5F;
constexpr float kBubbleFirstScale = 0.01F;
constexpr float kBubbleScale = 1.2F;
constexpr float kBubbleSeconds = 0.5F;
constexpr float kThrobScale = 1.1F;
constexpr float kThrobSeconds = 0.3F;
constexpr Vec2 kMenuPlace{70, -100};
constexpr Vec2 kCountPlace{27, -18};
/// The width that the entries have between the two buttons, and how many are still plain to see in it.
constexpr float kRowWidth = 376;
constexpr int kEntriesPerRow = 7;
/// Two rows of larger pictures would reach down over the machines.
constexpr float kTwoRowCell = 60;

}  // namespace

SpritePtr AnyFaceFor(int reaction, const Sprite* besides) {
    const auto face = [reaction](int variant) { return Art("bubble", reaction, '_', variant); };
    int taken = 0;
    // Finds `besides` by comparing pointers, so this relies on Art giving the same sprite for the
    // same name. A null one, or one from another reaction, leaves `taken` at 0 and all the
    // variants open.
    for (int variant = 1; besides && variant <= kFacesPerReaction; ++variant) {
        if (face(variant).get() == besides) taken = variant;
    }
    if (taken == 0) return face(RandomInt(1, kFacesPerReaction));
    // The variants after the one that is taken move down by one.
    const int other = RandomInt(1, kFacesPerReaction - 1);
    // With variant 2 taken, the draw is 1 or 2: 1 stays 1, and 2 becomes 3. Both are equally
    // likely, and no second draw is needed.
    return face(other < taken ? other : other + 1);
}

void commonUI::Describe(Schema<commonUI>& schema) {
    schema.Handler("MenuBtnClick", &commonUI::MenuBtnClick)
        .Handler("RefreshBtnClick", &commonUI::RefreshBtnClick)
        .Handler("QuitBtnClick", &commonUI::QuitBtnClick);
}

void commonUI::Start() {
    GameData& data = GameData::Instance();
    // Otherwise the customer already held in the game data stays.
    if (data.isChooseLevel) data.choosePeople = RandomInt(1, kCustomerCount);
    Self().Get<UiImage>("person").sprite = Art(data.choosePeople);
}

void commonUI::SetMenuDemand(const std::vector<SpritePtr>& tempSprites) {
    Object& menu = Child("menu");
    menu.SetPosition(Child("mask").Position());

    const Sequence reveal(this);
    int entries = 0;
    for (const SpritePtr& sprite : tempSprites) {
        // Entries are children named "1", "2" and so on. The first name that is missing ends the
        // order there, and the entries before it are still shown.
        Object* entry = menu.Find(Text(entries + 1));
        if (!entry) {
            LogError("The menu has room for ", entries, " of this order's ", tempSprites.size(), " entries");
            break;
        }
        entry->Get<UiImage>().sprite = sprite;
        // The number is copied into the callback, because `entries` goes on counting and is gone
        // by the time the callback runs. Three pictures appear after 0.5, 1 and 1.5 seconds.
        reveal.Wait(kEntrySeconds).Call(this, [this, number = ++entries] { RevealEntry(number); });
    }
    ShapeMenu(entries);
    reveal.Append(tween::Scale(menu, 1, 1).Eased(Ease::OutExpo))
        .Append(tween::AnchoredTo(menu, kMenuPlace, kSlideSeconds))
        .Call(this, &commonUI::FinishReveal);
}

// The pictures shrink a little to stay in one row. Only a very long order takes two even rows.
void commonUI::ShapeMenu(int entries) {
    UiGrid& grid = Self().Get<UiGrid>("menu");
    const bool oneRow = entries <= kEntriesPerRow;
    // At least one column, so that an empty order does not divide by zero below. Nine entries take
    // five columns, in rows of five and four.
    grid.columns = oneRow ? std::max(entries, 1) : (entries + 1) / 2;
    // Seven entries get 376 / 7, about 53.7 each, unless the grid's own cells are smaller already.
    const float cell = oneRow ? std::min(grid.cellSize.x, kRowWidth / grid.columns) : kTwoRowCell;
    grid.cellSize = {cell, cell};
}

// The growth takes half of the wait between entries, so each one is at rest before the next
// appears.
void commonUI::RevealEntry(int number) {
    Object& entry = Child(Text("menu/", number));
    entry.Show();
    entry.SetLocalScale(kEntryFirstScale);
    tween::Scale(entry, 1, kEntrySeconds / 2).Eased(Ease::OutBack);
    Sounds().PlaySound("popbox");
}

void commonUI::FinishReveal() {
    Self().Get<Button>("menu").SetEnabled(true);
    Child("mask").Hide();
    // Last, so that listeners find the button enabled and the mask gone.
    onShowListEnd();
}

void commonUI::SetCountText(int SpriteNum, int tempCount) {
    Object& label = Child("menu/txt");
    label.Get<UiText>().text = Text('x', tempCount);
    label.SetParent(&Child(Text("menu/", SpriteNum)), Object::Keep::Local);
    label.Show();
    // The place is relative to the parent, so it is set after the label has moved to its entry.
    RectOf(label).SetAnchoredPosition(kCountPlace);
}

void commonUI::ShowFacial(int facialNum) {
    LogDebug("showfacial=======");
    Object& bubble = Child("person/facial");
    Object& face = bubble.Child("main");
    // A reaction can arrive while the last one is still playing. Its tweens must stop first, or
    // they would go on changing the scales that are set here. The face goes back to 1 because it
    // may have been stopped in the middle of a throb.
    tween::Kill(bubble);
    tween::Kill(face);
    bubble.SetLocalScale(kBubbleFirstScale);
    face.SetLocalScale(1);
    // A face that is hidden rules nothing out.
    const bool besideFood = worldFace && worldFace->IsActive();
    face.Get<UiImage>().sprite = AnyFaceFor(facialNum, besideFood ? PictureOf(*worldFace).sprite.get() : nullptr);
    bubble.Show();
    // Half a second of growth and four throbs of 0.3 seconds make 1.7 seconds on show. The even
    // number of throbs brings the face back to its first scale.
    Sequence(bubble)
        .Append(tween::Scale(bubble, kBubbleScale, kBubbleSeconds))
        .Append(tween::Scale(face, kThrobScale, kThrobSeconds).Yoyo(4))
        .Call(&bubble, &Object::Hide);
}

// The image keeps its last sprite after the bubble hides, so the bubble decides whether there is a
// face. The pointer does not own the sprite.
const Sprite* commonUI::ShownFace() {
    const Object& bubble = Child("person/facial");
    return bubble.IsActive() ? bubble.Child("main").Get<UiImage>().sprite.get() : nullptr;
}

void commonUI::MenuBtnClick(Button& button) {
    // A second tap during a slide turns the menu round from where it is. The lower end is the
    // height at which the reveal left it.
    tween::Kill(button.Self());
    tween::AnchoredY(button.Self(), isshowAll ? 0 : kMenuPlace.y, kSlideSeconds);
    isshowAll = !isshowAll;
}

void commonUI::RefreshBtnClick() {
    Sounds().PlayUIButtonSound();
    // The reset comes before the load, so the scene starts from the cleared values.
    GameData::Instance().ResetGameStarAndCoin();
    OfferInterstitial();
    Service<Scene>().Load(kGameScene);
}

void commonUI::QuitBtnClick() {
    Sounds().PlayUIButtonSound();
    GameData::Instance().gameComplete = false;
    GoToWork("demandscene");
}

}  // namespace hall
