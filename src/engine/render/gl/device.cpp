/*
 * Turns lists of triangles into OpenGL ES calls and moves pixels between images, textures and the
 * window. Draw makes the textures a list needs, binds the target, clears it if asked, uploads the
 * vertices once and then sets up and draws batch after batch. One framebuffer, one vertex buffer
 * and a fixed set of samplers serve all of this. Bindings and scissor stay as the last call left
 * them, so a function sets what it depends on.
 */
#include "engine/render/gl/device.h"

#include <GLES3/gl3.h>
// The extensions need the types above.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <utility>

#include "engine/render/gl/context.h"
#include "engine/render/gl/programs.h"
#include "engine/render/pixel_grid.h"

namespace hall::gl {
namespace {

bool quickCopies = false;

/// In the order of `TextureWrap`.
constexpr std::array kWraps{GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};

// A sampler bound to a unit overrides the texture's own filter and wrap, so one texture can be
// smooth in one batch and sharp in the next.
GLuint MakeSampler(GLint filter, GLint wrap) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    return sampler;
}

/// The objects that all drawing shares. They end with the context.
struct Shared {
    // The vertex buffer stays bound and its attributes enabled after this, and later uploads rely
    // on it: code that binds another array buffer has to bind this one again.
    Shared() {
        glGenFramebuffers(1, &framebuffer);
        for (size_t i = 0; i < kWraps.size(); ++i) {
            smooth[i] = MakeSampler(GL_LINEAR, kWraps[i]);
            sharp[i] = MakeSampler(GL_NEAREST, kWraps[i]);
        }

        GLuint vertices = 0;
        glGenBuffers(1, &vertices);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        const auto attribute = [](GLuint index, GLint size, GLenum type, size_t offset) {
            // Whatever isn't a float is normalised: a tint byte of 255 reaches the shader as 1.0,
            // one of 51 as 0.2.
            glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
            glEnableVertexAttribArray(index);
        };
        attribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
        attribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
        attribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
        attribute(3, 2, GL_FLOAT, offsetof(Vertex, mapping.atOrigin));
        attribute(4, 2, GL_FLOAT, offsetof(Vertex, mapping.perX));
        attribute(5, 2, GL_FLOAT, offsetof(Vertex, mapping.perY));
        glDisable(GL_DITHER);
    }

    GLuint framebuffer = 0;
    std::array<GLuint, kWraps.size()> smooth{};
    std::array<GLuint, kWraps.size()> sharp{};
};

// Built on the first call, which therefore has to come after Ready has given a context.
const Shared& Objects() {
    static const Shared shared;
    return shared;
}

/// 0 is the window.
void BindTarget(GLuint texture) {
    // Asked for even when the target is the window, so that the shared vertex buffer exists and is
    // bound before Draw uploads its first vertices.
    const GLuint framebuffer = Objects().framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, texture != 0 ? framebuffer : 0);
    if (texture != 0) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

void SetScissor(std::optional<PixelRect> area) {
    if (!area) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    glScissor(area->x, area->y, area->width, area->height);
}

// glClear heeds the scissor, which is how a part is filled. The colour is written multiplied by
// its alpha, as the blending expects.
void Fill(std::optional<PixelRect> area, Color color) {
    SetScissor(area);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void BindTexture(Unit unit, const Texture* texture, bool sharp = false) {
    // No texture means white, which leaves the tint as it is. Its image isn't empty, so
    // CreateTexture binds no target, and making it during a batch doesn't disturb the drawing.
    static const GLuint white = CreateTexture(1, 1, Image(1, 1, {255, 255, 255, 255}));
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->Handle() : white);
    const auto wrap = static_cast<size_t>(texture ? texture->wrap : TextureWrap::Clamp);
    glBindSampler(unit, (sharp ? Objects().sharp : Objects().smooth)[wrap]);
}

// A half transparent red arrives here as (0.5, 0, 0, 0.5), so a source factor of alpha becomes
// one; multiplying again would darken it to 0.25.
void SetBlending(const DrawState& state) {
    if (state.opaque) return glDisable(GL_BLEND);
    const auto factor = [](BlendFactor value) -> GLenum {
        if (value == BlendFactor::SourceAlpha) return GL_SRC_ALPHA;
        if (value == BlendFactor::OneMinusSourceAlpha) return GL_ONE_MINUS_SRC_ALPHA;
        return value == BlendFactor::Zero ? GL_ZERO : GL_ONE;
    };
    // The shaders have already multiplied the colour by its alpha.
    const GLenum source = state.source == BlendFactor::SourceAlpha ? GL_ONE : factor(state.source);
    const GLenum destination = factor(state.destination);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(source, destination, state.writesAlpha ? source : GL_ZERO, destination);
}

/// Takes a rectangle to the one between two corners, as the scale and offset that the shaders expect.
struct Mapping {
    // For a view from x = 10 to 30 and clip space from -1 to 1, the scale is 2 / 20 = 0.1 and the
    // offset -1 - 10 * 0.1 = -2, so 30 lands on 1. Swapped corners give a negative scale, which
    // flips. No side of the rectangle may be zero.
    Mapping(Rect from, Vec2 bottomLeft, Vec2 topRight)
        : scale((topRight - bottomLeft) / from.Size()), offset(bottomLeft - from.Min() * scale) {}
    void Set(int uniform) const { glUniform4f(uniform, scale.x, scale.y, offset.x, offset.y); }

    // Members are initialised in this order, and the offset is worked out from the scale.
    Vec2 scale;
    Vec2 offset;
};

/// The pixels of the target that a batch can touch.
PixelRect ReachOf(const DrawList& list, const DrawList::Batch& batch, const Surface& target) {
    const PixelGrid grid(list.View(), target.Width(), target.Height());
    const Rect bounds = BoundsOf(std::span(list.Vertices()).subspan(batch.first, batch.count));
    // Rounding outward keeps pixels that a triangle covers only partly; the overlap keeps the
    // scissor inside the picture's place in the window.
    const PixelRect ink = Overlap(grid.ToPixels(bounds, Rounding::Outside), grid.Whole());
    const std::optional<Rect>& clip = batch.state.clip;
    return clip ? Overlap(ink, grid.ToPixels(*clip, Rounding::Centres)) : ink;
}

void Use(const DrawState& state, Rect view, const Pass& pass) {
    const bool masked = state.masking != Masking::None;
    // A painting's stencil and reveal are read where its picture is, and need not lie on pixels.
    const bool painting = state.shader == Shader::Paint || state.shader == Shader::Scribble;
    const Program& program = GetProgram(state.shader, masked, quickCopies && state.sharp && !painting);
    glUseProgram(program.id);

    // A texture is drawn upside down, which puts its top row first.
    const bool upsideDown = pass.target.TopRowFirst();
    // In a texture the view's top goes to clip -1, the framebuffer's row 0; in the window it goes
    // to 1.
    Mapping(view, {-1, upsideDown ? 1.0F : -1.0F}, {1, upsideDown ? -1.0F : 1.0F}).Set(program.toClip);
    // The way back, from gl_FragCoord to the world. That counts over the whole framebuffer and not
    // the viewport, so for a picture placed at (100, 50) in the window, x = 100 has to give the
    // view's left edge and y = 50 its bottom.
    const auto [left, bottom, width, height] =
        pass.target.InFramebuffer({0, 0, pass.target.Width(), pass.target.Height()});
    const Rect inFramebuffer{static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(width),
                             static_cast<float>(height)};
    Mapping(inFramebuffer, {view.x, upsideDown ? view.Max().y : view.y},
            {view.Max().x, upsideDown ? view.y : view.Max().y})
        .Set(program.toWorld);
    BindTexture(kPictureUnit, state.picture.texture, state.sharp);
    if (state.shader == Shader::Gray) glUniform1f(program.saturation, state.saturation);
    if (state.shader == Shader::Paint || state.shader == Shader::Scribble) {
        const Color color = state.color;
        glUniform4f(program.color, color.r * color.a, color.g * color.a, color.b * color.a, color.a);
        glUniform1f(program.cutoff, state.cutoff);
        BindTexture(kRevealUnit, state.reveal.texture);
        BindTexture(kStencilUnit, state.stencil.texture);
    }
    if (masked) {
        // The pass has to carry the set that the state names. The view's top maps to 0, as the top
        // row comes first: the topmost pixel centre gives 0.5, which the shader cuts to row 0.
        const Texture* coverage = pass.maskSets[static_cast<size_t>(state.maskSet)];
        Mapping(view, {0, coverage->Size().y}, {coverage->Size().x, 0}).Set(program.toCoverage);
        BindTexture(kCoverageUnit, coverage, true);
    }
    SetBlending(state);
}

/// Clears the pass's areas. Mesa's software renderer clears part of a target by a draw call of its own, so the parts
/// are filled together, by one.
void Clear(Rect view, const Pass& pass) {
    const PixelRect whole{0, 0, pass.target.Width(), pass.target.Height()};
    if (pass.areas.size() == 1 && pass.areas.front() == whole) {
        // A window may have more round the picture.
        return Fill(pass.target.TopRowFirst() ? std::nullopt : std::optional(pass.target.InFramebuffer(whole)),
                    *pass.clear);
    }

    const PixelGrid grid(view, pass.target.Width(), pass.target.Height());
    const Pixel fill = ToPixel(*pass.clear);
    std::vector<Vertex> corners;
    for (const PixelRect& area : pass.areas) {
        const Rect inWorld = grid.InWorld(area);
        const Vertex bottomLeft{inWorld.Min(), {}, fill};
        const Vertex bottomRight{{inWorld.Max().x, inWorld.y}, {}, fill};
        const Vertex topRight{inWorld.Max(), {}, fill};
        const Vertex topLeft{{inWorld.x, inWorld.Max().y}, {}, fill};
        corners.insert(corners.end(), {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
    }
    // Unblended, so that a transparent fill replaces what was there.
    Use({.opaque = true}, view, pass);
    SetScissor(std::nullopt);
    const auto bytes = std::as_bytes(std::span(corners));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
}

// Needs the list's vertices uploaded and the target bound. A batch that reaches no pixel returns
// before any state is set.
void DrawBatch(const DrawList& list, const DrawList::Batch& batch, const Pass& pass) {
    const PixelRect reach = ReachOf(list, batch, pass.target);
    if (reach.width <= 0 || reach.height <= 0) return;
    Use(batch.state, list.View(), pass);
    SetScissor(pass.target.InFramebuffer(reach));
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
}

bool HasExtension(const char* name) {
    return std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), name) != nullptr;
}

}  // namespace

unsigned CreateTexture(int width, int height, const Image& pixels, ChannelOrder order) {
    if (width <= 0 || height <= 0 || !Ready()) return 0;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const bool blueFirst = order == ChannelOrder::LikeWindow && HasExtension("GL_EXT_texture_format_BGRA8888");
    const GLenum format = blueFirst ? GL_BGRA_EXT : GL_RGBA;
    // With no smaller copies, the texture is complete only under a filter that asks for none.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Null data leaves the contents undefined, hence the fill below. At four bytes a pixel, rows
    // always meet OpenGL's default alignment of four.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE,
                 pixels.Empty() ? nullptr : pixels.Pixels().data());
    if (pixels.Empty()) {
        BindTarget(texture);
        Fill(std::nullopt, kTransparent);
    }
    return texture;
}

void DeleteTexture(unsigned texture) {
    if (texture != 0) glDeleteTextures(1, &texture);
}

// The texture may not be 0, which BindTarget would take for the window.
Image ReadTexture(unsigned texture, PixelRect area) {
    Image image(area.width, area.height);
    if (image.Empty()) return image;
    BindTarget(texture);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    return image;
}

std::optional<Surface> Surface::Of(const Texture& texture) {
    const unsigned handle = texture.Handle();
    if (handle == 0) return std::nullopt;
    return Surface(handle, {0, 0, texture.Width(), texture.Height()});
}

Image Surface::Read(PixelRect area) const {
    if (TopRowFirst()) return ReadTexture(texture_, area);
    Image upsideDown(area.width, area.height);
    if (upsideDown.Empty()) return upsideDown;
    const auto [x, y, width, height] = InFramebuffer(area);
    BindTarget(0);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.Pixels().data());
    // OpenGL gives the window's bottom row first, so the rows are turned over: of three, row 0
    // goes to row 2 and row 1 stays.
    Image image(width, height);
    for (int row = 0; row < height; ++row) {
        std::ranges::copy(upsideDown.Pixels().subspan(static_cast<size_t>(row) * width, width),
                          image.Pixels().begin() + static_cast<ptrdiff_t>(height - 1 - row) * width);
    }
    return image;
}

void Surface::Bind() const {
    BindTarget(texture_);
    glViewport(place_.x, place_.y, place_.width, place_.height);
}

PixelRect Surface::InFramebuffer(PixelRect area) const {
    // In a window place 600 high that starts at y = 50, an area at y = 10 with height 20 gets 600
    // - 10 - 20 = 570, and so 620.
    const int y = TopRowFirst() ? area.y : place_.height - area.y - area.height;
    return {place_.x + area.x, place_.y + y, area.width, area.height};
}

void Draw(const DrawList& list, const Pass& pass) {
    if (!Ready()) return;
    // Making a texture may bind another target, so all are made before ours is bound.
    std::vector<const Texture*> textures;
    for (const auto& [state, first, count] : list.Batches()) {
        for (const TextureUse& use : {state.picture, state.reveal, state.stencil}) {
            if (use.texture) textures.push_back(use.texture);
        }
    }
    Texture::UnpackTogether(textures);
    for (const Texture* texture : textures) texture->Handle();
    pass.target.Bind();
    // Comes before the upload, since Clear may put its own corners in the vertex buffer, and
    // before the return, so that an empty list still clears.
    if (pass.clear && !list.CoversView()) Clear(list.View(), pass);
    if (list.Batches().empty()) return;

    const auto vertices = std::as_bytes(std::span(list.Vertices()));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), GL_STREAM_DRAW);
    for (const auto& batch : list.Batches()) DrawBatch(list, batch, pass);
}

void StartQuickCopies() { quickCopies = true; }

void ShowInWindow(const Texture& picture, int left, int bottom) {
    if (picture.Handle() == 0) return;
    BindTarget(picture.Handle());
    // BindTarget took the picture for both reading and drawing; moving only the drawing side to
    // the window leaves it as the source.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    SetScissor(std::nullopt);
    const int width = picture.Width();
    const int height = picture.Height();
    // The window's y runs downwards here to turn the picture over: with height 100 and bottom 20,
    // row 0 lands at the top edge, 120.
    glBlitFramebuffer(0, 0, width, height, left, bottom + height, left + width, bottom, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void StretchInWindow(const Texture& picture, PixelRect area, bool mirrored) {
    if (area.width <= 0 || area.height <= 0 || picture.Handle() == 0) return;
    BindTarget(picture.Handle());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    SetScissor(std::nullopt);
    const auto [x, y, width, height] = area;
    const int near = mirrored ? x + width : x;
    const int far = mirrored ? x : x + width;
    glBlitFramebuffer(0, 0, picture.Width(), picture.Height(), near, y + height, far, y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
}

// The area goes to the scissor unchanged, so it counts from the window's bottom left.
void FillWindow(PixelRect area, Color color) {
    if (area.width <= 0 || area.height <= 0 || !Ready()) return;
    BindTarget(0);
    Fill(area, color);
}

void Finish() {
    // Asks Started and not Ready, which would make a context just to wait for nothing.
    if (Started()) glFinish();
}

}  // namespace hall::gl
