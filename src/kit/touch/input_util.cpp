/*
 * Hit-tests the canvases under the pointers, and counts a pointer that was pressed on a canvas
 * wherever it is now.
 */
#include "kit/touch/input_util.h"

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"

namespace hall {

bool InputUtil::IsPointerOverUI() {
    const Input& input = Service<Input>();
    const Canvases& canvases = Service<Canvases>();
    const auto isOver = [&](const Pointer& pointer) {
        return Service<PointerRouter>().WasPressedOnCanvas(pointer.id) || canvases.HitAt(pointer.position);
    };
    return std::ranges::any_of(input.Pointers(), isOver) || canvases.HitAt(input.Position());
}

bool InputUtil::IsPointerOverUI(const Canvas& canvas, Vec2 screenPosition) {
    // `isOnUI` is heeded here, but not by the overload without arguments; `CheckMouseOnUI` adds it
    // to that one.
    return isOnUI || canvas.HitAt(screenPosition);
}

}  // namespace hall
