#pragma once

#include "framework/hosting/ui_container.h"

namespace hall {

class ParentalGate;

/// The start screen: the logo, Play, the settings and a request for a rating.
class UI_Start : public UIContainer {
public:
    static void Describe(Schema<UI_Start>& schema);

    /// Shows the logo and the rate-us label of the current language.
    void ChangeSign();

    /// The gate before the store page, while it is up.
    Ref<ParentalGate> parentalgate;

protected:
    void Start() override;

private:
    void PlayBtnClick();
    /// The settings button.
    void ParentBtnClick();
    /// The rate-us button.
    void EvaluteBtnClick();
    void OnParentArgee();
    void OnParentNotArgee();
};

}  // namespace hall
