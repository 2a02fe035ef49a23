#pragma once

namespace hall {

/// How a motion spends its time. "In" starts gently, "Out" ends gently.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

constexpr const char* EnumNames(Ease) {
    return "Linear InSine OutSine InOutSine InQuad OutQuad InOutQuad InCubic OutCubic InOutCubic InExpo OutExpo InBack "
           "OutBack OutElastic OutBounce";
}

/// How far a motion has come when `time` (0 to 1) of it has passed. Exactly 0 and 1 at the ends; the back and elastic
/// curves overshoot in between.
float Evaluate(Ease ease, float time);

}  // namespace hall
