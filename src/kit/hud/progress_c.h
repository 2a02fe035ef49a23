#pragma once

#include "engine/scene/object.h"

namespace hall {

/// The timing bar: it fills at a steady pace, and the player tries to stop it at the mark.
/// Its template is "parts/progress".
class progressC : public Component {
public:
    static void Describe(Schema<progressC>& schema) { schema.Field("totalTime", &progressC::totalTime); }

    /// Seconds from empty to full.
    float totalTime = 8;
    /// Where the mark is, as a fraction of the bar.
    float finalAmount = 0;

    /// Shows the bar with a new mark, and starts it.
    void GenerateAmount();
    /// Stops the bar and tells whether that was at the mark. It hides at once on a miss, and a second later on a hit.
    bool CheckGameSucceed();

    /// Seconds from the start to the mark, and from the mark to the end.
    float GetFinalPointTime() const { return totalTime * finalAmount; }
    float GetLeftPointTime() const { return totalTime * (1 - finalAmount); }
};

}  // namespace hall
