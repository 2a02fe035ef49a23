#pragma once

#include <array>
#include <map>

#include "engine/audio/audio_clip.h"

struct Mix_Chunk;

namespace hall {

/// SDL2_mixer's channels and its one stream. Its calls may take many milliseconds: keep them off the main thread.
/// A tune is streamed, so that it starts at once; a short clip is decoded on first use and kept.
class MixingDesk {
public:
    /// Opens the sound device. Only one desk can exist at a time.
    MixingDesk();
    MixingDesk(const MixingDesk&) = delete;
    MixingDesk& operator=(const MixingDesk&) = delete;
    ~MixingDesk();

    /// The other calls need an open desk.
    bool IsOpen() const { return open_; }

    void Start(int voice, const ClipPtr& clip, float volume, bool loop);
    void SetVolume(int voice, float volume);
    void Stop(int voice);
    void SetMasterVolume(float volume);

private:
    static constexpr int kChannels = 32;

    struct Stream {
        int voice = 0;
        float volume = 1;
        ClipPtr clip;  // The decoder reads its bytes as it goes.
        void* music = nullptr;
    };

    void StartStream(int voice, const ClipPtr& clip, float volume, bool loop);
    void StopStream();
    Mix_Chunk* Decoded(const ClipPtr& clip);
    /// Drops the decoded clips that are not playing, once there are too many.
    void ThinOutDecoded();
    /// -1 when the voice has none.
    int ChannelOf(int voice) const;

    bool open_ = false;
    float masterVolume_ = 1;
    Stream stream_;
    std::array<int, kChannels> voices_{};  // The last voice that each channel played.
    std::map<ClipPtr, Mix_Chunk*> decoded_;
};

}  // namespace hall
