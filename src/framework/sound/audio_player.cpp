/*
 * Turns short clip names into paths under the tune, effect and voice folders and hands them to
 * `AudioManager`. The switches are checked here before anything is passed on; lengths are answered
 * whatever they say. Stopping a tune, an effect or looping music goes through `Existing`, and is
 * skipped when that gives null. `PlaySoundEffect` takes a separate road: it fetches the clip
 * itself and plays it on one shared source.
 */
#include "framework/sound/audio_player.h"

#include "engine/audio/audio.h"
#include "framework/language/language_manager.h"
#include "framework/platform/host/plugin_manager.h"
#include "framework/sound/audio_manager.h"

namespace hall {
namespace {

constexpr const char* kTunes = "Sound/BgMusic/";
constexpr const char* kEffects = "Sound/Effect/";
constexpr const char* kVoices = "Sound/Voice/";
constexpr const char* kSingleChannel = "SpecilSoundPlayer";

// The channel is looked up by name under the plugin manager's object and created there if missing,
// so later calls find the same source and can see whether it is busy.
AudioSource& SingleChannel() {
    Object& bridge = PluginManager::Instance().Self();
    Object* channel = bridge.Find(kSingleChannel);
    return (channel ? *channel : Object::Create(kSingleChannel, &bridge)).GetOrAdd<AudioSource>();
}

}  // namespace

// Numbers start at 1 and wrap after `count`: with three clips, `next` runs 1, 2, 3, and then 3 % 3
// + 1 gives 1 again.
std::string AudioPlayer::Cycle::Take() {
    std::string name = Text(stem, next);
    next = next % count + 1;
    return name;
}

void AudioPlayer::PlayBgMusic(const std::string& fileName) {
    bgMusicName = fileName;
    if (m_onBgMusic) AudioManager::Instance().PlayBgMusic(kTunes + fileName, true);
}

void AudioPlayer::PlayBG() {
    // The switch is checked before `Take`, so that a call made while the music is off uses up no
    // tune.
    if (m_onBgMusic) PlayBgMusic(bgNum.Take());
}

void AudioPlayer::StopBGMusic() {
    if (auto* manager = AudioManager::Existing()) manager->StopBgMusic();
}

void AudioPlayer::SetOnBgMusic(bool on) {
    m_onBgMusic = on;
    if (on) {
        PlayBgMusic(bgMusicName);
    } else {
        StopBGMusic();
    }
}

void AudioPlayer::PlaySound(const std::string& fileName, float volume, float delay) {
    if (m_onSound) AudioManager::Instance().PlaySoundEffect(kEffects + fileName, volume, delay, true);
}

void AudioPlayer::StopSound(const std::string& fileName) {
    if (auto* manager = AudioManager::Existing()) manager->StopSoundEffect(kEffects + fileName);
}

float AudioPlayer::GetSoundLength(const std::string& fileName) {
    return AudioManager::Instance().GetSoundLength(kEffects + fileName);
}

void AudioPlayer::PlayNext(Cycle& cycle) {
    // `PlaySound` checks the switch too, but checking here keeps the cycle from moving on unheard.
    if (m_onSound) PlaySound(cycle.Take());
}

void AudioPlayer::PlayMusic(const std::string& fileName, float volume, bool isLoop, bool dontDestroy) {
    if (m_onSound) AudioManager::Instance().PlayMusic(kEffects + fileName, volume, isLoop, dontDestroy);
}

void AudioPlayer::StopMusicByPath(const std::string& fileName) {
    if (auto* manager = AudioManager::Existing()) manager->StopMusicByPath(kEffects + fileName);
}

void AudioPlayer::PlaySoundEffect(const std::string& soundname, float volume, float /*delay*/) {
    if (AudioManager::IsMuted()) return;
    const ClipPtr clip = Service<Audio>().Clip(kEffects + soundname);
    if (!clip) return;
    AudioSource& channel = SingleChannel();
    if (channel.IsPlaying()) return;
    channel.clip = clip;
    channel.SetVolume(volume);
    channel.Play();
}

std::string AudioPlayer::GetVoicePath(const std::string& fileName, const std::string& lan) const {
    // A given language gets its slash here, while the folder from `LanguageManager` is used as it
    // stands: "English" and "one" give "Sound/Voice/English/one".
    return kVoices + (lan.empty() ? LanguageManager::instance().GetVoiceFolder() : lan + "/") + fileName;
}

void AudioPlayer::PlayVoice(const std::string& fileName, const std::string& lan, float volume, float delay) {
    if (m_onVoice) AudioManager::Instance().PlaySoundEffect(LoggedVoicePath(fileName, lan), volume, delay, false);
}

void AudioPlayer::PlayEnglishVoice(const std::string& filename) {
    if (m_onVoice) AudioManager::Instance().PlaySoundEffect(GetVoicePath(filename, "English"), 1, 0, false);
}

void AudioPlayer::StopVoice(const std::string& fileName, const std::string& lan) {
    if (m_onVoice) AudioManager::Instance().StopSoundEffect(LoggedVoicePath(fileName, lan));
}

float AudioPlayer::GetVoiceLength(const std::string& fileName, const std::string& lan) {
    return AudioManager::Instance().GetSoundLength(LoggedVoicePath(fileName, lan));
}

std::string AudioPlayer::LoggedVoicePath(const std::string& fileName, const std::string& lan) const {
    std::string path = GetVoicePath(fileName, lan);
    LogDebug("path: ", path);
    return path;
}

}  // namespace hall
