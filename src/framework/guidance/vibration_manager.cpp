#include "framework/guidance/vibration_manager.h"

#include "engine/scene/object.h"
#include "engine/system/device.h"

namespace hall {
namespace {

constexpr float kBuzzInterval = 0.5F;

}  // namespace

void VibrationManager::PlaySingleVibration() const {
    if (isShake) Vibrate();
}

void VibrationManager::BeginVibration() {
    if (!isShake) return;
    if (!seq.IsAlive()) {
        // The rhythm belongs to an object of this screen, so that it can't follow the player to the next one.
        Object& owner = Object::Create("[Vibration]");
        seq = Sequence(owner).Wait(kBuzzInterval).Call(&owner, [] { Vibrate(); }).Loops();
    }
    Vibrate();
    seq.Restart();
}

RepeatingVibration::RepeatingVibration(Component* owner) {
    owner->stopped.Add(owner, [this] { Stop(); });
}

void RepeatingVibration::Start() {
    started_ = true;
    VibrationManager::Instance().BeginVibration();
}

void RepeatingVibration::Stop() {
    if (std::exchange(started_, false)) VibrationManager::Instance().StopVibration();
}

}  // namespace hall
