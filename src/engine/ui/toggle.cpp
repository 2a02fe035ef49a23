#include "engine/ui/toggle.h"

namespace hall {

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Inherit<Pressable>()
        .Field("isOn", &Toggle::isOn_)
        .Field("onMark", &Toggle::onMark)
        .Field("offMark", &Toggle::offMark)
        .Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetOn(bool on) {
    if (on == isOn_) return;
    if (const auto* group = Self().FindUpwards<ToggleGroup>(); group && on) {
        for (Toggle* other : group->Self().AllWithin<Toggle>()) other->SetOn(false);
    }
    SetOnQuietly(on);
    onValueChanged(on);
}

void Toggle::SetOnQuietly(bool on) {
    isOn_ = on;
    if (onMark) onMark->SetActive(on);
    if (offMark) offMark->SetActive(!on);
}

void Toggle::Wake() {
    Pressable::Wake();
    SetOnQuietly(isOn_);
}

void Toggle::Clicked() {
    if (isOn_ && Self().FindUpwards<ToggleGroup>()) {
        // It stays on, but says so again: whoever has closed its page since can then open it anew.
        onValueChanged(true);
    } else {
        SetOn(!isOn_);
    }
}

}  // namespace hall
