/*
 * Drives the start screen. Starting it brings up the banner, the music and the logo, and gives the
 * UI manager its chance to ask for a rating; after that it reacts to buttons. The settings popup
 * and the parental gate report back through callbacks to this component.
 */
#include "screens/start/start_ui.h"

#include "engine/ui/ui_tweens.h"
#include "framework/hosting/game_manager.h"
#include "framework/language/language_manager.h"
#include "framework/platform/adverts/plugin_manager_ad.h"
#include "framework/popups/ui_manager.h"
#include "kit/cues.h"
#include "kit/doors.h"
#include "screens/gate/parental_gate.h"
#include "screens/settings/game_setting.h"
#include "screens/shared/open_web_page.h"
#include "screens/shared/widgets.h"

namespace hall {
namespace {

constexpr float kLogoY = -240;
constexpr float kLogoDropSeconds = 1;

}  // namespace

void UI_Start::Describe(Schema<UI_Start>& schema) {
    schema.Handler("PlayBtnClick", &UI_Start::PlayBtnClick)
        .Handler("ParentBtnClick", &UI_Start::ParentBtnClick)
        .Handler("EvaluteBtnClick", &UI_Start::EvaluteBtnClick);
}

void UI_Start::Start() {
    // The override replaces the base class's start, so that has to be called explicitly.
    UIContainer::Start();
    PluginManagerAD::Instance()->ShowBanner();
    Sounds().PlayBgMusic("bgm_ui");
    ChangeSign();
    UIManager::Instance().isShowEvalute(&Self());
    // `OutBack` overshoots its target and returns, so the logo passes -240 before it comes to rest
    // there.
    tween::AnchoredY(Child("sign"), kLogoY, kLogoDropSeconds).Eased(Ease::OutBack);
}

void UI_Start::ChangeSign() {
    SetWording(Child("EvaluteBtn/txt"), "Rate Us");
    // A language named X needs a sprite named "logo_X"; without one the logo is blank.
    SetImage(Child("sign"), "logo_" + LanguageManager::instance().GetLanguageName());
}

void UI_Start::PlayBtnClick() {
    Sounds().PlayUIButtonSound();
    GoToMenu("choosecar");
}

void UI_Start::ParentBtnClick() {
    Sounds().PlayUIButtonSound();
    // There may be no popup to listen to, hence the null check.
    if (Object* settings = UIManager::Instance().ShowGameSetting(&Self())) {
        settings->Get<GameSetting>().onLanguageChanged.Add(this, &UI_Start::ChangeSign);
    }
}

void UI_Start::EvaluteBtnClick() {
    // Outside child mode the store opens at once. In child mode it waits for the gate's success
    // callback.
    if (!GameManager::Instance()->isChild) {
        OpenWebPage::instance().OpenEvaluationAppstore();
        return;
    }
    parentalgate = ParentalGate::Open(Self(), {this, &UI_Start::OnParentArgee}, {this, &UI_Start::OnParentNotArgee});
}

void UI_Start::OnParentArgee() {
    OpenWebPage::instance().OpenEvaluationAppstore();
    parentalgate->Close();
}

void UI_Start::OnParentNotArgee() { parentalgate->Close(); }

}  // namespace hall
