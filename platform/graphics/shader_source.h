// The text of a shader, taken apart. It is GLSL with directives of our own, each on its own line:
//
//   #shader Unlit/Tinted          its name
//   #queue 3000                   materials draw in the order of their queues; above 2500 is transparent
//   #keywords GREY SOFT           each is a macro that is defined while the keyword is on
//   #default _Color 1 1 1 1       up to four numbers, or a word of render_state.h, or "white" or "black"
//   #pass Name                    starts a pass; the code before the first is part of all
//   #fixed _SrcBlend SrcAlpha     a value that nothing overrides in this pass, or before the first in all
//   #vertex, #fragment            what follows is for that stage only
#pragma once

#include "graphics/shader_properties.h"

namespace vorn {

struct ShaderSource {
    static constexpr int kOpaqueQueue = 2000, kLastOpaqueQueue = 2500, kTransparentQueue = 3000;

    struct Pass {
        std::string name;
        ShaderProperties fixed;
        std::string vertex, fragment;
    };

    // Throws an error that names the line.
    static ShaderSource Parse(std::string_view text);

    std::string name;
    int queue = kOpaqueQueue;
    std::vector<PropertyId> keywords;
    ShaderProperties defaults;
    std::vector<Pass> passes;
};

}  // namespace vorn
