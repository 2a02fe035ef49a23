#pragma once

#include <string>

#include "engine/scene/object.h"

namespace hall {

/// The grown-up check before every way out of the game: it asks for a year of birth. It only reports the outcome;
/// whoever opened it closes it.
class ParentalGate : public Component {
public:
    /// Opens a gate over `canvas` with its two callbacks subscribed.
    static Ref<ParentalGate> Open(Object& canvas, Action<> agreed, Action<> gaveUp);
    /// Drops the subscriptions, so that nothing is reported twice, and destroys the gate.
    void Close();

    /// Clears the entry and words the page in the current language.
    void RefreshText();

    Event<> onParentAgree;
    /// The quit button. A wrong year only clears the entry.
    Event<> onParentNotAgree;
    /// The digits entered so far.
    std::string date;

protected:
    void Start() override;

private:
    void Wire(const std::string& button, const Action<>& action);
    void Enter(std::string digits);
    void Type(char digit);
    void Erase();
    void Check();
};

}  // namespace hall
