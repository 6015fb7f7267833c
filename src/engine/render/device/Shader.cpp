/*
 * Builds the quad-drawing program for one set of features and makes it current with its uniforms.
 * The constructor compiles both stages from the same feature switches, links them and looks up the
 * uniform locations, which `Use` then relies on.
 */
#include "engine/render/device/Shader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Engine {
namespace {

// Locations 0, 1 and 2 must match `Shader::Attribute`. The colour is flat, so it is not
// interpolated across a triangle.
constexpr std::string_view VERTEX_SOURCE = R"(
uniform vec4 toClip;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
flat out vec4 color;

void main() {
    uv = cornerUv;
    color = cornerColor;
    gl_Position = vec4(position * toClip.xy + toClip.zw, 0.0, 1.0);
})";

// Colours are premultiplied, so the fill is scaled by the texel's alpha before mixing: at alpha
// 0.5, a full fill of red 1 gives red 0.5 and leaves alpha alone.
constexpr std::string_view FRAGMENT_SOURCE = R"(
precision highp float;
uniform sampler2D source;
uniform vec4 fill;
in vec2 uv;
flat in vec4 color;
out vec4 result;

void main() {
    result = color;
#if TEXTURED
    result *= texture(source, uv, -0.5);  // The bias keeps the full-size texels down to half size.
#endif
#if FILLED
    result.rgb = mix(result.rgb, fill.rgb * result.a, fill.a);
#endif
#if CUT_OUT
    if (result.a < 0.5) discard;
#endif
})";

void Attach(GLuint program, GLenum stage, std::string_view body, ShaderFeatures features) {
    // `{:d}` prints a bool as 0 or 1, which `#if` can test. `#version` has to come first.
    const std::string source =
        fmt::format("#version 300 es\n#define TEXTURED {:d}\n#define FILLED {:d}\n#define CUT_OUT {:d}\n{}",
                    features.textured, features.filled, features.cutOut, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks it for deletion: it lives on while attached to the program.
    glDeleteShader(shader);
}

}  // namespace

Shader::Shader(ShaderFeatures features) : program(glCreateProgram()) {
    Attach(program, GL_VERTEX_SHADER, VERTEX_SOURCE, features);
    Attach(program, GL_FRAGMENT_SHADER, FRAGMENT_SOURCE, features);
    glLinkProgram(program);

    // Also catches a stage that failed to compile, since the program then cannot link.
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        throw std::runtime_error(fmt::format("the graphics device refuses a shader: {}", reason));
    }
    toClipLocation = glGetUniformLocation(program, "toClip");
    // Without `FILLED` the uniform is unused and its location may be -1, which `glUniform4f`
    // ignores.
    fillLocation = glGetUniformLocation(program, "fill");
}

void Shader::Use(const Affine& toClip, Color fill) const {
    glUseProgram(program);
    // Only scale and offset are passed on. With a scale of 0.01 and an origin of -1, pixel 150
    // lands at 0.5.
    glUniform4f(toClipLocation, toClip.x.x, toClip.y.y, toClip.origin.x, toClip.origin.y);
    glUniform4f(fillLocation, fill.r, fill.g, fill.b, fill.a);
}

}  // namespace Engine
