#pragma once

#include <string>

#include "engine/core/math.h"
#include "framework/singleton.h"

namespace hall {

class Object;
class ParentalGate;
class UI_RewardPage;
class unlockfood;

/// Opens the popups that screens share, plays the particle effects, and decides when to ask for a rating.
class UIManager : public Singleton<UIManager> {
public:
    // Popups fill the canvas that they are given. With no canvas, or no template, nothing opens and null comes back.

    Object* ShowGameSetting(Object* canvas) { return OpenPopup(canvas, "GameSetting"); }
    Object* ShowEvalute(Object* canvas) { return OpenPopup(canvas, "Evalute", "Evalute"); }
    /// The result page.
    Object* ShowRewardStar(Object* canvas) { return OpenPopup(canvas, "RewardStar", "Reward"); }
    void showorderPage(Object* canvas) { OpenPopup(canvas, "orderpage", "Order"); }
    Object* ShowDaily(Object* canvas) { return OpenPopup(canvas, "dailybonus", "dailybonus"); }
    /// Swallows every touch for `waittimer` seconds.
    void ShowLockScreeenPage(Object* canvas, float waittimer);

    // These four know their popups' classes, and are defined beside them in screens/.

    ParentalGate* ShowParentalGate(Object* canvas);
    unlockfood* ShowUnlockPage(Object* canvas);
    UI_RewardPage* showRewardPage(Object* canvas);
    Object* ShowLevelUpInCanvas(Object* parent);

    // Particle effects, at world positions. They are removed after two seconds.

    /// The next of the four celebrations. Effects played by name move the cycle on too.
    void ShowParticle3D(Vec2 position);
    /// Gives the effect, or null when there is none of that name.
    Object* ShowParticle3DByName(Vec2 position, const std::string& tempName);
    void ShowParticle3DByName(Vec2 position, const std::string& tempName, Color colour);

    // These two take a whole resource path and a local position, and stay as long as their parent.

    void ShowParticle3D(Object* parent, Vec2 position, const std::string& path);
    void ShowParticle(Object* parent, Vec2 position, const std::string& path);

    // The rate-us prompt.

    /// Counts a visit to the start screen. Every fourth opens the prompt, at most once a day, until the game is rated.
    void isShowEvalute(Object* canvas);
    /// Whether a whole day has passed since a stored time. True when the text is no time at all.
    static bool CalculateTime(const std::string& time);

    int particleNum = 0;  ///< Where the cycle of celebrations stands.
    int GameTime = 0;     ///< Visits to the start screen that count towards the next prompt.

private:
    /// Instantiates a common template and stretches it over the canvas. An empty `name` keeps the template's.
    static Object* OpenPopup(Object* canvas, const std::string& templateName, const std::string& name = {});
};

}  // namespace hall
