#pragma once

#include "engine/scene/object.h"

namespace hall {

class Button;
class ParentalGate;
class Toggle;

/// What the opener of the settings popup sees of it.
class GameSetting : public Component {
public:
    Event<> onLanguageChanged;
};

/// The settings popup: four switches, the language, and the links for grown-ups. Nothing set here outlasts the run.
class GameSettingCon : public GameSetting {
public:
    /// The links that can wait behind the parental gate.
    enum class confirmType { evalute, privacyPolicy, serviceTerms, share, none };

    static void Describe(Schema<GameSettingCon>& schema);

    /// Words the popup in the current language.
    void RefreshText();
    /// Shows the current language's own name on the language button.
    void SetChooseButton();
    /// Opens the link of `currentType`.
    void JumpToOther();

    confirmType currentType = confirmType::none;
    Ref<ParentalGate> parentalGate;

protected:
    void Wake() override;
    void Start() override;

private:
    Object& Control(const std::string& path) const { return Child("setting/setting/" + path); }

    void MusicToggleValueChange(Toggle& toggle);
    void VoiceToggleValueChange(Toggle& toggle);
    void SoundToggleValueChange(Toggle& toggle);
    void ShakeToggleValueChanged(Toggle& toggle);
    void chooseLanguageBtnClick();
    void LanguageBtnClick(Button& button);
    void EvaluteBtnClick() { Follow(confirmType::evalute); }
    void ServiceBtnClick() { Follow(confirmType::serviceTerms); }
    void PrivacyBtnClick() { Follow(confirmType::privacyPolicy); }
    void QuitBtnClick();

    void Follow(confirmType link);
    void ConfirmSuccess();
    void ConfirmFail();
};

}  // namespace hall
