#include "engine/audio/sdl_speaker.h"

#include <SDL.h>
#include <dlfcn.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/audio/mixing_desk.h"
#include "engine/core/log.h"

namespace hall {
namespace {

void Ignore(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/, ...) {}

/// On a machine without a sound card ALSA prints a page of complaints, although playing silently is quite all right.
void HushAlsa() {
    using Handler = decltype(&Ignore);
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(&Ignore);
}

/// Queues every call for the thread that works the mixing desk.
class SdlSpeaker final : public Speaker {
public:
    SdlSpeaker() {
        HushAlsa();
        // SDL counts its subsystems without a lock, so this much stays on the main thread.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            LogDebug("No sound: ", SDL_GetError());
            return;
        }
        worker_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    }

    ~SdlSpeaker() override {
        if (!worker_.joinable()) return;
        worker_.request_stop();
        worker_.join();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Start(int voice, const ClipPtr& clip, float volume, bool loop) override {
        Post([=](MixingDesk& desk) { desk.Start(voice, clip, volume, loop); });
    }
    void SetVolume(int voice, float volume) override {
        Post([=](MixingDesk& desk) { desk.SetVolume(voice, volume); });
    }
    void Stop(int voice) override {
        Post([=](MixingDesk& desk) { desk.Stop(voice); });
    }
    void SetMasterVolume(float volume) override {
        Post([=](MixingDesk& desk) { desk.SetMasterVolume(volume); });
    }

private:
    using Job = std::function<void(MixingDesk&)>;

    void Post(Job job) {
        if (!worker_.joinable()) return;
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        posted_.notify_one();
    }

    void Work(const std::stop_token& stop) {
        MixingDesk desk;
        std::unique_lock lock(mutex_);
        while (posted_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
            const Job job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            if (desk.IsOpen()) job(desk);
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<Job> jobs_;
    std::jthread worker_;
};

}  // namespace

std::unique_ptr<Speaker> MakeSdlSpeaker() { return std::make_unique<SdlSpeaker>(); }

}  // namespace hall
