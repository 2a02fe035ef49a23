/*
 * Plays voices in two ways: one long clip at a time is streamed as the mixer's music, and the rest
 * are decoded whole into chunks and played on channels. `Start` picks the way, and later calls
 * find the voice again by its number, first in the stream and then among the channels. The mixer's
 * master volume covers only the channels, so the desk multiplies it into the stream's volume
 * itself.
 */
#include "engine/audio/mixing_desk.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/system/late_library.h"

namespace hall {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;  // 23 ms: a tap still sounds at once.
constexpr float kLongestDecodedSeconds = 15;
// 4 MiB. At 44100 stereo frames a second and 4 bytes a frame, 15 seconds take about 2.6 MB, so two
// such clips already exceed it.
constexpr size_t kMostDecodedBytes = 4 << 20;
constexpr int kFadeMs = 60;  // A loop that is cut dead clicks.
constexpr int kEndlessLoop = -1;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64; values outside the range are clamped.
int Level(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME)); }

/// The mixer brings its decoders and a synthesiser with their own dozens of libraries, so the desk's thread loads it.
struct MixerLibrary : LateLibrary {
    MixerLibrary() : LateLibrary("libSDL2_mixer-2.0.so.0") {}

    HALL_LATE_FUNCTION(Mix_AllocateChannels);
    HALL_LATE_FUNCTION(Mix_CloseAudio);
    HALL_LATE_FUNCTION(Mix_FadeOutChannel);
    HALL_LATE_FUNCTION(Mix_FreeChunk);
    HALL_LATE_FUNCTION(Mix_FreeMusic);
    HALL_LATE_FUNCTION(Mix_GetChunk);
    HALL_LATE_FUNCTION(Mix_GroupAvailable);
    HALL_LATE_FUNCTION(Mix_HaltChannel);
    HALL_LATE_FUNCTION(Mix_LoadMUSType_RW);
    HALL_LATE_FUNCTION(Mix_LoadWAV_RW);
    HALL_LATE_FUNCTION(Mix_MasterVolume);
    HALL_LATE_FUNCTION(Mix_OpenAudioDevice);
    HALL_LATE_FUNCTION(Mix_PlayChannel);
    HALL_LATE_FUNCTION(Mix_Playing);
    HALL_LATE_FUNCTION(Mix_PlayingMusic);
    HALL_LATE_FUNCTION(Mix_PlayMusic);
    HALL_LATE_FUNCTION(Mix_Quit);
    HALL_LATE_FUNCTION(Mix_Volume);
    HALL_LATE_FUNCTION(Mix_VolumeMusic);
};

const MixerLibrary& Mixer() {
    static const MixerLibrary library;
    return library;
}

// The bytes are not copied, so the clip must outlive whatever reads from this.
SDL_RWops* Read(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.bytes.data(), static_cast<int>(clip.bytes.size()));
}

}  // namespace

// `IsWhole` is asked first, so no mixer function is called unless the library has loaded.
MixingDesk::MixingDesk()
    : open_(Mixer().IsWhole() &&
            Mixer().Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0) {
    if (open_) Mixer().Mix_AllocateChannels(kChannels);
}

MixingDesk::~MixingDesk() {
    if (!open_) return;
    // The music and the chunks are freed while the mixer is still open; closing comes last.
    StopStream();
    for (const auto& [clip, chunk] : decoded_) Mixer().Mix_FreeChunk(chunk);
    Mixer().Mix_CloseAudio();
    Mixer().Mix_Quit();
}

void MixingDesk::Start(int voice, const ClipPtr& clip, float volume, bool loop) {
    // A clip of exactly 15 seconds is still decoded, and so is a longer one while another tune
    // holds the stream.
    if (clip->length > kLongestDecodedSeconds && Mixer().Mix_PlayingMusic() == 0) {
        StartStream(voice, clip, volume, loop);
        return;
    }
    Mix_Chunk* chunk = Decoded(clip);
    const int channel = Mixer().Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return;  // Among so many sounds, one more won't be missed.
    voices_[channel] = voice;
    // Set before playing, since the channel still has the volume of its previous sound.
    Mixer().Mix_Volume(channel, Level(volume));
    Mixer().Mix_PlayChannel(channel, chunk, loop ? kEndlessLoop : 0);
}

void MixingDesk::SetVolume(int voice, float volume) {
    if (voice == stream_.voice) {
        stream_.volume = volume;
        // A volume of 0.5 under a master volume of 0.5 gives 0.25, which is level 32.
        Mixer().Mix_VolumeMusic(Level(volume * masterVolume_));
    } else if (const int channel = ChannelOf(voice); channel >= 0) {
        Mixer().Mix_Volume(channel, Level(volume));
    }
}

void MixingDesk::Stop(int voice) {
    if (voice == stream_.voice) {
        StopStream();
    } else if (const int channel = ChannelOf(voice); channel >= 0) {
        // A mute one can't fade.
        if (Mixer().Mix_FadeOutChannel(channel, kFadeMs) == 0) Mixer().Mix_HaltChannel(channel);
    }
}

void MixingDesk::SetMasterVolume(float volume) {
    masterVolume_ = volume;
    Mixer().Mix_MasterVolume(Level(volume));  // This one leaves the stream out.
    Mixer().Mix_VolumeMusic(Level(stream_.volume * volume));
}

void MixingDesk::StartStream(int voice, const ClipPtr& clip, float volume, bool loop) {
    StopStream();
    Mix_Music* music = Mixer().Mix_LoadMUSType_RW(Read(*clip), MUS_OGG, SDL_TRUE);
    if (!music) return;
    // Filled in before `SetVolume`, which recognises the stream by its voice. Holding the clip
    // here keeps the bytes alive for the decoder.
    stream_ = {.voice = voice, .volume = volume, .clip = clip, .music = music};
    SetVolume(voice, volume);
    Mixer().Mix_PlayMusic(music, loop ? kEndlessLoop : 0);
}

void MixingDesk::StopStream() {
    // Freeing also halts the music if it is playing, and does nothing on null. The clip is let go
    // only afterwards.
    Mixer().Mix_FreeMusic(static_cast<Mix_Music*>(stream_.music));
    stream_ = {};
}

Mix_Chunk* MixingDesk::Decoded(const ClipPtr& clip) {
    // Thinning out comes before the new entry is added, so it can't free the chunk about to be
    // played. The total may therefore exceed the limit by one clip.
    if (!decoded_.contains(clip)) ThinOutDecoded();
    const auto [entry, isNew] = decoded_.try_emplace(clip);
    // A clip that can't be decoded is kept as null, so it isn't tried again while its entry lasts.
    if (isNew) entry->second = Mixer().Mix_LoadWAV_RW(Read(*clip), SDL_TRUE);
    return entry->second;
}

void MixingDesk::ThinOutDecoded() {
    size_t bytes = 0;
    for (const auto& [clip, chunk] : decoded_) bytes += chunk ? chunk->alen : 0;
    if (bytes <= kMostDecodedBytes) return;
    std::erase_if(decoded_, [](const auto& entry) {
        for (int channel = 0; channel < kChannels; ++channel) {
            // The mixer remembers a channel's last chunk after it has ended, so the channel must
            // also be playing. Freeing a chunk in use would cut its sound off.
            if (Mixer().Mix_Playing(channel) != 0 && Mixer().Mix_GetChunk(channel) == entry.second) return false;
        }
        Mixer().Mix_FreeChunk(entry.second);
        return true;
    });
}

int MixingDesk::ChannelOf(int voice) const {
    // An ended voice is still found until its channel is used again.
    const auto found = std::ranges::find(voices_, voice);
    return found == voices_.end() ? -1 : static_cast<int>(found - voices_.begin());
}

}  // namespace hall
