/*
 * Asks for a year of birth on a keypad and reports whether it belongs to a grown-up. `Open`
 * creates the popup and subscribes the caller's two callbacks, and `Start` wires the buttons. Each
 * key changes `date` through `Enter`, which keeps the label in step, and `Check` judges it. The
 * gate stays open after either report until `Close` is called.
 */
#include "screens/gate/parental_gate.h"

#include "engine/core/text.h"
#include "engine/system/clock.h"
#include "engine/ui/button.h"
#include "framework/popups/ui_manager.h"
#include "kit/cues.h"
#include "screens/shared/widgets.h"

namespace hall {
namespace {

constexpr size_t kYearDigits = 4;
constexpr int kYoungestGrownUp = 16;
constexpr int kOldestGrownUp = 100;

}  // namespace

// The result is null when the popup didn't open, and `Open` then subscribes nothing.
ParentalGate* UIManager::ShowParentalGate(Object* canvas) {
    Object* popup = OpenPopup(canvas, "ParentalGate");
    if (!popup) return nullptr;
    auto& gate = popup->Get<ParentalGate>();
    gate.RefreshText();
    return &gate;
}

Ref<ParentalGate> ParentalGate::Open(Object& canvas, Action<> agreed, Action<> gaveUp) {
    Ref<ParentalGate> gate = UIManager::Instance().ShowParentalGate(&canvas);
    if (gate) {
        gate->onParentAgree.Add(std::move(agreed));
        gate->onParentNotAgree.Add(std::move(gaveUp));
    }
    return gate;
}

// The events are cleared before the object goes, so a late tap has nobody left to call.
void ParentalGate::Close() {
    onParentAgree.Clear();
    onParentNotAgree.Clear();
    Self().Destroy();
}

void ParentalGate::RefreshText() {
    Enter("");
    SetWording(Child("number/txt_msg1"), "Are you a grown-up?");
    SetWording(Child("number/txt_msg2"), "Please enter your year of birth.");
    SetWording(Child("number/txt_msg3"), "Message");
}

void ParentalGate::Start() {
    // The character is captured by value, since the loop variable is gone by the time a button is
    // tapped.
    for (char digit = '0'; digit <= '9'; ++digit) Wire(Text("btn_", digit), {this, [this, digit] { Type(digit); }});
    Wire("btn_delete", {this, &ParentalGate::Erase});
    Wire("btn_check", {this, &ParentalGate::Check});
    Wire("btn_quit", {this, [this] { onParentNotAgree(); }});
}

// Every button of the pad sounds before it acts, even when the action then changes nothing.
void ParentalGate::Wire(const std::string& button, const Action<>& action) {
    Child("number").Get<Button>(button).onClick.Add(this, [action] {
        Sounds().PlayUIButtonSound();
        action();
    });
}

void ParentalGate::Enter(std::string digits) {
    date = std::move(digits);
    SetLabel(Child("number/txt_date"), date);
}

// A fifth digit is ignored.
void ParentalGate::Type(char digit) {
    if (date.size() < kYearDigits) Enter(date + digit);
}

void ParentalGate::Erase() {
    if (!date.empty()) Enter(date.substr(0, date.size() - 1));
}

// An empty entry does nothing. Both bounds pass: in 2024, a birth year of 2008 gives 16 and 1924
// gives 100, while 2009 gives 15 and clears the entry. An unfinished year such as 199 gives an age
// far above 100 and fails too.
void ParentalGate::Check() {
    const std::optional<int> born = ParseInt(date);
    if (!born) return;
    const int age = WallTime().year - *born;
    if (age >= kYoungestGrownUp && age <= kOldestGrownUp) {
        onParentAgree();
    } else {
        Enter("");
        Sounds().PlayWrongButtonSound();
    }
}

}  // namespace hall
