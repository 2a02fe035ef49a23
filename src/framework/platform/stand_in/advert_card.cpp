/*
 * Runs a count-down card from opening to closing. Open instantiates the template and shows the
 * chosen picture, Update adds up frame time until the count-down is over, and the close button
 * reports whether it was. The card can be closed early, and its listeners then get false.
 */
#include "framework/platform/stand_in/advert_card.h"

#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "framework/sound/audio_player.h"

namespace hall {
namespace {

constexpr const char* kTemplate = "Advert/Card";
constexpr float kPopSeconds = 0.3F;

void PopIn(Object& object, float fromScale) {
    object.Show();
    object.SetLocalScale(fromScale);
    tween::Scale(object, 1, kPopSeconds).Eased(Ease::OutBack);
}

}  // namespace

AdvertCard* AdvertCard::Open(const std::string& picture) {
    const TemplatePtr recipe = Service<Resources>().LoadTemplate(kTemplate);
    if (!recipe) {
        LogError("The resource ", kTemplate, " is missing");
        return nullptr;
    }
    Object& root = recipe->Instantiate();
    root.Child("card/window/" + picture).Show();
    return &root.Get<AdvertCard>();
}

// The tolerance lets a sum of frame times that ends a hair short of three seconds count as
// complete.
bool AdvertCard::IsWatched() const { return shownFor_ + kTimeTolerance >= kCountDownSeconds; }

void AdvertCard::Wake() {
    Self().KeepAcrossScenes();
    Service<Input>().ReserveForCanvas(*this);
    PopIn(Child("card"), 0.7F);
}

// The check at the top stops finished cards, so the code after the second check runs once, in the
// frame that crosses the limit. At 1.2 seconds the bar stands at 0.4 and the number is 1.8 rounded
// up, 2.
void AdvertCard::Update() {
    if (IsWatched()) return;
    shownFor_ += FrameTime();
    Child("card/count/bar").Get<UiImage>().fillAmount = std::min(shownFor_ / kCountDownSeconds, 1.0F);
    Child("card/count/dial/number").Get<UiText>().text =
        Text(static_cast<int>(std::ceil(kCountDownSeconds - shownFor_)));
    if (!IsWatched()) return;

    // A child can't read that waiting is over, so the count gives way to a big tick that closes the card too.
    Child("card/count").Hide();
    PopIn(Child("card/done"), 0.3F);
    AudioPlayer::Instance().PlaySound("jingle");
}

// Listeners are told last, when the card is already hidden.
void AdvertCard::CloseBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    Self().Hide();
    Self().Destroy();
    onClosed(IsWatched());
}

}  // namespace hall
