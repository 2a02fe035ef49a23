/*
 * Places particle effects from templates and starts those systems that don't play by themselves.
 * Effects at a world position have no parent and are scheduled for removal, while effects given a
 * parent are left to it. The cycle of celebrations shares its counter with effects played by name.
 */
#include <array>

#include "engine/assets/resources.h"
#include "engine/render/particle_system.h"
#include "framework/popups/ui_manager.h"
#include "framework/timers/schedule_manager.h"

namespace hall {
namespace {

constexpr std::array kCelebrations{"BlinHeart", "BlinStar", "boomstar", "heart"};
constexpr float kEffectSeconds = 2;

/// Null when there is no such effect.
Object* Place(const std::string& path, Object* parent, Vec2 position) {
    const TemplatePtr recipe = Service<Resources>().LoadTemplate(path);
    if (!recipe) return nullptr;
    Object& effect = recipe->Instantiate(parent);
    effect.SetLocalPosition(position);
    effect.SetLocalScale(1);
    return &effect;
}

// With no parent, the local position that Place sets is also the world position. A missing effect
// schedules nothing and gives null.
Object* PlaceBriefly(const std::string& name, Vec2 position) {
    Object* effect = Place("Particle/Prefab/" + name, nullptr, position);
    if (effect) ScheduleManager::Schedule({effect, &Object::Destroy}, kEffectSeconds);
    return effect;
}

// Systems with playOnEnable set start on their own, so only the others are played here.
void StartIdleSystems(const Object* effect) {
    if (!effect) return;
    for (ParticleSystem* system : effect->AllWithin<ParticleSystem>()) {
        if (!system->playOnEnable) system->Play();
    }
}

}  // namespace

// The remainder is taken before the lookup because plays by name raise the counter without limit.
// A counter of 6 becomes 2 and picks "boomstar", and the call below then leaves it at 3.
void UIManager::ShowParticle3D(Vec2 position) {
    particleNum %= static_cast<int>(kCelebrations.size());
    ShowParticle3DByName(position, kCelebrations[particleNum]);
}

// The counter moves on even when the effect is missing, so one absent template can't hold up the
// cycle.
Object* UIManager::ShowParticle3DByName(Vec2 position, const std::string& tempName) {
    Object* effect = PlaceBriefly(tempName, position);
    StartIdleSystems(effect);
    ++particleNum;
    return effect;
}

// Unlike the overload without a colour, this one leaves the cycle where it is and does not start
// idle systems.
void UIManager::ShowParticle3DByName(Vec2 position, const std::string& tempName, Color colour) {
    const Object* effect = PlaceBriefly(tempName, position);
    if (auto* system = effect ? effect->TryGet<ParticleSystem>() : nullptr) system->startColor = colour;
}

void UIManager::ShowParticle3D(Object* parent, Vec2 position, const std::string& path) {
    StartIdleSystems(Place(path, parent, position));
}

// All our particles are flat, so the two kinds of effect are one.
void UIManager::ShowParticle(Object* parent, Vec2 position, const std::string& path) {
    ShowParticle3D(parent, position, path);
}

}  // namespace hall
