#pragma once

#include <memory>
#include <vector>

namespace hall {

class Object;
struct FieldSource;

/// The keyframes of one property of one object.
class Track {
public:
    /// A track at work on its object.
    class Playing {
    public:
        virtual ~Playing() = default;
        /// `weight` goes from 0, the value found when play began, to 1, the track's own.
        virtual void Apply(float time, float weight) = 0;
        virtual void RememberRest() = 0;
        virtual void ReturnToRest() = 0;
    };

    virtual ~Track() = default;
    virtual std::unique_ptr<Playing> Play(Object& animated) const = 0;
};

/// Appends the tracks of one JSON object. Its "path" leads from the animated object to the one that changes. Each of
/// "position", "rotation", "scale" (all local), "color", "sprite" and "active" is a list of keys. The keys stand at
/// "times", or are spread evenly over `seconds`. Pictures and visibility jump; the rest glides by "ease" (InOutSine).
void ReadTracks(const FieldSource& source, float seconds, std::vector<std::shared_ptr<const Track>>& tracks);

}  // namespace hall
