#include "engine/engine_components.h"

#include "engine/audio/audio_source.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween_player.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"

namespace hall {

void AddEngineComponents(ComponentTypes& types) {
    types.Add<Animator, TweenPlayer>();
    types.Add<BoxCollider, CircleCollider, PolygonCollider, RigidBody>();
    types.Add<Camera, ParticleSystem, SpriteMask, SpriteRenderer>();
    types.Add<AudioSource>();
}

}  // namespace hall
