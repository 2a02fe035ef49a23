// The painter's canvas, materials and settings. Its strokes are in painter_strokes.cpp.

#include "kit/painter/render_texture_painter.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace hall {
namespace {

/// Anything fainter is neither shown nor painted, except in lines.
constexpr float kCanvasCutoff = 0.02F;
constexpr float kPenCutoff = 0.01F;

// A rectangle around the object's origin, in world units. The texture's v is 0 along the top edge,
// which matches canvas pixels that count downwards.
Mesh Quad(Vec2 pixels) {
    const Vec2 half = pixels / kPixelsPerUnit / 2;
    return {.vertices = {{half, {1, 0}}, {{half.x, -half.y}, {1, 1}}, {-half, {0, 1}}, {{-half.x, half.y}, {0, 0}}},
            .triangles = {0, 1, 2, 2, 3, 0}};
}

}  // namespace

// Some keys differ from their members, as "m_penColor" does from `penColor`. Templates go by the
// key, so a member can be renamed but its key has to stay.
void RenderTexturePainter::Describe(Schema<RenderTexturePainter>& schema) {
    using P = RenderTexturePainter;
    schema.Field("m_SortingLayerName", &P::m_SortingLayerName).Field("m_SortingOrder", &P::m_SortingOrder);
    schema.Field("useSourceTexSize", &P::useSourceTexSize).Field("m_canvasColor", &P::m_canvasColor);
    schema.Property("m_canvasWidth", &P::canvasWidth, &P::SetCanvasWidth);
    schema.Property("m_canvasHeight", &P::canvasHeight, &P::SetCanvasHeight);
    schema.Field("paintType", &P::paintType).Field("useVectorGraphic", &P::useVectorGraphic);
    schema.Field("penTex", &P::penTex).Field("m_sourceTex", &P::m_sourceTex).Field("m_maskTex", &P::m_maskTex);
    schema.Field("m_paintShader", &P::paintShader).Field("m_scribbleShader", &P::scribbleShader);
    schema.Field("m_penColor", &P::penColor).Field("brushScale", &P::brushScale);
    schema.Field("drawLerpDamp", &P::drawLerpDamp).Field("m_isEraser", &P::m_isEraser);
    schema.Field("paintColorful", &P::paintColorful).Field("colorChangeRate", &P::colorChangeRate);
    schema.Field("isAutoInit", &P::isAutoInit).Field("isAutoDestroy", &P::isAutoDestroy);
    schema.Field("isShowSource", &P::isShowSource);
}

void RenderTexturePainter::Start() {
    // Without this flag somebody else has to call Init, and strokes do nothing until then.
    if (isAutoInit) Init();
}

void RenderTexturePainter::OnDestroyed() {
    if (isAutoDestroy) Dispose();
}

void RenderTexturePainter::Init() {
    // Start and a driver such as ScribblePeopleTest may both call this. The second call must not
    // replace a canvas that already has paint on it.
    if (m_inited) return;
    m_inited = true;
    // There is no render target yet, so this only records the size with which the next line makes
    // one.
    if (useSourceTexSize && m_sourceTex) Resize(m_sourceTex->Width(), m_sourceTex->Height());
    m_rt = std::make_shared<RenderTarget>(m_canvasWidth, m_canvasHeight);
    // The order matters: this material takes the render target made above, and RefreshQuad hands
    // the material to the quad.
    MakeCanvasMaterial();
    quad_ = Self().GetOrAdd<MeshRenderer>();
    RefreshQuad();
    MakePenMaterial();

    if (!isShowSource) {
        ResetCanvas();
    } else if (m_sourceTex) {
        // The canvas starts as a copy of the source, and strokes go on top of it.
        m_rt->CopyFrom(*m_sourceTex);
    }
}

void RenderTexturePainter::Dispose() {
    // With the flag cleared, strokes return before they touch the pointers that are dropped below,
    // and Init can build everything again.
    m_inited = m_isDrawing = false;
    if (quad_) quad_->RemoveNow();
    m_rt = nullptr;
    m_canvasMat = m_penMat = nullptr;
}

void RenderTexturePainter::MakeCanvasMaterial() {
    // This replaces the canvas colour from the template for good, and not just in the material.
    if (DrawsLines()) m_canvasColor = kWhite;
    const bool scribble = paintType == PaintType::Scribble;
    m_canvasMat = std::make_shared<Material>(scribble ? scribbleShader : paintShader);
    m_canvasMat->SetColor("_Color", m_canvasColor);
    m_canvasMat->SetFloat("_Alpha", 1);
    m_canvasMat->SetFloat("_Cutoff", DrawsLines() ? 0 : kCanvasCutoff);
    m_canvasMat->SetBlend(DrawsLines() ? BlendFactor::One : BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha);
    // The material refers to the target itself, so strokes show without another call. Resize keeps
    // the same target object for this reason too.
    m_canvasMat->SetTexture(scribble ? "_RenderTex" : "_MainTex", m_rt);
    m_canvasMat->SetTexture("_SourceTex", m_sourceTex);
    m_canvasMat->SetTexture("_MaskTex", m_maskTex);
}

void RenderTexturePainter::MakePenMaterial() {
    if (m_isEraser) {
        m_canvasColor.a = 1;
    } else if (paintType == PaintType::Scribble) {
        m_canvasColor.a = 0;
    }
    // Lines take their opacity from the pen colour and keep their faintest pixels. An eraser works
    // at full strength in every mode.
    const bool inksLines = DrawsLines() && !m_isEraser;
    m_penMat = std::make_shared<Material>(paintShader);
    m_penMat->SetColor("_Color", penColor);
    m_penMat->SetFloat("_Alpha", inksLines ? penColor.a : 1);
    m_penMat->SetFloat("_Cutoff", inksLines ? 0 : kPenCutoff);
    SetPenBlend();
}

// An eraser adds nothing and scales down what is there: a pen alpha of 0.25 leaves three quarters.
// A scribble adds its share and keeps all that was there, so repeated strokes build up. Other pens
// mix: a quarter new, three quarters old.
void RenderTexturePainter::SetPenBlend() {
    const bool addsUp = paintType == PaintType::Scribble && !m_isEraser;
    m_penMat->SetBlend(m_isEraser ? BlendFactor::Zero : BlendFactor::SourceAlpha,
                       addsUp ? BlendFactor::One : BlendFactor::OneMinusSourceAlpha);
}

void RenderTexturePainter::RefreshQuad() {
    // Before Init there is no quad. The setters then only store their values, and Init applies
    // them.
    if (!quad_) return;
    const auto layer = FindSortingLayer(m_SortingLayerName);
    if (!layer) LogWarning(Self().Path(), ": there is no sorting layer \"", m_SortingLayerName, '"');
    // An unknown layer costs a warning, and the quad is still drawn, in the default layer.
    quad_->sortingLayer = layer.value_or(SortingLayer::Default);
    quad_->order = m_SortingOrder;
    quad_->mesh = Quad(Canvas().Size());
    quad_->material = m_canvasMat;
}

void RenderTexturePainter::ResetCanvas() {
    // An eraser begins with a full cover to rub away, a pen with an empty canvas.
    if (m_rt) m_rt->Clear(m_canvasColor.WithAlpha(m_isEraser ? 1 : 0));
}

void RenderTexturePainter::ClearCanvas() {
    if (m_rt) m_rt->Clear(kTransparent);
}

// Jumps to the end of the work: the eraser's cover is gone, or the whole source picture is there.
// Lines have no such end, so they are left as they are.
void RenderTexturePainter::ShowScribbleComplete() {
    if (!m_rt || DrawsLines()) return;
    if (m_isEraser) {
        ClearCanvas();
    } else if (m_sourceTex) {
        m_rt->CopyFrom(*m_sourceTex);
    }
}

void RenderTexturePainter::SetSortingLayerName(std::string name) {
    m_SortingLayerName = std::move(name);
    RefreshQuad();
}

void RenderTexturePainter::SetSortingOrder(int order) {
    m_SortingOrder = order;
    RefreshQuad();
}

void RenderTexturePainter::SetErase(bool erase) {
    if (erase == m_isEraser) return;
    m_isEraser = erase;
    // Before Init the flag is enough, because MakePenMaterial reads it. Later the pen changes in
    // place and the paint on the canvas stays.
    if (!m_penMat) return;
    m_penMat->SetFloat("_Cutoff", 0);
    if (DrawsLines()) m_penMat->SetFloat("_FactorA", erase ? 0 : 1);
    SetPenBlend();
}

void RenderTexturePainter::SetCanvasColor(Color color) {
    m_canvasColor = color;
    // This changes how the canvas is shown, not what is on it. The target takes the new colour at
    // the next ResetCanvas.
    if (m_canvasMat) m_canvasMat->SetColor("_Color", color);
}

void RenderTexturePainter::SetCanvasAlpha(float alpha) {
    m_canvasColor.a = alpha;
    // Opacity has its own shader value, so fading the canvas leaves the painted pixels alone.
    if (m_canvasMat) m_canvasMat->SetFloat("_Alpha", alpha);
}

// The canvas keeps its paint. Only Init and ShowScribbleComplete copy the source on to it.
void RenderTexturePainter::SetSourceTexture(TexturePtr texture) {
    m_sourceTex = std::move(texture);
    if (m_canvasMat) m_canvasMat->SetTexture("_SourceTex", m_sourceTex);
}

void RenderTexturePainter::SetMaskTexture(TexturePtr texture) {
    m_maskTex = std::move(texture);
    if (m_canvasMat) m_canvasMat->SetTexture("_MaskTex", m_maskTex);
}

void RenderTexturePainter::Resize(int width, int height) {
    // An unchanged size must stop here, since going on would wipe the painting.
    if (width <= 1 || height <= 1 || (width == m_canvasWidth && height == m_canvasHeight)) return;
    m_canvasWidth = width;
    m_canvasHeight = height;
    if (!m_rt) return;
    m_rt->Resize(width, height);
    // A new size loses the strokes: the canvas goes back to its starting state, and the quad is
    // rebuilt to match.
    ResetCanvas();
    RefreshQuad();
}

}  // namespace hall
