/*
 * Plays effects, tracked music and one background track. Each effect or tracked piece gets a child
 * object with its own source, while the background source sits on the manager's own object.
 * Effects are removed by the routine that plays them; tracked music is listed in `m_musicAudio`
 * and cleared by `Sweep` when it has ended. `Open` must run before background music is asked for,
 * since it provides `m_musicAS`.
 */
#include "framework/sound/audio_manager.h"

#include <algorithm>

#include "engine/audio/audio.h"

namespace hall {
namespace {

// Below this the sound counts as off: 0.009 is muted, 0.01 is not.
constexpr float kFaintestVolume = 0.01F;

// Destroys the whole child object, not just its source, so that no empty children pile up.
void Discard(AudioSource* source) {
    if (source) source->Self().DestroyNow();
}

}  // namespace

void AudioManager::Open() {
    m_musicAS = Self().TryGet<AudioSource>();
    // A source that is already there is taken as it is; only a new one is set to loop.
    if (m_musicAS) return;
    m_musicAS = Self().Add<AudioSource>();
    m_musicAS->loop = true;
}

void AudioManager::Update() { Sweep(); }

float AudioManager::volume() const { return Service<Audio>().Volume(); }

void AudioManager::setVolume(float value) { Service<Audio>().SetVolume(value); }

bool AudioManager::IsMuted() { return Service<Audio>().Volume() < kFaintestVolume; }

void AudioManager::PlaySoundEffect(const std::string& resourcePath, float volume, float delay, bool addition) {
    // Checked before the load, so a muted game neither fetches the clip nor warns about it.
    if (IsMuted()) return;
    PlaySoundEffect(LoadOrWarn(resourcePath), volume, delay, addition);
}

void AudioManager::PlaySoundEffect(const ClipPtr& clip, float volume, float delay, bool addition) {
    if (!clip || IsMuted()) return;
    const auto isSame = [&clip](const Object* child) { return child->name == clip->name; };
    // Without `addition`, a clip is skipped while a child of its name exists, even one still
    // waiting out its delay.
    if (!addition && std::ranges::any_of(Self().Children(), isSame)) return;
    StartRoutine(PlayOnce(AddSource(clip->name, clip, volume, false), delay));
}

Routine AudioManager::PlayOnce(Ref<AudioSource> source, float delay) {
    // Read before the first wait, because the source may be destroyed during it. With a delay of
    // 0.5 and a length of 2 the child goes after 2.5 seconds.
    const float length = source->clip->length;
    if (delay > 0) co_await Seconds(delay);
    if (source) source->Play();
    co_await Seconds(length);
    Discard(source.Get());
}

// Stops only the first match. Part of the child's name is enough, and that name is the clip's, so
// "click" also fits "click_soft". Looping sources are passed over.
void AudioManager::StopSoundEffect(const std::string& resourcePath) {
    const auto found = std::ranges::find_if(Self().Children(), [&resourcePath](const Object* child) {
        const AudioSource* source = child->TryGet<AudioSource>();
        return source && !source->loop && child->name.find(resourcePath) != std::string::npos;
    });
    if (found != Self().Children().end()) (*found)->DestroyNow();
}

float AudioManager::GetSoundLength(const std::string& resourcePath) const {
    const ClipPtr clip = LoadOrWarn(resourcePath);
    return clip ? clip->length : 0;
}

std::optional<std::string> AudioManager::PlayMusic(const std::string& resourcePath, float volume, bool isLoop,
                                                   bool dontDestroy) {
    // Music already listed under this path is not doubled: it is started again if silent, keeps
    // its volume, and returns its old guid.
    if (const Music* music = MusicAt(resourcePath)) {
        if (!music->source->IsPlaying()) {
            music->source->loop = isLoop;
            music->source->Play();
        }
        return music->guid;
    }
    const ClipPtr clip = Load(resourcePath);
    if (!clip) return std::nullopt;
    std::string guid = PlayMusic(clip, volume, isLoop, dontDestroy);
    // The other overload has just appended its entry, so it is the last one. Without the path,
    // `MusicAt` could not find it later.
    m_musicAudio.back().path = resourcePath;
    return guid;
}

std::string AudioManager::PlayMusic(const ClipPtr& clip, float volume, bool isLoop, bool /*dontDestroy*/) {
    // After 4 comes "5", and the child is named "Music_5".
    std::string guid = Text(++lastGuid_);
    AudioSource& source = AddSource("Music_" + guid, clip, volume, isLoop);
    source.Play();
    m_musicAudio.push_back({.guid = guid, .source = source});
    return guid;
}

void AudioManager::StopMusicByGUID(const std::string& guid) {
    // Destroying the child empties the entry's reference, by which the next line finds it. `guid`
    // may itself lie in that entry, as when `StopMusicByPath` calls, so it must not be read after
    // the erasing.
    Discard(GetMusicByGUID(guid));
    std::erase_if(m_musicAudio, [](const Music& music) { return !music.source; });
}

void AudioManager::StopMusicByPath(const std::string& path) {
    if (const Music* music = MusicAt(path)) StopMusicByGUID(music->guid);
}

AudioSource* AudioManager::GetMusicByGUID(const std::string& guid) const {
    const auto found = std::ranges::find(m_musicAudio, guid, &Music::guid);
    return found == m_musicAudio.end() ? nullptr : found->source.Get();
}

AudioSource* AudioManager::GetMusicByPath(const std::string& path) const {
    const Music* music = MusicAt(path);
    return music ? music->source.Get() : nullptr;
}

void AudioManager::PlayBgMusic(const std::string& resourcePath, bool isContinue) {
    PlayBgMusic(Load(resourcePath), isContinue);
}

void AudioManager::PlayBgMusic(const ClipPtr& clip, bool isContinue) {
    // A clip that was not found leaves the current track playing. With `isContinue` the same track
    // plays on; otherwise it starts afresh.
    if (!clip || (isContinue && clip == m_musicAS->clip && m_musicAS->IsPlaying())) return;
    m_musicAS->clip = clip;
    m_musicAS->Play();
}

void AudioManager::StopAll(bool stopBgMusic) {
    while (!Self().Children().empty()) Self().Children().back()->DestroyNow();
    // The children are gone, so the entries would only hold dead references. The background source
    // is no child and needs its own stop.
    m_musicAudio.clear();
    if (stopBgMusic) StopBgMusic();
}

ClipPtr AudioManager::Load(const std::string& resourcePath) const {
    return Service<Audio>().Clip(searchPath + resourcePath);
}

ClipPtr AudioManager::LoadOrWarn(const std::string& resourcePath) const {
    ClipPtr clip = Load(resourcePath);
    if (!clip) LogWarning("Sound not found: ", resourcePath);
    return clip;
}

// As children of the manager's object, the sources are within reach of `StopSoundEffect` and
// `StopAll`.
AudioSource& AudioManager::AddSource(std::string name, const ClipPtr& clip, float volume, bool loop) {
    AudioSource& source = Object::Create(std::move(name), &Self()).Add<AudioSource>();
    source.clip = clip;
    source.loop = loop;
    source.SetVolume(volume);
    return source;
}

// Skips entries whose source is gone. The pointer leads into `m_musicAudio` and is void once an
// entry is added or erased.
const AudioManager::Music* AudioManager::MusicAt(const std::string& path) const {
    const auto found =
        std::ranges::find_if(m_musicAudio, [&path](const Music& music) { return music.source && music.path == path; });
    return found == m_musicAudio.end() ? nullptr : &*found;
}

void AudioManager::Sweep() {
    for (const Music& music : m_musicAudio) {
        if (music.source && !music.source->loop && !music.source->IsPlaying()) Discard(music.source.Get());
    }
    // A second pass, since erasing inside the loop would upset its iteration.
    std::erase_if(m_musicAudio, [](const Music& music) { return !music.source; });
}

}  // namespace hall
