/*
 * Converts between screen pixels and world units. Both directions go through `WorldView`, so for
 * the same camera they undo each other, up to rounding.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "engine/scene/object.h"

namespace hall {
namespace {

struct MainCamera {
    Ref<Camera> camera;
};

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("main", &Camera::main)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("background", &Camera::background)
        .Field("halfHeight", &Camera::halfHeight);
}

Camera* Camera::Main() {
    Camera* camera = Service<MainCamera>().camera.Get();
    return camera && camera->IsRunning() ? camera : nullptr;
}

void Camera::OnEnabled() {
    // The main camera enabled last wins; setting `main` on one that is already enabled registers
    // nothing.
    if (main) Service<MainCamera>().camera = this;
}

Rect WorldView(const Camera* camera) {
    if (!camera) camera = Camera::Main();
    Vec2 size = Service<Screen>().CanvasSize() / kPixelsPerUnit;
    // Scales both sides alike, so the shape stays: 16 by 9 units with a half height of 9 become 32
    // by 18.
    if (camera && camera->halfHeight > 0) size *= 2 * camera->halfHeight / size.y;
    return Rect::Around(camera ? camera->Self().Position() : Vec2{}, size);
}

Vec2 ScreenToWorld(Vec2 screen, const Camera* camera) {
    const Rect view = WorldView(camera);
    return view.Min() + screen / Service<Screen>().Size() * view.Size();
}

Vec2 WorldToScreen(Vec2 world, const Camera* camera) {
    const Rect view = WorldView(camera);
    return (world - view.Min()) / view.Size() * Service<Screen>().Size();
}

}  // namespace hall
