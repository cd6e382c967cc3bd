/*
 * Builds a GL program from the two stages of one pass and lists the uniforms it uses. Each stage
 * is compiled behind a shared preamble, then both are attached and linked. A failure at any step
 * throws with the driver's log. A GL context must be current throughout.
 */
#include "graphics/shader_program.h"

#include <GLES3/gl3.h>

#include "base/error.h"
#include "base/text.h"

namespace vorn {
namespace {

// The text starts right after the bracket because #version has to come first. GLSL ES gives floats
// in a fragment stage no default precision, so it is set here.
constexpr std::string_view kCommon = R"(#version 300 es
precision highp float;
precision highp int;
uniform mat4 _Model, _View, _Projection, _ModelViewProjection;
uniform vec2 _TargetSize;
uniform float _Time;
)";

// In the order of the members of Vertex.
constexpr std::string_view kVertexStage = R"(#define VARYING out
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_tangent;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec2 a_uv0;
layout(location = 5) in vec2 a_uv1;
layout(location = 6) in vec2 a_uv2;
layout(location = 7) in vec2 a_uv3;
)";

constexpr std::string_view kFragmentStage = R"(#define VARYING in
layout(location = 0) out vec4 o_color;
)";

// Shaders and programs are asked through functions of the same signature, so the caller passes the
// pair that suits the object. A log longer than the buffer is cut short.
void CheckStatus(GLuint object, GLenum status, decltype(glGetShaderiv) query,
                 decltype(glGetShaderInfoLog) readLog) {
    GLint succeeded = GL_FALSE;
    query(object, status, &succeeded);
    if (succeeded) return;
    std::array<char, 2048> log{};
    readLog(object, log.size(), nullptr, log.data());
    throw Error(std::string(Trim(log.data())));
}

GlObject Compile(GlObject::Sort sort, std::string_view stage, std::string_view macros,
                 std::string_view code) {
    GlObject shader(sort);
    const std::string text = fmt::format("{}{}{}#line 1\n{}", kCommon, stage, macros, code);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    CheckStatus(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertex, std::string_view fragment, std::string_view macros)
    : m_program(GlObject::Sort::Program) {
    // The shader object is a temporary. GL keeps an attached shader for as long as the program
    // needs it.
    glAttachShader(m_program, Compile(GlObject::Sort::VertexShader, kVertexStage, macros, vertex));
    glAttachShader(m_program, Compile(GlObject::Sort::FragmentShader, kFragmentStage, macros, fragment));
    glLinkProgram(m_program);
    CheckStatus(m_program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    ListUniforms();
}

void ShaderProgram::Use() const {
    glUseProgram(m_program);
}

// Runs after linking, since only then is it known which uniforms are active. One that the code
// declares but does not use is not listed.
void ShaderProgram::ListUniforms() {
    constexpr std::string_view kTexels = "_TexelSize";
    GLint count = 0;
    glGetProgramiv(m_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 256> characters{};
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(m_program, index, characters.size(), nullptr, &elements, &type, characters.data());

        std::string_view name = characters.data();
        // GL reports an array by its first element: "_Weights[0]" with 4 elements becomes
        // "_Weights" with a count of 4.
        if (name.ends_with("[0]")) name.remove_suffix(3);
        Uniform uniform{name, glGetUniformLocation(m_program, characters.data()), type};
        uniform.count = elements;
        // "_MainTex_TexelSize" less its last 10 characters leaves "_MainTex".
        if (name.ends_with(kTexels)) uniform.texelsOf = name.substr(0, name.size() - kTexels.size());
        if (name.ends_with("_ST")) uniform.fallback = {1, 1, 0, 0};
        m_uniforms.push_back(uniform);
    }
}

}  // namespace vorn
