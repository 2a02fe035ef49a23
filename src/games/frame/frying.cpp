/*
 * Runs the sizzle beside a sequence of two fades, timed by the bar to its mark and then to its
 * end, until Stop ends both.
 */
#include "games/frame/frying.h"

#include "kit/hud/progress_c.h"
#include "kit/pictures.h"

namespace hall {

void Frying::Start(const progressC& bar, Shade done, Shade overdone) {
    sizzle_.Start();
    browning_ = Sequence(owner_)
                    .Append(tween::Fade(PictureOf(done.overlay), done.opacity, bar.GetFinalPointTime()))
                    .Append(tween::Fade(PictureOf(overdone.overlay), overdone.opacity, bar.GetLeftPointTime()));
}

void Frying::Stop() {
    sizzle_.Stop();
    browning_.Kill();
}

}  // namespace hall
