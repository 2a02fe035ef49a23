#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_graphic.h"

namespace hall {
namespace {

template <class T>
T* Running(const Object& object) {
    T* component = object.TryGet<T>();
    return component && component->IsRunning() ? component : nullptr;
}

/// Whether the child is drawn and hit as a part of its parent's canvas.
bool Belongs(const Object& child) { return child.IsActiveSelf() && !child.TryGet<Canvas>(); }

bool Covers(const UiRect& rect, Vec2 point, float padding = 0) {
    const Affine& toWorld = rect.Self().ToWorld();
    if (Cross(toWorld.xAxis, toWorld.yAxis) == 0) return false;
    const Rect area = rect.Area();
    return Rect::Around(area.Centre(), area.Size() + Vec2{padding, padding} * 2)
        .Contains(toWorld.Inverse().Point(point));
}

/// How far the point lies outside the rectangle, in the world.
float DistanceOutside(const UiRect& rect, Vec2 point) {
    const Affine& toWorld = rect.Self().ToWorld();
    const Rect area = rect.Area();
    const Vec2 nearest =
        Clamp(toWorld.Inverse().Point(point), {area.x, area.y}, {area.x + area.width, area.y + area.height});
    return Distance(toWorld.Point(nearest), point);
}

bool OnAButton(const Object& object) {
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        if (Running<Pressable>(*above)) return true;
    }
    return false;
}

/// A finger takes what it lands on. Where it lands just beside buttons, on nothing else that takes it, it takes the
/// nearest of them, so that a margin never reaches over a neighbour's face.
struct Landing {
    Object* object = nullptr;
    float distance = 0;
};

/// Whether the search is over: the point is on a face, or on something that hides what lies below.
bool HitWithin(Object& object, Vec2 point, Landing& landing) {
    const UiRect* rect = object.TryGet<UiRect>();
    if (const auto* group = Running<UiOpacity>(object); group && !group->takesPointer) return false;
    if (rect && Running<UiClip>(object) && !Covers(*rect, point)) return false;

    const std::vector<Object*>& children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Belongs(**child) && HitWithin(**child, point, landing)) return true;
    }
    if (!rect) return false;
    if (const auto* pressable = Running<Pressable>(object)) {
        if (Covers(*rect, point)) {
            landing = {&object, 0};
            return true;
        }
        if (Covers(*rect, point, pressable->hitPadding)) {
            const float distance = DistanceOutside(*rect, point);
            if (!landing.object || distance < landing.distance) landing = {&object, distance};
        }
        return false;
    }
    const auto* graphic = Running<UiGraphic>(object);
    if (!graphic || !graphic->takesPointer || !Covers(*rect, point)) return false;
    // A picture on a button is a part of its face; any other hides what lies below it, but not a margin above it.
    if (!landing.object || OnAButton(object)) landing = {&object, 0};
    return true;
}

/// `dip` is what pressed buttons above have done to the picture. It moves no object, so it never fights a tween.
void DrawWithin(const Object& object, DrawList& list, Affine dip, float opacity) {
    if (const auto* group = Running<UiOpacity>(object)) opacity *= group->opacity;
    if (opacity <= 0) return;

    const UiRect* rect = object.TryGet<UiRect>();
    if (const auto* pressable = Running<Pressable>(object); pressable && rect && !pressable->dipsParent) {
        dip = dip * pressable->Dip(*rect);
    }
    if (rect) {
        for (const Object* child : object.Children()) {
            const auto* pressable = Belongs(*child) ? Running<Pressable>(*child) : nullptr;
            if (pressable && pressable->dipsParent) dip = dip * pressable->Dip(*rect);
        }
    }
    const Affine toWorld = dip * object.ToWorld();
    const bool clips = rect && Running<UiClip>(object);

    if (clips) list.PushClip(toWorld.Bounds(rect->Area()));
    if (auto* graphic = Running<UiGraphic>(object); graphic && rect) {
        graphic->Draw(list, toWorld, rect->Area(), opacity);
    }
    for (const Object* child : object.Children()) {
        if (Belongs(*child)) DrawWithin(*child, list, dip, opacity);
    }
    if (clips) list.PopClip();
}

void LayOutWithin(Object& object) {
    if (auto* rect = object.TryGet<UiRect>()) rect->Follow();
    // Children first, since a group may take its size from theirs.
    for (Object* child : object.Children()) {
        if (Belongs(*child)) LayOutWithin(*child);
    }
    if (auto* layout = Running<UiLayout>(object)) layout->Arrange();
}

}  // namespace

Object* Canvas::HitAt(Vec2 screenPosition) const {
    Landing landing;
    HitWithin(Self(), ScreenToWorld(screenPosition), landing);
    return landing.object;
}

void Canvas::LayOut() {
    FitScreen();
    LayOutWithin(Self());
}

void Canvas::Draw(DrawList& list) { DrawWithin(Self(), list, {}, 1); }

void Canvas::Wake() {
    Self().layer = Layer("UI");
    FitScreen();
    Service<Canvases>().Add(*this);
}

void Canvas::FitScreen() {
    if (Self().Parent() && Self().Parent()->FindUpwards<Canvas>()) return;
    Self().SetLocalScale(1 / kPixelsPerUnit);
    RectOf(*this).SetSize(Service<Screen>().CanvasSize());
}

void Canvases::Add(Canvas& canvas) {
    std::erase_if(all_, [](const Ref<Canvas>& other) { return !other; });
    all_.emplace_back(canvas);
}

void Canvases::LayOut() {
    for (const Ref<Canvas>& canvas : all_) {
        if (canvas && canvas->IsRunning()) canvas->LayOut();
    }
}

Object* Canvases::HitAt(Vec2 screenPosition) const {
    const Canvas* topmost = nullptr;
    Object* hit = nullptr;
    for (const Ref<Canvas>& canvas : all_) {
        if (!canvas || !canvas->IsRunning() || (topmost && canvas->Sorting() < topmost->Sorting())) continue;
        if (Object* found = canvas->HitAt(screenPosition)) {
            topmost = canvas.Get();
            hit = found;
        }
    }
    return hit;
}

}  // namespace hall
