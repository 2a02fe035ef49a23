/*
 * Measures painting by crossing points off a list. Reset takes the pen's size from the painter on
 * the same object and sets up the list, so it has to run before any stroke counts; Start does
 * this. Strokes then erase the points near them, and Progress compares what is left with the count
 * at the last Reset.
 */
#include "kit/painter/paint_complete_checker.h"

#include "engine/scene/object.h"
#include "kit/painter/stroke.h"

namespace hall {
namespace {

/// How far a step reaches, in half pens.
constexpr float kReach = 0.75F;
constexpr float kGridInPens = 0.25F;
constexpr float kLeastStep = 1 / kPixelsPerUnit;

}  // namespace

void ScribbleCheckData::Describe(Schema<ScribbleCheckData>& schema) {
    schema.Field("gridSize", &ScribbleCheckData::gridSize).Field("checkPoints", &ScribbleCheckData::checkPoints);
}

void ReadField(const FieldSource& source, std::shared_ptr<ScribbleCheckData>& data) {
    // A fresh object each time, so that reading never alters data which another component may
    // share.
    data = std::make_shared<ScribbleCheckData>();
    ReadField(source, *data);
}

void PaintCompleteChecker::Describe(Schema<PaintCompleteChecker>& schema) {
    schema.Field("checkData", &PaintCompleteChecker::checkData)
        .Field("canResetData", &PaintCompleteChecker::canResetData);
}

float PaintCompleteChecker::Progress() const {
    // This also covers the time before Reset and a checker without data, when `remaining_` is
    // null.
    if (m_totalCount == 0) return 0;
    return 1 - static_cast<float>(remaining_->checkPoints.size()) / static_cast<float>(m_totalCount);
}

void PaintCompleteChecker::Reset() {
    m_painter = Self().Get<RenderTexturePainter>();
    // A 64 pixel pen at scale 0.5 gives 16 pixels, in world units. Without a pen the size is zero
    // and no point is ever covered.
    m_lerpSize = (m_painter->penTex ? m_painter->penTex->Size() : Vec2{}) * m_painter->brushScale / kPixelsPerUnit / 2;
    // Without the copy, strokes erase from `checkData` itself, and the next Reset counts only the
    // points that were left.
    remaining_ = checkData && canResetData ? std::make_shared<ScribbleCheckData>(*checkData) : checkData;
    m_totalCount = checkData ? checkData->checkPoints.size() : 0;
}

void PaintCompleteChecker::Drawing(Vec2 screenPos, const Camera* camera) {
    if (!remaining_) return;
    const Vec2 point = m_painter->ToLocal(screenPos, camera);
    // The first point of a stroke has no predecessor and stands for both ends. Steps half a pen
    // apart, each reaching three quarters of that to either side, overlap along the line.
    for (const Vec2 centre : StepsAlong(m_prevMousePosition.value_or(point), point, PenSide(), kLeastStep)) {
        CoverAround(centre);
    }
    m_prevMousePosition = point;
}

void PaintCompleteChecker::ClickDraw(Vec2 screenPos, const Camera* camera) {
    // The previous position stays untouched, so a click never becomes the start of a stroke.
    if (remaining_) CoverAround(m_painter->ToLocal(screenPos, camera));
}

void PaintCompleteChecker::SetDataByTexture(const Texture& picture, const Texture& pen, float penScale,
                                            float threshold) {
    const Vec2 grid = pen.Size() * penScale * kGridInPens;
    // Whole pixels, and at least one: a step of zero would keep the loops below from ending.
    const int across = std::max(1, static_cast<int>(grid.x));
    const int up = std::max(1, static_cast<int>(grid.y));
    checkData = std::make_shared<ScribbleCheckData>();
    checkData->gridSize = {static_cast<float>(across), static_cast<float>(up)};

    const Image pixels = picture.Read();
    for (int y = 0; y < pixels.Height(); y += up) {
        for (int x = 0; x < pixels.Width(); x += across) {
            // `y` counts up from the bottom and the image's rows count down from the top, so in a
            // picture 100 high, 0 reads row 99. Alpha runs to 255: a threshold of 0.5 keeps 128
            // and up.
            if (pixels.At(x, pixels.Height() - 1 - y).a <= threshold * 255) continue;
            const Vec2 pixel{static_cast<float>(x), static_cast<float>(y)};
            // Moves the origin from the bottom left corner to the middle, where the painter's own
            // space has it.
            checkData->checkPoints.push_back((pixel - picture.Size() / 2) / kPixelsPerUnit);
        }
    }
    Reset();
}

void PaintCompleteChecker::CoverAround(Vec2 centre) {
    std::erase_if(remaining_->checkPoints, [&](Vec2 point) { return Distance(point, centre) < kReach * PenSide(); });
}

}  // namespace hall
