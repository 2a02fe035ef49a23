#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "framework/on_demand.h"

namespace hall {

/// The sound engine under `AudioPlayer`. It has one source for the background tune, a short-lived child for every
/// effect, and a child for each longer "music" sound, such as a machine's hum, which plays until it is stopped.
class AudioManager : public OnDemand<AudioManager> {
public:
    static constexpr const char* kObjectName = "[AudioManager]";

    /// Put before every resource path.
    std::string searchPath;

    /// Of everything that is heard.
    float volume() const;
    void setVolume(float value);
    /// So low that effects are not even started.
    static bool IsMuted();
    float bgMusicVolume() const { return m_musicAS->Volume(); }
    void setBgMusicVolume(float value) { m_musicAS->SetVolume(value); }

    /// Effects overlap freely, but one that is not an `addition` is dropped while the same one plays.
    void PlaySoundEffect(const std::string& resourcePath, float volume, float delay, bool addition);
    void PlaySoundEffect(const ClipPtr& clip, float volume, float delay, bool addition);
    /// Removes the oldest effect whose path contains this one.
    void StopSoundEffect(const std::string& resourcePath);
    /// 0 when the clip is missing.
    float GetSoundLength(const std::string& resourcePath) const;

    /// Starts the path's one music source, unless it plays already. Gives its identifier; none for a missing clip.
    /// Music outlasts scene changes whatever `dontDestroy` says.
    std::optional<std::string> PlayMusic(const std::string& resourcePath, float volume, bool isLoop, bool dontDestroy);
    /// Always makes a new source.
    std::string PlayMusic(const ClipPtr& clip, float volume, bool isLoop, bool dontDestroy);
    void StopMusicByGUID(const std::string& guid);
    void StopMusicByPath(const std::string& path);
    AudioSource* GetMusicByGUID(const std::string& guid) const;
    AudioSource* GetMusicByPath(const std::string& path) const;

    /// With `isContinue`, a tune that is playing already goes on and does not start again.
    void PlayBgMusic(const std::string& resourcePath, bool isContinue);
    void PlayBgMusic(const ClipPtr& clip, bool isContinue);
    void StopBgMusic() { m_musicAS->Stop(); }

    void StopAll(bool stopBgMusic);

private:
    struct Music {
        std::string guid;
        std::optional<std::string> path;  // none for one that was started with a clip
        Ref<AudioSource> source;
    };

    void Open() override;
    void Update() override;

    ClipPtr Load(const std::string& resourcePath) const;
    ClipPtr LoadOrWarn(const std::string& resourcePath) const;
    AudioSource& AddSource(std::string name, const ClipPtr& clip, float volume, bool loop);
    Routine PlayOnce(Ref<AudioSource> source, float delay);
    const Music* MusicAt(const std::string& path) const;
    void Sweep();

    Ref<AudioSource> m_musicAS;  // the background tune
    std::vector<Music> m_musicAudio;
    int lastGuid_ = 0;
};

}  // namespace hall
