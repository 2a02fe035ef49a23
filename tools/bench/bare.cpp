// The yardstick: the least that an SDL and OpenGL program can do. It shows one opaque full-screen picture, says when
// its first frame is up, and after that what a frame takes and how much memory it has needed.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <numeric>

#include "measures.h"

namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 1024;
constexpr int kFrames = 1000;

// Needs no vertex buffer: gl_VertexID 0 to 3 gives uv (0,0), (1,0), (0,1) and (1,1), and uv * 2 -
// 1 stretches these to the corners of clip space, so a strip of four covers the window.
constexpr const char* kVertexShader = R"(#version 300 es
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv); })";

// Leaves the program current, and nothing later changes that, so a frame is a single draw call.
void UseProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

void UploadPicture() {
    std::vector<uint32_t> pixels(size_t{kWidth} * kHeight);
    // Counts up from opaque black, with alpha in the top byte on a little-endian machine. The
    // 786432 pixels end at 0xFF0BFFFF, so the count never spills into alpha.
    std::iota(pixels.begin(), pixels.end(), 0xFF000000);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default minifying filter wants mipmaps; with level 0 alone the texture would be
    // incomplete and sample as black.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    }
}

}  // namespace

int main() {
    using namespace hall::bench;

    SDL_Init(SDL_INIT_VIDEO);
    // These attributes count when the window and its context are created, so they are set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::printf("%s\n", SDL_GetError());
        return 1;
    }
    UseProgram();
    UploadPicture();

    const auto draw = [window] {
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(window);
    };
    draw();
    std::puts("First frame shown");
    // Output into a pipe is held back in a buffer, and the bench that waits for this line would
    // see it too late.
    std::fflush(stdout);

    std::vector<double> frames(kFrames);
    for (double& frame : frames) {
        frame = MillisecondsOf([&] {
            draw();
            // Waits for the GPU, so that the sample is more than the time taken to queue the
            // commands.
            glFinish();
        });
    }
    // The bench splits this line at single spaces and reads the second and third words.
    std::printf("measured %f %f\n", Median(frames), PeakMegabytes());
    return glGetError() == GL_NO_ERROR ? 0 : 1;
}
