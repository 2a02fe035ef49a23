#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/drawable.h"

namespace hall {

/// The values from which one is drawn for each particle. A template writes [least, most], or one number.
struct FloatRange {
    float least = 0;
    float most = 0;
};
void ReadField(const FieldSource& source, FloatRange& range);

/// Throws sprites about, in its object's own space and on the sorting layer Effects unless told otherwise.
/// Distances are world units, times seconds and angles degrees.
class ParticleSystem : public Drawable {
public:
    ParticleSystem() { sortingLayer = SortingLayer::Effects; }
    static void Describe(Schema<ParticleSystem>& schema);

    // When particles are born.
    bool playOnEnable = true;
    bool loop = false;
    float delay = 0;
    float duration = 1;
    int burst = 0;   ///< at the start of each `duration`
    float rate = 0;  ///< a second, throughout it

    // What they look like. Each takes the next of the sprites and of the colours.
    std::vector<SpritePtr> sprites;
    std::vector<Color> colors;
    Color startColor;  ///< tints them all
    FloatRange lifetime{1, 1};
    FloatRange size{1, 1};
    /// Factors at even steps from birth to death.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;

    // Where they start: anywhere in `area`, then `radius` along their heading, which is within `spread` of `direction`.
    Vec2 area;
    FloatRange radius;
    float direction = 90;
    float spread = 360;
    bool even = false;  ///< headings share the spread evenly, where chance would leave clumps and gaps

    // How they move.
    FloatRange speed;
    float gravity = 0;  ///< downwards
    float drag = 0;     ///< the higher, the sooner they slow down
    float sway = 0;     ///< how far they wander from side to side
    FloatRange tilt;
    FloatRange spin;
    bool faceMotion = false;  ///< the sprite's x axis points along the heading

    /// Starts from the beginning. Particles that are still alive live on.
    void Play();
    /// No more are born.
    void Stop() { emitting_ = false; }
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int Count() const { return static_cast<int>(particles_.size()); }

    void Draw(DrawList& list) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void LateUpdate() override;

private:
    struct Particle {
        size_t number;
        Vec2 position, velocity;
        float age, lifetime, size, rotation, spin, swayPhase;
    };

    void Emit(float seconds);
    /// `turn` is the heading as a fraction of the spread.
    void Spawn(float turn);
    float Pick(FloatRange values) { return chance_.Float(values.least, values.most); }

    std::vector<Particle> particles_;
    Random chance_;
    size_t born_ = 0;
    float clock_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
    bool burstDue_ = false;
};

}  // namespace hall
