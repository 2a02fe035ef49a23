#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/render_target.h"
#include "engine/scene/component.h"

namespace hall {

class Camera;
class MeshRenderer;

/// A surface for finger painting: a canvas of pixels, shown centred on its object at 100 to a world unit, onto which a
/// pen is stamped along the pointer's path. Templates give its pictures by sprite name.
class RenderTexturePainter : public Component {
public:
    enum class PaintType {
        Scribble,          ///< the pen uncovers the source picture
        DrawLine,          ///< the pen paints in its colour
        DrawColorfulLine,  ///< the same, drifting through `paintColorful`
        None = 100,        ///< the pen paints on a canvas that tints it
    };
    friend constexpr const char* EnumNames(PaintType) { return "Scribble DrawLine DrawColorfulLine None=100"; }

    static void Describe(Schema<RenderTexturePainter>& schema);

    bool useSourceTexSize = true;  ///< The canvas takes the source picture's size.
    PaintType paintType = PaintType::Scribble;
    bool useVectorGraphic = true;  ///< Strokes are plain round lines, not stamps of the pen picture.
    TexturePtr penTex;
    Shader paintShader = Shader::Paint;
    Shader scribbleShader = Shader::Scribble;
    Color penColor{1, 0, 0, 1};
    float brushScale = 5;
    float drawLerpDamp = 0.02F;  ///< The spacing of stamps, as a fraction of their size.
    std::vector<Color> paintColorful;
    float colorChangeRate = 1;  ///< Colours a second.
    bool isAutoInit = false;    ///< `Init` on the first frame.
    bool isAutoDestroy = true;  ///< `Dispose` when destroyed.
    bool isShowSource = false;  ///< The canvas starts as a copy of the source picture.

    /// Builds the canvas, once. Nothing can be painted before.
    void Init();
    /// Gives up the canvas and all that shows it.
    void Dispose();

    /// Continues the stroke to a screen position. No camera means the main one. `force` also draws what lies outside.
    void Drawing(Vec2 screenPos, const Camera* camera = nullptr, bool force = false);
    /// The next `Drawing` starts a new stroke.
    void EndDraw() { m_isDrawing = false; }
    /// One stamp. What is not given is the painter's own.
    void ClickDraw(Vec2 screenPos, const Camera* camera = nullptr, const Texture* pen = nullptr, float penScale = 1,
                   const Material* material = nullptr, RenderTarget* target = nullptr);

    /// Back to the unpainted state, which for an eraser is a full canvas.
    void ResetCanvas();
    void ClearCanvas();
    /// Finishes a Scribble or None canvas: all is erased, or all is uncovered.
    void ShowScribbleComplete();

    /// Where a screen position lies in the painter's own space.
    Vec2 ToLocal(Vec2 screenPos, const Camera* camera) const;

    bool isInited() const { return m_inited; }
    /// These three are none until `Init`.
    const std::shared_ptr<RenderTarget>& renderTexture() const { return m_rt; }
    const MaterialPtr& penMat() const { return m_penMat; }
    const MaterialPtr& canvasMat() const { return m_canvasMat; }

    // Settings that also reach a canvas that is already there.

    const std::string& sortingLayerName() const { return m_SortingLayerName; }
    void SetSortingLayerName(std::string name);
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order);
    bool isErase() const { return m_isEraser; }
    void SetErase(bool erase);
    Color canvasColor() const { return m_canvasColor; }
    void SetCanvasColor(Color color);
    float canvasAlpha() const { return m_canvasColor.a; }
    void SetCanvasAlpha(float alpha);
    const TexturePtr& sourceTexture() const { return m_sourceTex; }
    void SetSourceTexture(TexturePtr texture);
    const TexturePtr& maskTexture() const { return m_maskTex; }
    void SetMaskTexture(TexturePtr texture);
    /// Sizes of 1 or less are ignored. Resizing wipes the canvas.
    int canvasWidth() const { return m_canvasWidth; }
    void SetCanvasWidth(int width) { Resize(width, m_canvasHeight); }
    int canvasHeight() const { return m_canvasHeight; }
    void SetCanvasHeight(int height) { Resize(m_canvasWidth, height); }

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    bool DrawsLines() const { return paintType == PaintType::DrawLine || paintType == PaintType::DrawColorfulLine; }
    Rect Canvas() const { return {0, 0, static_cast<float>(m_canvasWidth), static_cast<float>(m_canvasHeight)}; }
    /// From the canvas's top left.
    Vec2 ToPixel(Vec2 screenPos, const Camera* camera) const;

    void MakeCanvasMaterial();
    void MakePenMaterial();
    void SetPenBlend();
    void RefreshQuad();
    void Resize(int width, int height);

    void CycleColor();
    void StampStroke(Vec2 from, Vec2 to, bool force);
    void LineStroke(Vec2 from, Vec2 to, bool force);

    std::string m_SortingLayerName = "Default";
    int m_SortingOrder = 0;
    int m_canvasWidth = 512;
    int m_canvasHeight = 512;
    Color m_canvasColor{1, 1, 1, 0};
    TexturePtr m_sourceTex;
    TexturePtr m_maskTex;  ///< Paint shows only where this picture is opaque.
    bool m_isEraser = false;

    std::shared_ptr<RenderTarget> m_rt;
    MaterialPtr m_penMat;
    MaterialPtr m_canvasMat;
    Ref<MeshRenderer> quad_;
    bool m_inited = false;
    bool m_isDrawing = false;
    Vec2 m_prevMousePosition;  ///< The stroke's last canvas pixel.
    Rect m_uv{0, 0, 1, 1};     ///< Where a click counts, in fractions of the canvas from its bottom left.
    size_t m_colorfulIndex = 1;
    float m_colorfulTime = 0;
};

}  // namespace hall
