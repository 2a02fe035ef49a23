/*
 * Turns each frame's pointers into calls on the press and drag listeners nearest above whatever
 * they hit. A pointer that lands on something gets a `Press` in `presses_`, which keeps the
 * listeners picked at that moment until the release erases it, wherever the finger goes meanwhile.
 * The listeners are checked again before each call, since a hook may have disabled one that is
 * still due to be told.
 */
#include "engine/ui/pointer_events.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace hall {
namespace {

/// Small fingers wobble: a button in a list keeps its press until the finger has gone this many canvas units.
constexpr float kWobble = 20;

template <class Listener>
Component* Nearest(const Object* object) {
    for (; object; object = object->Parent()) {
        for (Component* component : object->Components()) {
            if (component->IsRunning() && As<Listener>(component)) return component;
        }
    }
    return nullptr;
}

template <class Listener>
void Tell(const Ref<Component>& component, void (Listener::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (component && component->IsRunning()) Guarded([&] { (dynamic_cast<Listener&>(*component).*hook)(event); });
}

}  // namespace

// A tap shorter than a frame passes through `Begin`, `Move` and `End` in one turn of the loop. A
// pointer that landed on nothing has no entry in `presses_`, so its moves and release are skipped.
void PointerRouter::Step() {
    landed_.clear();
    hasClicked_ = false;
    for (const Pointer& pointer : Service<Input>().Pointers()) {
        if (pointer.pressed) Begin(pointer);
        const auto press = std::ranges::find(presses_, pointer.id, [](const Press& p) { return p.event.id; });
        if (press == presses_.end()) continue;
        if (pointer.position != press->event.position) Move(*press, pointer.position);
        if (!pointer.released) continue;
        press->event.cancelled = pointer.cancelled;
        End(*press);
        presses_.erase(press);
    }
}

bool PointerRouter::WasPressedOnCanvas(PointerId id) const { return std::ranges::find(landed_, id) != landed_.end(); }

void PointerRouter::Begin(const Pointer& pointer) {
    const Object* hit = Service<Canvases>().HitAt(pointer.position);
    if (!hit) return;
    landed_.push_back(pointer.id);

    Press press{.event = {.id = pointer.id, .position = pointer.position, .pressPosition = pointer.position},
                .pressed = Nearest<PressListener>(hit),
                .dragged = Nearest<DragListener>(hit)};
    // A listener that already serves another finger is left out of this press, though the press is
    // still kept for its other listener.
    for (const Press& other : presses_) {
        if (press.pressed == other.pressed) press.pressed = nullptr;
        if (press.dragged == other.dragged) press.dragged = nullptr;
    }
    presses_.push_back(press);
    Tell(press.dragged, &DragListener::OnGrab, press.event);
    Tell(press.pressed, &PressListener::OnPointerDown, press.event);
}

void PointerRouter::Move(Press& press, Vec2 position) {
    press.event.position = position;
    if (!press.dragged) return;
    if (!std::exchange(press.dragging, true)) Tell(press.dragged, &DragListener::OnBeginDrag, press.event);

    // The threshold is in canvas units and positions are in screen units, hence the scale: at a
    // scale of 2 the finger must go more than 40. A component that is both pressed and dragged
    // keeps its press however far it goes.
    const bool scrolled = Distance(position, press.event.pressPosition) > kWobble * Service<Screen>().Scale();
    if (scrolled && press.pressed != press.dragged) {
        // Emptying `pressed` here keeps `End` from sending a second `OnPointerUp`, or a click.
        Tell(std::exchange(press.pressed, nullptr), &PressListener::OnPointerUp, press.event);
    }
    Tell(press.dragged, &DragListener::OnDrag, press.event);
}

void PointerRouter::End(const Press& press) {
    // Settled before any hook runs, because `OnPointerUp` may change what lies under the pointer.
    const bool clicked = !hasClicked_ && press.pressed && !press.event.cancelled &&
                         press.pressed == Nearest<PressListener>(Service<Canvases>().HitAt(press.event.position));
    hasClicked_ |= clicked;
    Tell(press.pressed, &PressListener::OnPointerUp, press.event);
    if (clicked) Tell(press.pressed, &PressListener::OnPointerClick, press.event);
    if (press.dragging) Tell(press.dragged, &DragListener::OnEndDrag, press.event);
}

}  // namespace hall
