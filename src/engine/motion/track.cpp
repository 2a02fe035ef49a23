/*
 * Turns JSON keyframes into tracks and plays them on objects. `ReadTracks` makes one `Keyframes`
 * per property, with the value type, getter and setter that suit it. A track is constant once
 * read; `Play` binds it to one object in a `Playback`, which notes the value found there and then
 * writes the track's value for a given time. The playback refers to its track without owning it,
 * so the track must outlive it. `RememberRest` has to come before `ReturnToRest`, which would
 * otherwise write a default value.
 */
#include "engine/motion/track.h"

#include "engine/motion/ease.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace hall {
namespace {

// Flags and pictures have nothing in between, so they jump from key to key and ignore both easing
// and blend weight.
template <class T>
constexpr bool kGlides = !std::is_same_v<T, bool> && !std::is_same_v<T, SpritePtr>;

template <class T>
class Keyframes : public Track {
public:
    using Get = T (*)(Object&);
    using Set = void (*)(Object&, T);

    Keyframes(const FieldSource& source, const Json& keys, float seconds, Get get, Set set) : get_(get), set_(set) {
        const Json& json = source.json;
        if (json.Has("path")) path_ = json["path"].AsText();
        if (json.Has("ease")) ReadField(source.With(json["ease"]), ease_);
        for (const Json& key : keys.Elements()) {
            T value{};
            ReadField(source.With(key), value);
            keys_.push_back(std::move(value));
        }
        if (json.Has("times")) {
            ReadField(source.With(json["times"]), times_);
        } else {
            SpreadOver(seconds);
        }
        // `At` relies on all of this: it takes the first key unasked, uses one index for keys and
        // times, and searches the times by halving. Equal times are allowed and make a jump.
        if (keys_.empty() || times_.size() != keys_.size() || !std::ranges::is_sorted(times_)) {
            throw Fault("a track needs keys, and one time for each in rising order");
        }
        Target(source.object);  // a wrong path is reported with the template, not in the middle of a game
    }

    std::unique_ptr<Playing> Play(Object& animated) const override {
        return std::make_unique<Playback>(*this, Target(animated));
    }

private:
    class Playback : public Playing {
    public:
        Playback(const Keyframes& track, Object& object) : track_(track), object_(object), from_(track.get_(object)) {}

        void Apply(float time, [[maybe_unused]] float weight) override {
            T value = track_.At(time);
            // At half weight, a scale found at 2 under a track value of 1 gives 1.5. From full
            // weight on, the value found no longer counts.
            if constexpr (kGlides<T>) value = weight < 1 ? Lerp(from_, value, weight) : value;
            if (object_) track_.set_(*object_, value);
        }
        void RememberRest() override { rest_ = track_.get_(*object_); }
        void ReturnToRest() override {
            if (object_) track_.set_(*object_, rest_);
        }

    private:
        const Keyframes& track_;
        Ref<Object> object_;
        T from_;
        T rest_{};
    };

    Object& Target(Object& animated) const { return path_.empty() ? animated : animated.Child(path_); }

    /// A gliding value arrives at its last key when time is up; the last picture of a flip book needs its share too.
    void SpreadOver(float seconds) {
        const int count = static_cast<int>(keys_.size());
        // Three gliding keys over 1 second stand at 0, 0.5 and 1; three pictures over 0.3 seconds
        // stand at 0, 0.1 and 0.2. The minimum of 1 keeps a single gliding key from dividing by
        // zero.
        const int spans = std::max(kGlides<T> ? count - 1 : count, 1);
        for (int i = 0; i < count; ++i) times_.push_back(seconds * i / spans);
    }

    T At(float time) const {
        // Counts the keys at or before `time`, which is also the index of the key that follows.
        // With times 0, 0.1 and 0.2, a time of 0.05 gives 1 and a `between` of 0.5, eased within
        // that span alone. The following key is strictly later than `time`, so the span can't be
        // zero. Outside the keys, the first or last value holds.
        const size_t next = std::ranges::upper_bound(times_, time) - times_.begin();
        if (next == 0) return keys_.front();
        if constexpr (kGlides<T>) {
            if (next < keys_.size()) {
                const float between = (time - times_[next - 1]) / (times_[next] - times_[next - 1]);
                return Lerp(keys_[next - 1], keys_[next], Evaluate(ease_, between));
            }
        }
        return keys_[next - 1];
    }

    Get get_;
    Set set_;
    std::string path_;
    Ease ease_ = Ease::InOutSine;
    std::vector<T> keys_;
    std::vector<float> times_;
};

// Members that configure a track and don't name a property. "seconds" and "loop" belong to a
// state, and turn up here because a state may itself be a track.
bool IsSetting(std::string_view key) {
    return key == "path" || key == "times" || key == "ease" || key == "seconds" || key == "loop";
}

std::shared_ptr<const Track> ReadTrack(const FieldSource& source, const std::string& property, float seconds) {
    // The unary plus below turns each lambda into a function pointer, without which `T` couldn't
    // be deduced.
    const auto track = [&]<class T>(T (*get)(Object&), void (*set)(Object&, T)) {
        return std::make_shared<Keyframes<T>>(source, source.json[property], seconds, get, set);
    };
    // clang-format off
    if (property == "position") return track(+[](Object& o) { return o.LocalPosition(); },
                                             +[](Object& o, Vec2 position) { o.SetLocalPosition(position); });
    if (property == "rotation") return track(+[](Object& o) { return o.LocalRotation(); },
                                             +[](Object& o, float degrees) { o.SetLocalRotation(degrees); });
    if (property == "scale")    return track(+[](Object& o) { return o.LocalScale(); },
                                             +[](Object& o, Vec2 scale) { o.SetLocalScale(scale); });
    if (property == "active")   return track(+[](Object& o) { return o.IsActiveSelf(); },
                                             +[](Object& o, bool active) { o.SetActive(active); });
    if (property == "color")    return track(+[](Object& o) { return o.Get<SpriteRenderer>().color; },
                                             +[](Object& o, Color color) { o.Get<SpriteRenderer>().color = color; });
    if (property == "sprite")   return track(+[](Object& o) { return o.Get<SpriteRenderer>().sprite; },
                                             +[](Object& o, SpritePtr s) { o.Get<SpriteRenderer>().sprite.swap(s); });
    // clang-format on
    throw Fault("a track can't change \"", property, "\"");
}

}  // namespace

void ReadTracks(const FieldSource& source, float seconds, std::vector<std::shared_ptr<const Track>>& tracks) {
    for (const auto& [key, value] : source.json.Members()) {
        if (!IsSetting(key)) tracks.push_back(ReadTrack(source, key, seconds));
    }
}

}  // namespace hall
