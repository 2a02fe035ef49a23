/*
 * Small helpers shared by the screens for wording labels, setting pictures and drawing attention
 * to buttons.
 */
#include "screens/shared/widgets.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "framework/language/language_manager.h"
#include "kit/pictures.h"

namespace hall {
namespace {

constexpr float kPulseScale = 1.1F;
constexpr float kPulseSeconds = 0.5F;
constexpr int kOfferLoops = 4;

}  // namespace

void SetLabel(Object& label, std::string text) { label.Get<UiText>().text = std::move(text); }

void SetWording(Object& label, const std::string& key) {
    LanguageManager& language = LanguageManager::instance();
    SetLabel(label, language.GetTargetStr(key));
    // The font goes with the text, so a label reworded after a language change does not keep the
    // former language's font.
    label.Get<UiText>().font = language.GetFont();
}

void SetImage(Object& image, const std::string& sprite) {
    auto& picture = image.Get<UiImage>();
    picture.sprite = Art(sprite);
    picture.SetNativeSize();
}

Tween Pulse(Object& thing, int loops) { return tween::Scale(thing, kPulseScale, kPulseSeconds).Yoyo(loops); }

void PresentOffer(Object& button, const Action<>& offerOthers) {
    button.Show();
    // Four loops of half a second delay the other choices by two seconds. `offerOthers` is copied
    // because it runs after this function has returned; the button is held by reference.
    Pulse(button, kOfferLoops).Then(&button, [&button, offerOthers] {
        offerOthers();
        Pulse(button, kForever);
    });
}

// The popup must already be beneath a canvas.
Object& CanvasOf(const Component& popup) { return popup.Self().FindUpwards<Canvas>()->Self(); }

}  // namespace hall
