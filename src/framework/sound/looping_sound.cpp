/*
 * Starts and stops one looping sound by name, with a flag so that it stops only what it started.
 */
#include "framework/sound/looping_sound.h"

#include "framework/sound/audio_player.h"

namespace hall {

LoopingSound::LoopingSound(Component* owner, std::string name) : name_(std::move(name)) {
    owner->stopped.Add(owner, [this] { Stop(); });
}

void LoopingSound::Start() {
    started_ = true;
    AudioPlayer::Instance().PlayMusic(name_);
}

void LoopingSound::Start(std::string name) {
    // The old sound must stop before its name is overwritten.
    if (name != name_) Stop();
    name_ = std::move(name);
    Start();
}

void LoopingSound::Stop() {
    if (std::exchange(started_, false)) AudioPlayer::Instance().StopMusicByPath(name_);
}

}  // namespace hall
