/*
 * Builds shader programs from one vertex and one fragment source, with defines in front that
 * switch parts on, and keeps them for the rest of the run. GetProgram looks a variant up by
 * shader, masking and kind of texture coordinates; Link compiles it the first time and gathers its
 * uniform locations. Both need a current context.
 */
#include "engine/render/gl/programs.h"

#include <GLES3/gl3.h>

#include <array>
#include <map>
#include <tuple>

#include "engine/core/log.h"

namespace hall::gl {
namespace {

// The locations have to match the attribute numbers set up in device.cpp. A flat output takes its
// value from one corner, so all three of a triangle must carry the same mapping and tint.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec4 inTint;
uniform vec4 toClip;  // scale, then offset
#ifdef FROM_CORNERS
layout(location = 2) in vec2 inUv;
out vec2 uv;
out vec4 tint;  // the same at every corner: unlike a flat one, it lets a software renderer copy opaque pictures
#else
layout(location = 3) in vec2 inAtOrigin;
layout(location = 4) in vec2 inPerX;
layout(location = 5) in vec2 inPerY;
flat out vec2 atOrigin, perX, perY;
flat out vec4 tint;
#endif

void main() {
    gl_Position = vec4(inPosition * toClip.xy + toClip.zw, 0.0, 1.0);
    tint = inTint;
#ifdef FROM_CORNERS
    uv = inUv;
#else
    atOrigin = inAtOrigin;
    perX = inPerX;
    perY = inPerY;
#endif
})";

// Each shader is the plain one plus what it needs, so that on a software renderer a sprite costs one texture read.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D picture, reveal, stencil, coverage;
uniform vec4 color;
uniform float saturation, cutoff;
uniform vec4 toWorld;  // from a place in the framebuffer: scale, then offset
#ifdef FROM_CORNERS
in vec2 uv;
in vec4 tint;
#else
flat in vec2 atOrigin, perX, perY;
flat in vec4 tint;
#endif
#ifdef MASKED
uniform vec4 toCoverage;
#endif
out vec4 result;

void main() {
    // Where the pixel lies decides what it shows, and not the corners of the piece of a triangle that draws it.
    vec2 place = gl_FragCoord.xy * toWorld.xy + toWorld.zw;
#ifndef FROM_CORNERS
    vec2 uv = atOrigin + perX * place.x + perY * place.y;
#endif
    result = texture(picture, uv) * tint;
#ifdef GRAY
    result.rgb = mix(vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))), result.rgb, saturation);
#endif
#ifdef SCRIBBLE
    result *= texture(reveal, uv).a;
#endif
#ifdef PAINT
    result *= color * texture(stencil, uv).a;
    if (result.a < cutoff) discard;
#endif
#ifdef MASKED
    result *= texelFetch(coverage, ivec2(place * toCoverage.xy + toCoverage.zw), 0).a;
#endif
})";

const char* Defines(Shader shader) {
    switch (shader) {
        case Shader::Gray: return "#define GRAY\n";
        case Shader::Paint: return "#define PAINT\n";
        // Scribble keeps the whole painting part, whose cutoff then sees an alpha already
        // multiplied by the reveal.
        case Shader::Scribble: return "#define PAINT\n#define SCRIBBLE\n";
        case Shader::Sprite: break;
    }
    return "";
}

Program Link(Shader shader, bool masked, bool fromCorners) {
    const GLuint id = glCreateProgram();
    for (const auto& [stage, body] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        // GLSL wants the version before anything else, so it precedes the defines and isn't part
        // of the bodies.
        const std::array source{"#version 300 es\n", Defines(shader), masked ? "#define MASKED\n" : "",
                                fromCorners ? "#define FROM_CORNERS\n" : "", body};
        const GLuint part = glCreateShader(stage);
        glShaderSource(part, source.size(), source.data(), nullptr);
        glCompileShader(part);
        glAttachShader(id, part);
        glDeleteShader(part);
    }
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    // A program that fails keeps its id, so GetProgram doesn't build it again and the message
    // comes once for each variant.
    if (linked == GL_FALSE) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(id, reason.size(), nullptr, reason.data());
        LogError("A shader does not build: ", reason.data());
    }

    // A uniform that a variant doesn't use gets -1, which glUniform calls ignore, so Use can set
    // toWorld for any program.
    const auto find = [id](const char* name) { return glGetUniformLocation(id, name); };
    // glUniform1i acts on the program in use. The units stay with the program, so setting them
    // once is enough.
    glUseProgram(id);
    int unit = kPictureUnit;
    for (const char* sampler : {"picture", "reveal", "stencil", "coverage"}) glUniform1i(find(sampler), unit++);
    return {id, find("toClip"), find("toWorld"), find("toCoverage"), find("saturation"), find("color"), find("cutoff")};
}

}  // namespace

const Program& GetProgram(Shader shader, bool masked, bool fromCorners) {
    static std::map<std::tuple<Shader, bool, bool>, Program> programs;
    Program& program = programs[{shader, masked, fromCorners}];
    // A new map entry has id 0, which marks it as not built yet.
    if (program.id == 0) program = Link(shader, masked, fromCorners);
    return program;
}

}  // namespace hall::gl
