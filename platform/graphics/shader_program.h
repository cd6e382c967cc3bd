// One pass of a shader, compiled and linked. Its code is given:
//
//   in the vertex stage     a_position, a_normal, a_tangent, a_color and a_uv0 to a_uv3
//   in the fragment stage   o_color
//   in both                 VARYING, which declares what goes from the one to the other
//   as uniforms             _Model, _View, _Projection, _ModelViewProjection, _TargetSize and _Time
#pragma once

#include "graphics/shader_properties.h"

namespace vorn {

class ShaderProgram {
public:
    struct Uniform {
        PropertyId id;
        int location;
        unsigned type;
        // Elements: more than one for an array, which is named without its "[0]".
        int count = 1;
        // For "<texture>_TexelSize", the texture.
        std::optional<PropertyId> texelsOf;
        // While nothing sets it. "<texture>_ST", a scale and an offset, changes nothing then.
        Vector4 fallback;
    };

    // Throws the compiler's message.
    ShaderProgram(std::string_view vertex, std::string_view fragment, std::string_view macros);

    void Use() const;
    const std::vector<Uniform>& Uniforms() const { return m_uniforms; }

private:
    void ListUniforms();

    GlObject m_program;
    std::vector<Uniform> m_uniforms;
};

}  // namespace vorn
