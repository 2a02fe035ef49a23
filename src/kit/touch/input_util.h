#pragma once

#include "engine/core/math.h"

namespace hall {

class Canvas;

/// Tells whether the pointer is over the UI, so that a touch on a button doesn't also reach the food behind it.
class InputUtil {
public:
    /// While it is set, everything counts as being over the UI.
    static inline bool isOnUI = false;

    static bool CheckMouseOnUI() { return isOnUI || IsPointerOverUI(); }
    /// Whether the pointer, or any finger, is over something on a canvas that takes presses.
    static bool IsPointerOverUI();
    static bool IsPointerOverUI(const Canvas& canvas, Vec2 screenPosition);
};

}  // namespace hall
