#pragma once

#include <iterator>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace hall {

struct MathUtil {
    /// The same area, with its width and height made positive.
    static Rect FlipNegative(Rect rect) {
        return {std::min(rect.x, rect.x + rect.width), std::min(rect.y, rect.y + rect.height), std::abs(rect.width),
                std::abs(rect.height)};
    }

    /// Rectangles that only touch do not intersect.
    static bool Intersect(Rect a, Rect b) { return FlipNegative(a).Overlaps(FlipNegative(b)); }

    /// A copy of a list or an array in random order, drawn from the run's source so that a replay repeats it.
    template <class Items>
    static Items RandomSort(Items items) {
        for (int last = static_cast<int>(std::ssize(items)) - 1; last > 0; --last) {
            std::swap(items[last], items[RandomInt(0, last)]);
        }
        return items;
    }
};

}  // namespace hall
