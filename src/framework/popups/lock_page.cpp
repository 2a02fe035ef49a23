#include "framework/popups/lock_page.h"

#include "engine/input/input.h"
#include "framework/timers/schedule_manager.h"

namespace hall {

// The sheet stops the canvas. This stops the pieces that watch the pointer by themselves.
void LockPage::Wake() { Service<Input>().ReserveForCanvas(*this); }

void LockPage::Start() {
    LockDestroy = {&Self(), &Object::Destroy};
    ScheduleManager::Schedule({this, [this] { LockDestroy(); }}, waitTime);
}

}  // namespace hall
