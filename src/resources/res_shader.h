// Loads the shaders that must be ready before they are first drawn, and compiles them.
#pragma once

#include <array>

#include "base/ref.h"
#include "base/text.h"

namespace vorn {

class Shader;

class ResShader {
public:
    static constexpr std::array INIT_SHADERS{"assets/shader/effect/uieffect/uieffectgradientdissolve.shader",
                                             "assets/shader/effect/effectgradientdissolve.shader"};
    static constexpr const char* SHADER_BUNDLE = "assets/shader.ab";

    ResShader() = delete;

    // Throws when a shader is missing, and when it has run before.
    static void Initilzie();

    // By the shader's own name.
    static TextMap<Ref<Shader>>& Shaders();
};

}  // namespace vorn
