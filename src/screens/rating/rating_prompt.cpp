/*
 * Runs the popup that asks for a rating: Yes leads to the store's rating page, and No destroys the
 * popup. In child mode Yes opens a parental gate first, and the store follows only when the gate
 * reports agreement. A refusal closes just the gate, so the popup is still there for another
 * answer.
 */
#include "screens/rating/rating_prompt.h"

#include "framework/hosting/game_manager.h"
#include "kit/cues.h"
#include "screens/gate/parental_gate.h"
#include "screens/shared/open_web_page.h"
#include "screens/shared/widgets.h"

namespace hall {

void UI_EvaluteCon::Describe(Schema<UI_EvaluteCon>& schema) {
    schema.Handler("YesBtnClcik", &UI_EvaluteCon::YesBtnClcik).Handler("QuitBtnClcik", &UI_EvaluteCon::QuitBtnClcik);
}

void UI_EvaluteCon::Start() {
    SetWording(Child("bg/txt_msg"), "rate");
    SetWording(Child("bg/bg_yes/txt_yes"), "rate1");
    SetWording(Child("bg/bg_no/txt_no"), "rate2");
}

void UI_EvaluteCon::YesBtnClcik() {
    Sounds().PlayUIButtonSound();
    if (!GameManager::Instance()->isChild) {
        OpenWebPage::instance().OpenEvaluationAppstore();
        return;
    }
    parentalGate = ParentalGate::Open(CanvasOf(*this), {this, &UI_EvaluteCon::OnParentAgree},
                                      {this, &UI_EvaluteCon::OnParentNotAgree});
}

void UI_EvaluteCon::QuitBtnClcik() {
    Sounds().PlayUIButtonSound();
    Self().Destroy();
}

void UI_EvaluteCon::OnParentAgree() {
    OpenWebPage::instance().OpenEvaluationAppstore();
    GameManager::Instance()->SetisShowEvalute();
    parentalGate->Close();
    // Comes last, since closing the gate still reads a member of this component.
    Self().Destroy();
}

void UI_EvaluteCon::OnParentNotAgree() { parentalGate->Close(); }

}  // namespace hall
