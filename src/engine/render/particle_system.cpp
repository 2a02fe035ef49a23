/*
 * Moves particles frame by frame and draws each as a sprite. Play resets the clock; LateUpdate
 * then moves the living, lets Emit spawn more and removes the expired, while Draw derives size,
 * tint and sway from age. Numbers given at birth pick the sprite and colour, and run on across
 * replays.
 */
#include "engine/render/particle_system.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace hall {
namespace {

/// Stepping round a circle by the golden ratio always lands in one of the widest gaps.
constexpr double kGoldenTurn = 0.6180339887;
constexpr float kSwayRadiansPerSecond = 6;

/// Effects have a source of chance to themselves, so that retouching one never changes how a seeded game plays.
struct EffectChance {
    uint64_t lastSeed = 0;
};

// Blends the two steps around `progress`: for steps 0, 1, 0 and progress 0.25, the place is 0.5,
// which gives 0.5. No steps give the factor 1. At progress 1 the min keeps the second index inside
// the list.
float Sample(const std::vector<float>& steps, float progress) {
    if (steps.empty()) return 1;
    const float place = progress * static_cast<float>(steps.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(steps[index], steps[std::min(index + 1, steps.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

void ReadField(const FieldSource& source, FloatRange& range) {
    Vec2 ends;
    ReadField(source, ends);
    range = {ends.x, ends.y};
}

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    using P = ParticleSystem;
    schema.Inherit<Drawable>().Handler("Play", &P::Play);
    schema.Field("playOnEnable", &P::playOnEnable).Field("loop", &P::loop).Field("delay", &P::delay);
    schema.Field("duration", &P::duration).Field("burst", &P::burst).Field("rate", &P::rate);
    schema.Field("sprites", &P::sprites).Field("colors", &P::colors).Field("startColor", &P::startColor);
    schema.Field("lifetime", &P::lifetime).Field("size", &P::size);
    schema.Field("sizeOverLife", &P::sizeOverLife).Field("alphaOverLife", &P::alphaOverLife);
    schema.Field("area", &P::area).Field("radius", &P::radius).Field("direction", &P::direction);
    schema.Field("spread", &P::spread).Field("even", &P::even);
    schema.Field("speed", &P::speed).Field("gravity", &P::gravity).Field("drag", &P::drag).Field("sway", &P::sway);
    schema.Field("tilt", &P::tilt).Field("spin", &P::spin).Field("faceMotion", &P::faceMotion);
}

void ParticleSystem::Play() {
    chance_ = Random(++Service<EffectChance>().lastSeed);
    // A delay of 2 starts the clock at -2, and Emit spawns nothing until it reaches 0.
    clock_ = -delay;
    owed_ = 0;
    emitting_ = burstDue_ = true;
}

void ParticleSystem::OnEnabled() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisabled() {
    Stop();
    particles_.clear();
}

void ParticleSystem::LateUpdate() {
    if (!IsPlaying()) return;
    const float seconds = FrameTime();
    // An exponential makes drag independent of the frame rate: two steps of half a second slow a
    // particle as much as one of a second.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * slowing - Vec2{0, gravity * seconds};
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    if (emitting_) Emit(seconds);
    // This comes after Emit, so a particle born with lifetime 0 is gone before Draw could divide
    // by it. For the rest, progress stays below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
    clock_ += seconds;
    if (clock_ < 0) return;
    if (burstDue_) {
        burstDue_ = false;
        for (int index = 0; index < burst; ++index) {
            // The middles of equal shares: a burst of 4 gets the turns 0.125, 0.375, 0.625 and
            // 0.875.
            Spawn((static_cast<float>(index) + 0.5F) / static_cast<float>(burst));
        }
    }
    // The fraction left over carries into the next frame: a rate of 10 over 0.25 seconds owes 2.5,
    // so two are born and 0.5 stays owed.
    for (owed_ += rate * seconds; owed_ >= 1; --owed_) {
        Spawn(static_cast<float>(std::fmod(static_cast<double>(born_) * kGoldenTurn, 1)));
    }
    // A loop starts again at 0, without the delay, and its burst comes with the next Emit.
    // Otherwise emission ends and the living particles run out their time.
    if (clock_ >= duration) {
        clock_ = 0;
        emitting_ = burstDue_ = loop;
    }
}

void ParticleSystem::Spawn(float turn) {
    // Turn 0.5 is `direction` itself: with direction 90 and spread 60, turns from 0 to 1 give
    // headings from 60 to 120.
    const float heading = direction + spread * ((even ? turn : Pick({0, 1})) - 0.5F);
    const Vec2 spot = area * Vec2{Pick({-0.5F, 0.5F}), Pick({-0.5F, 0.5F})};
    particles_.push_back({.number = born_++,
                          .position = spot + Direction(heading) * Pick(radius),
                          .velocity = Direction(heading) * Pick(speed),
                          .age = 0,
                          .lifetime = Pick(lifetime),
                          .size = Pick(size),
                          .rotation = Pick(tilt) + (faceMotion ? heading : 0),
                          .spin = Pick(spin),
                          .swayPhase = Pick({0, 2 * kPi})});
}

void ParticleSystem::Draw(DrawList& list) {
    if (sprites.empty()) return;
    for (const Particle& particle : particles_) {
        const SpritePtr& sprite = sprites[particle.number % sprites.size()];
        if (!sprite) continue;
        const float progress = particle.age / particle.lifetime;
        const float scale = particle.size * Sample(sizeOverLife, progress);
        // Sway shifts only the drawn place, so it never builds up in the particle's position.
        const Vec2 wander{sway * std::sin(particle.swayPhase + particle.age * kSwayRadiansPerSecond), 0};
        Color tint = colors.empty() ? startColor : startColor * colors[particle.number % colors.size()];
        tint.a *= Sample(alphaOverLife, progress);
        list.AddSprite(*sprite,
                       Self().ToWorld() * Affine::Of(particle.position + wander, particle.rotation, {scale, scale}),
                       tint);
    }
}

}  // namespace hall
