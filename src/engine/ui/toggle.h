#pragma once

#include "engine/ui/button.h"

namespace hall {

/// Of the toggles below this object, at most one is on, and a tap never switches it off.
class ToggleGroup : public Component {};

/// A switch that a tap flips. A template's handler of "onValueChanged" takes the `Toggle&`, or nothing.
class Toggle : public Pressable {
public:
    static void Describe(Schema<Toggle>& schema);

    /// Objects that are shown only while it is on, and only while it is off. Either may be left out.
    Ref<Object> onMark;
    Ref<Object> offMark;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    /// Raises `onValueChanged` if this is a change; in a group, after the toggle that goes off has raised its own.
    void SetOn(bool on);
    /// Shows a value without telling anyone.
    void SetOnQuietly(bool on);

protected:
    void Wake() override;
    void Clicked() override;

private:
    bool isOn_ = false;
};

}  // namespace hall
