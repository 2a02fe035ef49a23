#include "framework/popups/lock_page.h"

#include "framework/timers/schedule_manager.h"

namespace hall {

void LockPage::Start() {
    LockDestroy = {&Self(), &Object::Destroy};
    ScheduleManager::Schedule({this, [this] { LockDestroy(); }}, waitTime);
}

}  // namespace hall
