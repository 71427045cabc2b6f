#include "engine/graphics/shaders.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/graphics/copy_read.h"

namespace nursery {
namespace {

constexpr const char* vertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
layout(location = 3) in int cornerUnit;
across out vec2 uv;
tinted out vec4 tint;
flat out int unit;
void main() {
    gl_Position = vec4(position, 0, 1);
    uv = cornerUv;
    tint = cornerTint;
    unit = cornerUnit;
})";

constexpr const char* fragmentPrecision = R"(
precision highp float;
)";

constexpr const char* fragmentStart = R"(
across in vec2 uv;
tinted in vec4 tint;
flat in int unit;
uniform sampler2D pictures[8];
uniform vec4 part;
uniform vec2 offset;
out vec4 color;
void main() {
    color = vec4(1);
)";

// Here uv spans the sprite, and `part` is the corner and size of the picture in its texture.
constexpr const char* materialBody = R"(
    vec2 at = uv * part.zw;
    vec2 stepX = dFdx(at) * exp2(bias), stepY = dFdy(at) * exp2(bias);
    if (offset != vec2(0)) {
        vec2 edge = 0.5 / vec2(textureSize(pictures[0], 0));
        at = clamp(fract(uv + offset) * part.zw, edge, part.zw - edge);
    }
    color = textureGrad(pictures[0], part.xy + at, stepX, stepY);
)";

// The paint of a mask material, in unit 1, where its mask in unit 2 lets it through.
constexpr const char* paintBody = R"(
    vec4 paint = texture(pictures[1], uv, bias) * texture(pictures[2], uv, bias).a;
    color.rgb *= paint.rgb + 1.0 - paint.a;
)";

/// Mesa's software renderer takes every branch for every pixel, so a chain of `if` would read all units. But it shades
/// one triangle at a time, which makes it safe there, and only there, to index the samplers by a triangle's unit.
bool indexesSamplers() {
    const auto text = [](GLenum name) { return std::string_view(reinterpret_cast<const char*>(glGetString(name))); };
    return text(GL_RENDERER).starts_with("llvmpipe") && text(GL_VERSION).starts_with("OpenGL ES 3.2");
}

std::string fragmentSource(Shaders::Variant variant) {
    std::string source = fmt::format("{}const float bias = {:.2f};\n{}", fragmentPrecision, copyBias, fragmentStart);
    // Where the samplers set the copy, the bias changes nothing but costs the reckoning of one.
    const std::string_view bias = variant.copiesChosen ? "" : ", bias";
    if (variant.material) {
        source += materialBody;
        if (variant.units > 1) source += paintBody;
    } else if (variant.units > 1 && indexesSamplers()) {
        source +=
            fmt::format("vec4 read = texture(pictures[max(unit, 0)], uv{});\nif (unit >= 0) color = read;\n", bias);
    } else {
        for (int unit = 0; unit < variant.units; ++unit)
            source += fmt::format("if (unit == {0}) color = texture(pictures[{0}], uv{1});\n", unit, bias);
    }
    source += "color *= tint;\n";
    if (variant.cutOut) source += "if (color.a < 0.5) discard;\n";
    return source + "}";
}

bool hasExtension(std::string_view name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i)
        if (const auto* extension = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i))))
            if (extension == name) return true;
    return false;
}

/// The version, and how the values from the corners are carried across a triangle. Everything lies flat on the
/// screen, so they need no correction for perspective, which a software renderer otherwise works out for every pixel
/// and every value; where the driver lets a shader say so, it is left out.
std::string header(Shaders::Variant variant) {
    static const bool straight = hasExtension("GL_NV_shader_noperspective_interpolation");
    std::string text = indexesSamplers() ? "#version 320 es\n" : "#version 300 es\n";
    if (straight) text += "#extension GL_NV_shader_noperspective_interpolation : require\n";
    text += fmt::format("#define across {}\n", straight ? "noperspective" : "");
    return text + fmt::format("#define tinted {}\n", variant.tintBlends ? "across" : "flat");
}

void attach(GLuint program, GLenum stage, const std::string& header, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const std::array lines{header.c_str(), source};
    glShaderSource(shader, lines.size(), lines.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint link(Shaders::Variant variant) {
    const GLuint program = glCreateProgram();
    const std::string head = header(variant);
    attach(program, GL_VERTEX_SHADER, head, vertexSource);
    attach(program, GL_FRAGMENT_SHADER, head, fragmentSource(variant).c_str());
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(fmt::format("the graphics driver refuses a shader: {}", reason.data()));
    }
    glUseProgram(program);
    for (int unit = 0; unit < variant.units; ++unit)
        glUniform1i(glGetUniformLocation(program, fmt::format("pictures[{}]", unit).c_str()), unit);
    return program;
}

} // namespace

unsigned Shaders::use(Variant variant) {
    unsigned& program = programs_[variant];
    if (!program) program = link(variant);
    glUseProgram(program);
    return program;
}

} // namespace nursery
