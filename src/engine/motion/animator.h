#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/motion/track.h"
#include "engine/scene/schema.h"

namespace hall {

/// The seconds of a cross-fade that is over by the next frame.
constexpr float kAtOnce = 0.01F;

/// Plays one of several named states, each a few keyframed tracks on this object and those below it.
///
///     "Animator": {"state": "idle", "states": {
///         "idle":  {"seconds": 0.3, "sprite": ["flow_1", "flow_2", "flow_3"]},
///         "happy": {"seconds": 1, "loop": false, "tracks": [
///             {"path": "mouth", "sprite": ["smile"]},
///             {"path": "eyes", "scale": [1, [1, 0.1], 1], "times": [0, 0.1, 0.2], "ease": "OutQuad"}]}}}
///
/// A state lasts "seconds" (1) and loops unless "loop" is false. It holds "tracks" (see `ReadTracks`), or is one
/// itself. What a state has changed is put back when another takes over. Showing the object starts its state anew.
class Animator : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    /// An unknown state is a warning, and changes nothing.
    void Play(std::string_view state) { CrossFade(state, 0); }
    /// Blends from the present pose into the state. Pictures and visibility switch at once.
    void CrossFade(std::string_view state, float seconds);
    /// Empty before any is played.
    const std::string& State() const { return state_; }

private:
    struct Clip {
        std::string name;
        float seconds = 1;
        bool loop = true;
        std::vector<std::shared_ptr<const Track>> tracks;
    };
    friend void ReadField(const FieldSource& source, std::vector<Clip>& clips);

    void OnEnabled() override;
    void Update() override;
    void Pose();

    std::vector<Clip> clips_;
    std::string state_;

    const Clip* clip_ = nullptr;
    std::vector<std::unique_ptr<Track::Playing>> playing_;
    double elapsed_ = 0;
    float fadeSeconds_ = 0;
};

}  // namespace hall
