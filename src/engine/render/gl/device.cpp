#include "engine/render/gl/device.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>

#include "engine/render/gl/context.h"
#include "engine/render/gl/programs.h"

namespace hall::gl {
namespace {

/// In the order of `TextureWrap`.
constexpr std::array kWraps{GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};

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
    Shared() {
        glGenFramebuffers(1, &framebuffer);
        for (std::size_t i = 0; i < kWraps.size(); ++i) {
            smooth[i] = MakeSampler(GL_LINEAR, kWraps[i]);
            sharp[i] = MakeSampler(GL_NEAREST, kWraps[i]);
        }

        GLuint vertices = 0;
        glGenBuffers(1, &vertices);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        const auto attribute = [](GLuint index, GLint size, GLenum type, std::size_t offset) {
            glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
            glEnableVertexAttribArray(index);
        };
        attribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
        attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
        attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
        glDisable(GL_DITHER);
    }

    GLuint framebuffer = 0;
    std::array<GLuint, kWraps.size()> smooth{};
    std::array<GLuint, kWraps.size()> sharp{};
};

const Shared& Objects() {
    static const Shared shared;
    return shared;
}

/// 0 is the window.
void BindTarget(GLuint texture) {
    const GLuint framebuffer = Objects().framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, texture != 0 ? framebuffer : 0);
    if (texture != 0) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

void SetScissor(std::optional<PixelRect> area) {
    if (!area) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    glScissor(area->x, area->y, area->width, area->height);
}

void Fill(std::optional<PixelRect> area, Color color) {
    SetScissor(area);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void BindTexture(Unit unit, const Texture* texture, bool sharp = false) {
    static const GLuint white = CreateTexture(1, 1, Image(1, 1, {255, 255, 255, 255}));
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->Handle() : white);
    const auto wrap = static_cast<std::size_t>(texture ? texture->wrap : TextureWrap::Clamp);
    glBindSampler(unit, (sharp ? Objects().sharp : Objects().smooth)[wrap]);
}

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

/// Takes `view` to the rectangle between two corners, as the scale and offset that the shaders expect.
struct Mapping {
    Mapping(Rect view, Vec2 bottomLeft, Vec2 topRight)
        : scale((topRight - bottomLeft) / view.Size()), offset(bottomLeft - view.Min() * scale) {}
    void Set(int uniform) const { glUniform4f(uniform, scale.x, scale.y, offset.x, offset.y); }

    Vec2 scale;
    Vec2 offset;
};

PixelRect ClipPixels(Rect clip, const Mapping& toClip, PixelRect viewport) {
    const auto pixel = [](float place, int size) {
        return static_cast<int>(std::lround((std::clamp(place, -1.0F, 1.0F) + 1) / 2 * static_cast<float>(size)));
    };
    const Vec2 a = clip.Min() * toClip.scale + toClip.offset;
    const Vec2 b = clip.Max() * toClip.scale + toClip.offset;
    const int left = pixel(a.x, viewport.width);
    const int low = pixel(std::min(a.y, b.y), viewport.height);
    return {viewport.x + left, viewport.y + low, pixel(b.x, viewport.width) - left,
            pixel(std::max(a.y, b.y), viewport.height) - low};
}

void DrawBatch(const DrawList::Batch& batch, Rect view, const Pass& pass) {
    const DrawState& state = batch.state;
    const bool masked = state.masking != Masking::None;
    const Program& program = GetProgram(state.shader, masked);
    glUseProgram(program.id);

    // A texture is drawn upside down, which puts its top row first.
    const float up = pass.target ? -1 : 1;
    const Mapping toClip(view, {-1, -up}, {1, up});
    toClip.Set(program.toClip);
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
        const Texture* coverage = pass.maskSets[static_cast<std::size_t>(state.maskSet)];
        Mapping(view, {0, coverage->Size().y}, {coverage->Size().x, 0}).Set(program.toCoverage);
        glUniform1f(program.outside, state.masking == Masking::Outside ? 1 : 0);
        BindTexture(kCoverageUnit, coverage, true);
    }
    SetBlending(state);
    SetScissor(state.clip ? std::optional(ClipPixels(*state.clip, toClip, pass.viewport)) : std::nullopt);
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
}

}  // namespace

unsigned CreateTexture(int width, int height, const Image& pixels) {
    if (width <= 0 || height <= 0 || !Ready()) return 0;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    if (pixels.Empty()) {
        BindTarget(texture);
        Fill(std::nullopt, kTransparent);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels().data());
    }
    return texture;
}

void DeleteTexture(unsigned texture) {
    if (texture != 0) glDeleteTextures(1, &texture);
}

Image ReadTexture(unsigned texture, PixelRect area) {
    Image image(area.width, area.height);
    if (image.Empty()) return image;
    BindTarget(texture);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    return image;
}

void Draw(const DrawList& list, const Pass& pass) {
    if (!Ready() || (pass.target && pass.target->Handle() == 0)) return;
    // Making a texture may bind another target, so all are made before ours is bound.
    for (const auto& [state, first, count] : list.Batches()) {
        for (const TextureUse& use : {state.picture, state.reveal, state.stencil}) {
            if (use.texture) use.texture->Handle();
        }
    }
    BindTarget(pass.target ? pass.target->Handle() : 0);
    glViewport(pass.viewport.x, pass.viewport.y, pass.viewport.width, pass.viewport.height);
    if (pass.clear && !list.CoversView()) Fill(pass.viewport, *pass.clear);
    if (list.Batches().empty()) return;

    const auto vertices = std::as_bytes(std::span(list.Vertices()));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), GL_STREAM_DRAW);
    for (const auto& batch : list.Batches()) DrawBatch(batch, list.View(), pass);
}

void FillWindow(PixelRect area, Color color) {
    if (area.width <= 0 || area.height <= 0 || !Ready()) return;
    BindTarget(0);
    Fill(area, color);
}

void Finish() {
    if (Started()) glFinish();
}

}  // namespace hall::gl
