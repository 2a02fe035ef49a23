#pragma once

#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace hall {

class UiRect;

/// The screen in the world, as the main camera sees it.
class Native2dScreenUtil {
public:
    static Vec2 Center() { return At({0.5F, 0.5F}); }
    static Vec2 Top() { return At({0.5F, 1}); }
    static Vec2 Bottom() { return At({0.5F, 0}); }
    static Vec2 Left() { return At({0, 0.5F}); }
    static Vec2 Right() { return At({1, 0.5F}); }
    static Vec2 TopLeft() { return At({0, 1}); }
    static Vec2 TopRight() { return At({1, 1}); }
    static Vec2 BottomLeft() { return At({0, 0}); }
    static Vec2 BottomRight() { return At({1, 0}); }
    static float Width() { return WorldView().width; }
    static float Height() { return WorldView().height; }

    /// By fractions of the screen from its bottom left.
    static Vec2 At(Vec2 fraction) { return WorldView().Min() + WorldView().Size() * fraction; }
};

/// Pins its object to the middle, an edge or a corner of the screen.
class Native2dAnchor : public Component {
public:
    enum class Position { CENTER, TOP, BOTTOM, LEFT, RIGHT, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

    static void Describe(Schema<Native2dAnchor>& schema);

    Position position = Position::CENTER;
    /// After every frame, and not only in the first.
    bool updateAlways = false;
    /// When set, this rectangle stands for the screen.
    Ref<UiRect> canvas;

private:
    void Start() override { Place(); }
    void LateUpdate() override;
    void Place();

    bool settled_ = false;
};

constexpr const char* EnumNames(Native2dAnchor::Position) {
    return "CENTER TOP BOTTOM LEFT RIGHT TOP_LEFT TOP_RIGHT BOTTOM_LEFT BOTTOM_RIGHT";
}

/// Sets the camera on its object, once, so that a design's width fills the screen.
class Native2dCamera2DSetting : public Component {
public:
    /// `FixHeight` leaves the camera as it is.
    enum class FixType { FixWidth, FixHeight };

    static void Describe(Schema<Native2dCamera2DSetting>& schema);

    int designWidth = 768;
    int designHeight = 1024;
    FixType fixType = FixType::FixWidth;

private:
    void Wake() override;
};

constexpr const char* EnumNames(Native2dCamera2DSetting::FixType) { return "FixWidth FixHeight"; }

}  // namespace hall
