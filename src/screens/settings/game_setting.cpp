/*
 * Runs the settings popup. On waking, it loads its switches from the audio player and the
 * vibration manager, and a change goes straight back to them, so the popup holds no state of its
 * own for these. A tapped link is noted in `currentType` and opened at once, or after the parental
 * gate in child mode. A chosen language is applied first, then shown in the popup, then announced
 * to the opener.
 */
#include "screens/settings/game_setting.h"

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "framework/guidance/vibration_manager.h"
#include "framework/hosting/game_manager.h"
#include "framework/language/language_manager.h"
#include "framework/sound/audio_player.h"
#include "kit/cues.h"
#include "screens/gate/parental_gate.h"
#include "screens/shared/open_web_page.h"
#include "screens/shared/widgets.h"

namespace hall {

void GameSettingCon::Describe(Schema<GameSettingCon>& schema) {
    schema.Handler("MusicToggleValueChange", &GameSettingCon::MusicToggleValueChange)
        .Handler("VoiceToggleValueChange", &GameSettingCon::VoiceToggleValueChange)
        .Handler("SoundToggleValueChange", &GameSettingCon::SoundToggleValueChange)
        .Handler("ShakeToggleValueChanged", &GameSettingCon::ShakeToggleValueChanged)
        .Handler("chooseLanguageBtnClick", &GameSettingCon::chooseLanguageBtnClick)
        .Handler("LanguageBtnClick", &GameSettingCon::LanguageBtnClick)
        .Handler("EvaluteBtnClick", &GameSettingCon::EvaluteBtnClick)
        .Handler("ServiceBtnClick", &GameSettingCon::ServiceBtnClick)
        .Handler("PrivacyBtnClick", &GameSettingCon::PrivacyBtnClick)
        .Handler("QuitBtnClick", &GameSettingCon::QuitBtnClick);
}

void GameSettingCon::Wake() {
    SetChooseButton();
    AudioPlayer& audio = Sounds();
    // Set quietly, so that loading the present state does not act like a tap, which would play the
    // button sound and write the same value back.
    Control("toggle_music").Get<Toggle>().SetOnQuietly(audio.OnBgMusic());
    Control("toggle_voice").Get<Toggle>().SetOnQuietly(audio.OnVoice());
    Control("toggle_sound").Get<Toggle>().SetOnQuietly(audio.OnSound());
    Control("toggle_shake").Get<Toggle>().SetOnQuietly(VibrationManager::Instance().isShake);
}

void GameSettingCon::Start() { RefreshText(); }

void GameSettingCon::SetChooseButton() { SetWording(Control("btn_chooselanguage/txt_chooselanguage"), "Language"); }

void GameSettingCon::RefreshText() {
    SetChooseButton();
    SetWording(Control("btn_evaluation/txt_evaluation"), "Rate Us");
    SetWording(Control("btn_serviceTerms/txt_serviceTerms"), "Service Terms");
    SetWording(Control("btn_privacypolicy/txt_privacypolicy"), "Privacy Policy");
}

void GameSettingCon::MusicToggleValueChange(Toggle& toggle) {
    Sounds().PlayUIButtonSound();
    Sounds().SetOnBgMusic(toggle.IsOn());
}

void GameSettingCon::VoiceToggleValueChange(Toggle& toggle) {
    Sounds().PlayUIButtonSound();
    Sounds().SetOnVoice(toggle.IsOn());
}

void GameSettingCon::SoundToggleValueChange(Toggle& toggle) {
    // The button sound is requested before the switch takes effect, so the tap that turns sound
    // off still falls under the old setting.
    Sounds().PlayUIButtonSound();
    Sounds().SetOnSound(toggle.IsOn());
}

void GameSettingCon::ShakeToggleValueChanged(Toggle& toggle) {
    Sounds().PlayUIButtonSound();
    VibrationManager::Instance().isShake = toggle.IsOn();
}

void GameSettingCon::chooseLanguageBtnClick() {
    Sounds().PlayUIButtonSound();
    Object& list = Control("chooseLanguage");
    // The same button opens and closes the list, by flipping the list's own flag.
    list.SetActive(!list.IsActiveSelf());
}

void GameSettingCon::LanguageBtnClick(Button& button) {
    Sounds().PlayUIButtonSound();
    // The tapped button's object name is passed on as the language, so renaming an object in the
    // list changes what is chosen.
    LanguageManager::instance().setLangeuage(button.Self().name);
    Control("chooseLanguage").Hide();
    RefreshText();
    // Comes after the language is set, because listeners look up the current one: the start screen
    // picks its logo by it.
    onLanguageChanged();
}

void GameSettingCon::QuitBtnClick() {
    Sounds().PlayUIButtonSound();
    // Drops the listeners first, so nobody is called by a popup that is going away.
    onLanguageChanged.Clear();
    Self().Destroy();
}

void GameSettingCon::Follow(confirmType link) {
    Sounds().PlayUIButtonSound();
    // Noted before the gate opens, because `ConfirmSuccess` gets no argument and `JumpToOther`
    // reads the link from here.
    currentType = link;
    if (!GameManager::Instance()->isChild) {
        JumpToOther();
        return;
    }
    // The gate goes on the canvas instead of inside the popup. The reference is kept because both
    // callbacks close the gate through it.
    parentalGate = ParentalGate::Open(CanvasOf(*this), {this, &GameSettingCon::ConfirmSuccess},
                                      {this, &GameSettingCon::ConfirmFail});
}

void GameSettingCon::ConfirmSuccess() {
    JumpToOther();
    parentalGate->Close();
}

void GameSettingCon::ConfirmFail() { parentalGate->Close(); }

void GameSettingCon::JumpToOther() {
    const OpenWebPage& web = OpenWebPage::instance();
    // `share` and `none` match none of these lines, so nothing opens for them.
    if (currentType == confirmType::evalute) web.OpenEvaluationAppstore();
    if (currentType == confirmType::privacyPolicy) web.OpenPrivacyPolicy();
    if (currentType == confirmType::serviceTerms) web.OpenServiceTerms();
}

}  // namespace hall
