#pragma once

#include "engine/motion/tween.h"
#include "framework/singleton.h"

namespace hall {

class Component;

/// Buzzes the device, once or every half second, unless the settings page has switched that off.
class VibrationManager : public Singleton<VibrationManager> {
public:
    bool isShake = true;  ///< The switch. It lasts for the run.

    void PlaySingleVibration() const;
    /// Buzzes now, and again every half second until `StopVibration` or until the screen is left.
    void BeginVibration();
    void StopVibration() const { seq.Pause(); }

private:
    Tween seq;
};

/// A repeating vibration that belongs to a component, and stops when that is hidden or destroyed.
///
///     RepeatingVibration buzzing_{this};
class RepeatingVibration {
public:
    explicit RepeatingVibration(Component* owner);
    RepeatingVibration(const RepeatingVibration&) = delete;
    RepeatingVibration& operator=(const RepeatingVibration&) = delete;
    ~RepeatingVibration() { Stop(); }

    void Start();
    /// Does nothing unless this one started the vibration.
    void Stop();

private:
    bool started_ = false;
};

}  // namespace hall
