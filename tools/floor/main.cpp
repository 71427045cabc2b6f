/*
 * Draws one textured rectangle over the whole window at the game's pace, and prints what that
 * costs in processor time and late frames. All state of the graphics library is set up once before
 * the loop: the program, the picture and blending. A pass of the loop then waits for its time,
 * draws, swaps and tells the meter. The meter starts twice, the second time after a warm-up, and
 * the figures are of that second stretch.
 */
#include <GLES3/gl3.h>
#include <SDL_events.h>
#include <SDL_video.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include "bench/frame_meter.h"
#include "engine/graphics/display.h"
#include "engine/loop/options.h"
#include "engine/loop/pacer.h"

using namespace nursery;

namespace {

constexpr const char* usage = R"(Usage: floor [--size WxH] [--seconds N]

Draws one window-filling picture 60 times a second, as the least that any game in such a window costs, and then
prints "cores C shown F late L": processor cores in use, frames shown a second, and the share of frames that came late.
)";

// Makes the corners from the vertex number alone, so no buffer is needed: 0 to 3 give uv (0,0),
// (1,0), (0,1) and (1,1), which the strip turns into two triangles from -1 to 1.
constexpr const char* vertexSource = R"(#version 300 es
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
})";

// `picture` is never assigned, so it keeps its default of texture unit 0, the unit in which
// makePicture leaves its texture bound.
constexpr const char* fragmentSource = R"(#version 300 es
precision highp float;
in vec2 uv;
uniform sampler2D picture;
out vec4 color;
void main() {
    color = texture(picture, uv);
})";

GLuint compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

/// A picture of the window's size with something in every pixel, so that no part of it is cheaper than another.
void makePicture(Vec2 size) {
    const int width = int(size.x), height = int(size.y);
    // Four bytes a pixel: 1280 by 720 takes 3,686,400 bytes.
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
    // Runs 0, 7, 14 up to 245, then wraps to 1, and repeats after 251 bytes. As 251 is no multiple
    // of 4, the pattern does not line up with the pixels.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = std::uint8_t(i * 7 % 251);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter wants mipmaps. With the single level given here the texture would be
    // incomplete, and would read as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

} // namespace

int main(int argc, char** argv) try {
    EngineOptions options;
    double seconds = 5;
    bool help = false;
    CommandLine commandLine(options);
    commandLine.option("--seconds", [&](const std::string& text) { seconds = std::stod(text); });
    commandLine.flag("--help", help);
    commandLine.parse({argv + 1, argv + argc});
    if (help) {
        fmt::print("{}", usage);
        return 0;
    }

    // The driver's own count of threads, which the display would otherwise limit as it does for the game: the floor
    // stays what a program that chooses none costs, the yardstick that the game has always been measured by.
    setenv("LP_NUM_THREADS", std::to_string(std::max(std::thread::hardware_concurrency(), 1u)).c_str(), 0);
    // Creates the context that the calls below need. The 0 above leaves a thread count alone that
    // the environment already gives.
    Display display("Floor", options.size, Display::Mode::Window);
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, vertexSource));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, fragmentSource));
    glLinkProgram(program);
    glUseProgram(program);
    makePicture(display.pixelSize());
    // The picture's alpha varies from pixel to pixel, and blending would mix in what lies beneath.
    glDisable(GL_BLEND);

    bench::FrameMeter meter;
    meter.start();
    Pacer pacer(Pacer::Clock::now());
    for (bool started = false;;) {
        std::this_thread::sleep_until(pacer.due());
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        const int steps = pacer.takeSteps(Pacer::Clock::now());
        // Asked again in each pass, so the picture still fills the window after a change of size.
        const Vec2 size = display.pixelSize();
        glViewport(0, 0, GLsizei(size.x), GLsizei(size.y));
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glFlush();
        SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
        // A pass shows one frame. Steps that were due beyond it are passed on as a number: with 3
        // due, that is 2.
        meter.frame(true, steps - 1);
        // The first second is the driver's warming up.
        if (!started && meter.elapsed() > 1) {
            started = true;
            meter.start();
        }
        // `seconds` counts from the restart, so the default of 5 runs for about 6 in all.
        if (started && meter.elapsed() >= seconds) break;
    }
    meter.print();
} catch (const std::exception& error) {
    fmt::print(stderr, "floor: {}\n", error.what());
    return 2;
}
