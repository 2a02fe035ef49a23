#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_rect.h"

namespace hall {

/// What buttons and toggles share: they are pressed anywhere in their rectangle or on their children, and they dip.
class Pressable : public Component, public PressListener {
public:
    static void Describe(Schema<Pressable>& schema);

    /// When false it still takes the press, but does nothing with it.
    bool interactable = true;
    /// How far beyond its rectangle it can be hit.
    float hitPadding = 10;
    /// Its size while it is held down; 1 for no dip.
    float pressedScale = 0.9F;
    /// When it lies unseen over a card, the whole card dips instead.
    bool dipsParent = false;

    /// What the press does to its picture at this moment, as a change of world coordinates.
    Affine Dip(const UiRect& rect) const;

    void OnPointerDown(const PointerEvent& /*event*/) override { held_ = interactable; }
    void OnPointerUp(const PointerEvent& /*event*/) override { held_ = false; }
    void OnPointerClick(const PointerEvent& event) override;

protected:
    virtual void Clicked() = 0;

    void Wake() override { RectOf(*this); }
    void Update() override;
    void OnDisabled() override;

private:
    bool held_ = false;
    /// From 0 at rest to 1 fully down.
    float depth_ = 0;
};

/// "Button": {"onClick": "PlayBtnClick"}. A handler takes the `Button&`, or nothing.
class Button : public Pressable {
public:
    static void Describe(Schema<Button>& schema) { schema.Inherit<Pressable>().Field("onClick", &Button::onClick); }

    Event<> onClick;

protected:
    void Clicked() override { onClick(); }
};

}  // namespace hall
