#pragma once

#include "engine/scene/object.h"

namespace hall {

class ParentalGate;

/// The popup that asks for a rating, with Yes and No.
class UI_EvaluteCon : public Component {
public:
    static void Describe(Schema<UI_EvaluteCon>& schema);

    /// The gate that Yes opens in child mode, while it is up.
    Ref<ParentalGate> parentalGate;

protected:
    void Start() override;

private:
    void YesBtnClcik();
    void QuitBtnClcik();
    void OnParentAgree();
    void OnParentNotAgree();
};

}  // namespace hall
