/*
 * Registers the engine's own component classes with the given `ComponentTypes`, grouped by motion,
 * physics, rendering, sound and user interface. Including a component's header registers nothing;
 * the class has to be named in one of the `Add` calls.
 */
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
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_scroll.h"
#include "engine/ui/ui_text.h"

namespace hall {

void AddEngineComponents(ComponentTypes& types) {
    types.Add<Animator, TweenPlayer>();
    types.Add<BoxCollider, CircleCollider, PolygonCollider, RigidBody>();
    types.Add<Camera, ParticleSystem, SpriteMask, SpriteRenderer>();
    types.Add<AudioSource>();
    // Some of these, such as `UiRect` and `Button`, have no include named after them above, so the
    // includes are no full list of what is registered.
    types.Add<Canvas, UiRect, UiImage, UiText, UiClip, UiOpacity, Button, Toggle, ToggleGroup>();
    types.Add<UiRow, UiColumn, UiGrid, UiScroll>();
}

}  // namespace hall
