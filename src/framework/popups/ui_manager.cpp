/*
 * Opens shared popups from common templates and decides when the rating prompt is due. Every popup
 * here goes through OpenPopup, which stretches it over the canvas. The prompt depends on two
 * stored settings and on a visit counter that lives only in memory.
 */
#include "framework/popups/ui_manager.h"

#include "engine/system/clock.h"
#include "engine/system/settings_store.h"
#include "engine/ui/ui_rect.h"
#include "framework/popups/lock_page.h"
#include "framework/progress/stored_time.h"
#include "framework/resources/resoureces_searcher.h"

namespace hall {
namespace {

constexpr int kVisitsBeforePrompt = 3;

// Anchors at opposite corners with no offsets make the popup follow the canvas at whatever size it
// has.
void Stretch(UiRect& rect) {
    rect.SetAnchors({.min = {0, 0}, .max = {1, 1}});
    rect.ClearOffsets();
}

}  // namespace

Object* UIManager::OpenPopup(Object* canvas, const std::string& templateName, const std::string& name) {
    if (!canvas) return nullptr;
    const TemplatePtr recipe = ResourecesSearcher::Instance().GetCommonObject(templateName);
    if (!recipe) return nullptr;

    Object& popup = recipe->Instantiate(canvas);
    if (!name.empty()) popup.name = name;
    popup.SetLocalScale(1);
    Stretch(RectOf(popup));
    popup.Show();
    return &popup;
}

// Setting the wait after opening is early enough, because the page reads it on its first frame.
void UIManager::ShowLockScreeenPage(Object* canvas, float waittimer) {
    if (Object* popup = OpenPopup(canvas, "LockPage", "Lock")) popup->Get<LockPage>().waitTime = waittimer;
}

// Visits on which the prompt is ruled out by the settings are not counted. From 0, three counted
// visits raise GameTime to 3, and the fourth finds 3, resets it and opens the prompt.
void UIManager::isShowEvalute(Object* canvas) {
    if (Settings().GetInt("Evalute") != 0 || !CalculateTime(Settings().GetString("EvaluteTime"))) return;
    if (GameTime < kVisitsBeforePrompt) {
        ++GameTime;
        return;
    }
    GameTime = 0;
    ShowEvalute(canvas);
    Settings().SetString("EvaluteTime", FormatStoredTime(WallTime()));
}

bool UIManager::CalculateTime(const std::string& time) {
    const std::optional<DateTime> then = ParseStoredTime(time);
    return !then || WallTime().DaysSince(*then) > 0;
}

}  // namespace hall
