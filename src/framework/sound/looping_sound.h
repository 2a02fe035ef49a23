#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hall {

/// A looping effect that belongs to a component, and stops when that is hidden or destroyed.
///
///     LoopingSound frying_{this, "fry"};
///
/// As with `AudioPlayer::PlayMusic`, a name sounds only once however many start it.
class LoopingSound {
public:
    explicit LoopingSound(Component* owner, std::string name = {});
    LoopingSound(const LoopingSound&) = delete;
    LoopingSound& operator=(const LoopingSound&) = delete;
    ~LoopingSound() { Stop(); }

    void Start();
    /// Changes to another effect, and starts it.
    void Start(std::string name);
    /// Does nothing unless this one started the sound.
    void Stop();

private:
    std::string name_;
    bool started_ = false;
};

}  // namespace hall
