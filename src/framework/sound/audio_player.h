#pragma once

#include <string>

#include "engine/core/services.h"

namespace hall {

/// What screens and pieces call for sound. It knows the folders of the clips, and the switches of the settings page.
class AudioPlayer {
public:
    static AudioPlayer& Instance() { return Service<AudioPlayer>(); }

    // Tunes.

    /// A tune that is playing already goes on. Remembered also while the music is off.
    void PlayBgMusic(const std::string& fileName);
    /// The next of the five game tunes.
    void PlayBG();
    void StopBGMusic();

    // Effects.

    void PlaySound(const std::string& fileName, float volume = 1, float delay = 0);
    /// Stops one playing effect whose name begins with this one.
    void StopSound(const std::string& fileName);
    float GetSoundLength(const std::string& fileName);
    void PlayUIButtonSound() { PlaySound("button"); }
    void PlayWrongButtonSound() { PlaySound("wrong"); }
    /// Each of these plays the next clip of a small set.
    void PlayRightSound() { PlayNext(rightsoundNum); }
    void PlayWrongSound() { PlayNext(wrongsoundNum); }
    void PlayChooseSound() { PlayNext(choosesoundNum); }

    /// An effect that goes on until it is stopped by name, even across screens. A `LoopingSound` remembers to.
    void PlayMusic(const std::string& fileName, float volume = 1, bool isLoop = true, bool dontDestroy = false);
    void StopMusicByPath(const std::string& fileName);

    /// Plays on a single channel, whatever the switches say. While that is busy the sound is dropped.
    void PlaySoundEffect(const std::string& soundname, float volume = 1, float delay = 0);

    // Voices. An empty `lan` stands for the current language's folder.

    std::string GetVoicePath(const std::string& fileName, const std::string& lan = {}) const;
    void PlayVoice(const std::string& fileName, const std::string& lan = {}, float volume = 1, float delay = 0);
    void PlayEnglishVoice(const std::string& filename);
    void StopVoice(const std::string& fileName, const std::string& lan = {});
    float GetVoiceLength(const std::string& fileName, const std::string& lan = {});

    // The switches last for the run.

    bool OnBgMusic() const { return m_onBgMusic; }
    /// Off stops the tune; on plays the one last asked for.
    void SetOnBgMusic(bool on);
    bool OnSound() const { return m_onSound; }
    void SetOnSound(bool on) { m_onSound = on; }
    bool OnVoice() const { return m_onVoice; }
    void SetOnVoice(bool on) { m_onVoice = on; }

private:
    /// The clips "stem1" to "stemN", taken in turn.
    struct Cycle {
        const char* stem;
        int count;
        int next = 1;

        std::string Take();
    };

    void PlayNext(Cycle& cycle);
    std::string LoggedVoicePath(const std::string& fileName, const std::string& lan) const;

    bool m_onBgMusic = true;
    bool m_onSound = true;
    bool m_onVoice = true;
    std::string bgMusicName;
    Cycle rightsoundNum{"right", 3};
    Cycle wrongsoundNum{"wrong", 2};
    Cycle choosesoundNum{"choose", 2};
    Cycle bgNum{"bgm_game", 5};
};

}  // namespace hall
