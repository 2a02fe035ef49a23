// How the painter follows the pointer. Its canvas and settings are in render_texture_painter.cpp.

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "kit/painter/render_texture_painter.h"
#include "kit/painter/stroke.h"

namespace hall {
namespace {

/// In canvas pixels. Stamps any closer would only cost time.
constexpr float kLeastStampStep = 0.25F;

}  // namespace

// Goes through the inverse of the object's transform, so strokes land correctly when the object is
// moved, turned or scaled. The completion checker uses this too, which keeps its points and the
// paint in one space.
Vec2 RenderTexturePainter::ToLocal(Vec2 screenPos, const Camera* camera) const {
    return Self().ToWorld().Inverse().Point(ScreenToWorld(screenPos, camera));
}

Vec2 RenderTexturePainter::ToPixel(Vec2 screenPos, const Camera* camera) const {
    // World y points up and canvas rows count down, hence the minus: 10 pixels above the middle of
    // a canvas 512 high is row 246.
    return Canvas().Centre() + ToLocal(screenPos, camera) * Vec2{kPixelsPerUnit, -kPixelsPerUnit};
}

void RenderTexturePainter::Drawing(Vec2 screenPos, const Camera* camera, bool force) {
    if (!m_inited) return;
    const Vec2 pixel = ToPixel(screenPos, camera);
    // A new stroke starts from its own first point, so it is not joined to the end of the one
    // before.
    const Vec2 previous = m_isDrawing ? m_prevMousePosition : pixel;
    m_isDrawing = true;
    m_prevMousePosition = pixel;
    m_uv = Canvas();

    // Before the early return, so the colour keeps changing while the pointer is held still.
    if (paintType == PaintType::DrawColorfulLine) CycleColor();
    if (DrawsLines()) m_penMat->SetColor("_Color", penColor);
    // The first call of a stroke ends here as well: a press without movement leaves no paint.
    // ClickDraw is the way to make a single dab.
    if (pixel == previous) return;
    if (useVectorGraphic) {
        LineStroke(previous, pixel, force);
    } else {
        StampStroke(previous, pixel, force);
    }
}

void RenderTexturePainter::ClickDraw(Vec2 screenPos, const Camera* camera, const Texture* pen, float penScale,
                                     const Material* material, RenderTarget* target) {
    if (!pen) pen = penTex.get();
    if (!m_inited || !pen) return;
    // This colours the painter's own pen material only. A material that the caller passes keeps
    // its colour.
    m_penMat->SetColor("_Color", penColor);

    const Vec2 pixel = ToPixel(screenPos, camera);
    const Vec2 fraction = pixel / Canvas().Size();
    const Rect stamp = Rect::Around(pixel, pen->Size() * penScale);
    if (m_uv.Contains({fraction.x, 1 - fraction.y}) && stamp.Overlaps(Canvas())) {
        (target ? *target : *m_rt).DrawPictures(*pen, {&stamp, 1}, material ? *material : *m_penMat);
    }
}

// Eases the pen towards one colour of the list, then turns to the next. The rate is in colours per
// second: at 2, each has half a second.
void RenderTexturePainter::CycleColor() {
    if (paintColorful.empty()) return;
    const float progress = FrameTime() * colorChangeRate;
    // The index is wrapped here and not where it grows, so it is also valid after the list has
    // become shorter.
    m_colorfulIndex %= paintColorful.size();
    // Blends from the present colour, so each frame covers a part of the way that is left. The
    // clamp keeps a long frame from shooting past the target.
    penColor = Lerp(penColor, paintColorful[m_colorfulIndex], std::clamp(progress, 0.0F, 1.0F));
    m_colorfulTime += progress;
    if (m_colorfulTime > 1) {
        m_colorfulTime = 0;
        ++m_colorfulIndex;
    }
}

void RenderTexturePainter::StampStroke(Vec2 from, Vec2 to, bool force) {
    if (!penTex) return;
    const Vec2 size = penTex->Size() * brushScale;
    std::vector<Rect> stamps;
    // A 64 pixel pen at scale 0.5 is 32 wide, and a damp of 0.25 then puts the stamps 8 pixels
    // apart. The shorter side counts, so that a narrow pen leaves no gaps.
    for (const Vec2 centre : StepsAlong(from, to, std::min(size.x, size.y) * drawLerpDamp, kLeastStampStep)) {
        const Rect stamp = Rect::Around(centre, size);
        if (force || stamp.Overlaps(Canvas())) stamps.push_back(stamp);
    }
    // All stamps of the step go to the canvas in one call.
    m_rt->DrawPictures(*penTex, stamps, *m_penMat);
}

void RenderTexturePainter::LineStroke(Vec2 from, Vec2 to, bool force) {
    // Without a pen picture, `brushScale` is itself the radius in canvas pixels.
    const float radius = penTex ? brushScale * penTex->Size().x / 2 : brushScale;
    const Rect tip{to.x - radius, to.y - radius, radius, radius};
    if (force || tip.Overlaps(Canvas())) m_rt->DrawTriangles(RoundLine(from, to, radius), *m_penMat);
}

}  // namespace hall
