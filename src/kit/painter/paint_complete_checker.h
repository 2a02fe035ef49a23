#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "kit/painter/render_texture_painter.h"

namespace hall {

struct FieldSource;

/// The points that have to be painted over, in the painter's own space.
struct ScribbleCheckData {
    static void Describe(Schema<ScribbleCheckData>& schema);

    Vec2 gridSize;  ///< How many pixels apart they were taken.
    std::vector<Vec2> checkPoints;
};
void ReadField(const FieldSource& source, std::shared_ptr<ScribbleCheckData>& data);

/// Measures how much of a picture has been painted over. It sits on the painter's object and hears the same strokes.
class PaintCompleteChecker : public Component {
public:
    static void Describe(Schema<PaintCompleteChecker>& schema);

    std::shared_ptr<ScribbleCheckData> checkData;
    /// Works on a copy of the points. Otherwise those that are painted over are gone from the data for good.
    bool canResetData = false;

    /// From 0 to 1; 0 when there is nothing to paint over.
    float Progress() const;
    void Reset();

    void Drawing(Vec2 screenPos, const Camera* camera = nullptr);
    void ClickDraw(Vec2 screenPos, const Camera* camera = nullptr);
    void EndDraw() { m_prevMousePosition.reset(); }

    /// New data: the pixels of `picture` with more alpha than `threshold` (0 to 1), a quarter of the scaled pen apart.
    void SetDataByTexture(const Texture& picture, const Texture& pen, float penScale, float threshold);

protected:
    void Start() override { Reset(); }

private:
    float PenSide() const { return std::min(m_lerpSize.x, m_lerpSize.y); }
    void CoverAround(Vec2 centre);

    Ref<RenderTexturePainter> m_painter;
    std::optional<Vec2> m_prevMousePosition;  ///< None between strokes.
    Vec2 m_lerpSize;                          ///< Half the pen's size, in world units.
    size_t m_totalCount = 0;
    std::shared_ptr<ScribbleCheckData> remaining_;
};

}  // namespace hall
