#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/object.h"

namespace hall {

enum class Amount { TooLittle = 1, Right, TooMuch };

/// One value for each amount.
template <class T>
struct ByAmount {
    T tooLittle;
    T right;
    T tooMuch;

    constexpr const T& operator[](Amount amount) const {
        return amount == Amount::Right ? right : amount == Amount::TooLittle ? tooLittle : tooMuch;
    }
};

/// The meter of the milkshake and the coffee. Its marker, the child "fill", swings to and fro, and where the player
/// stops it decides how much is poured. Its template is "parts/amount_meter".
class AmountMeter : public Component {
public:
    static void Describe(Schema<AmountMeter>& schema) { schema.Field("swingSeconds", &AmountMeter::swingSeconds); }

    /// For each way.
    float swingSeconds = 2;

    /// The zone at an anchored x of the marker.
    static Amount AmountAt(float x);

    /// Sets the marker going, whether or not the meter shows.
    void Swing();
    /// Shows the meter. A stopped marker goes on from where it stands.
    void Offer();
    /// Stops the marker and hides the meter. The right amount bursts.
    Amount Stop();

private:
    Tween swing_;
};

}  // namespace hall
