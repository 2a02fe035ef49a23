/*
 * Fits things to the screen: one component places its object at a fraction of a rectangle, the
 * other sets the height of a camera from the screen's shape. The anchor places itself in Start and
 * again in its first LateUpdate, while the camera is set once, in Wake, and does not follow a
 * later change of screen size.
 */
#include "kit/fitting/screen_fitting.h"

#include <array>
#include <utility>

#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_rect.h"

namespace hall {
namespace {

/// For each `Native2dAnchor::Position`, in fractions from the bottom left.
constexpr std::array<Vec2, 9> kAnchors{
    {{0.5F, 0.5F}, {0.5F, 1}, {0.5F, 0}, {0, 0.5F}, {1, 0.5F}, {0, 1}, {1, 1}, {0, 0}, {1, 0}}};

}  // namespace

void Native2dAnchor::Describe(Schema<Native2dAnchor>& schema) {
    schema.Field("position", &Native2dAnchor::position)
        .Field("updateAlways", &Native2dAnchor::updateAlways)
        .Field("canvas", &Native2dAnchor::canvas);
}

void Native2dAnchor::LateUpdate() {
    // The exchange returns the old flag, so the first call places the object whatever
    // `updateAlways` says.
    if (!std::exchange(settled_, true) || updateAlways) Place();
}

void Native2dAnchor::Place() {
    const Rect area = canvas ? canvas->WorldArea() : WorldView();
    // The table follows the order of the enum: TOP_RIGHT is 6, which gives {1, 1}. A new position
    // needs an entry in both.
    Self().SetPosition(area.Min() + area.Size() * kAnchors.at(static_cast<size_t>(position)));
}

void Native2dCamera2DSetting::Describe(Schema<Native2dCamera2DSetting>& schema) {
    schema.Field("designWidth", &Native2dCamera2DSetting::designWidth)
        .Field("designHeight", &Native2dCamera2DSetting::designHeight)
        .Field("fixType", &Native2dCamera2DSetting::fixType);
}

void Native2dCamera2DSetting::Wake() {
    if (fixType != FixType::FixWidth) return;
    const Vec2 screen = Service<Screen>().Size();
    // A width of 768 on a 1536 by 2048 screen needs a view 1024 pixels high, so the half height is
    // 512 pixels, in world units.
    Self().Get<Camera>().halfHeight = designWidth * screen.y / screen.x / kPixelsPerUnit / 2;
}

}  // namespace hall
