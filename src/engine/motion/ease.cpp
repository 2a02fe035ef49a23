/*
 * Maps the share of time a motion has used to its progress, leaving the middle of the range to
 * GLM's easing functions and settling both ends itself.
 */
#include "engine/motion/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace hall {

float Evaluate(Ease ease, float time) {
    // Settled here, both ends are exact whatever the curve, and a time outside 0 to 1 holds at the
    // nearer end. `To` in tween.h relies on this: it sets the target value itself only when
    // progress equals 1.
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return time;
        case Ease::InSine: return glm::sineEaseIn(time);
        case Ease::OutSine: return glm::sineEaseOut(time);
        case Ease::InOutSine: return glm::sineEaseInOut(time);
        case Ease::InQuad: return glm::quadraticEaseIn(time);
        case Ease::OutQuad: return glm::quadraticEaseOut(time);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(time);
        case Ease::InCubic: return glm::cubicEaseIn(time);
        case Ease::OutCubic: return glm::cubicEaseOut(time);
        case Ease::InOutCubic: return glm::cubicEaseInOut(time);
        case Ease::InExpo: return glm::exponentialEaseIn(time);
        case Ease::OutExpo: return glm::exponentialEaseOut(time);
        case Ease::InBack: return glm::backEaseIn(time);
        case Ease::OutBack: return glm::backEaseOut(time);
        case Ease::OutElastic: return glm::elasticEaseOut(time);
        case Ease::OutBounce: return glm::bounceEaseOut(time);
    }
    return time;
}

}  // namespace hall
