// The text of a shader, taken apart. It is GLSL with directives of our own, each on its own line:
//
//   #shader Unlit/Tinted          its name
//   #queue 3000                   materials draw in the order of their queues; above 2500 is transparent
//   #keywords GREY SOFT           each is a macro that is defined while the keyword is on
//   #default _Color 1 1 1 1       up to four numbers, or a word of render_state.h, or "white" or "black"
//   #pass Name                    starts a pass; the code before the first is part of all
//   #fixed _SrcBlend SrcAlpha     a value that nothing overrides in this pass, or before the first in all
//   #tag RenderType Opaque        a name, and maybe a value: the pass's, or before the first the shader's
//   #vertex, #fragment            what follows is for that stage only
#pragma once

#include "graphics/shader_properties.h"

namespace vorn {

struct ShaderSource {
    static constexpr int kOpaqueQueue = 2000, kLastOpaqueQueue = 2500, kTransparentQueue = 3000;

    using Tags = std::vector<std::pair<std::string, std::string>>;

    struct Pass {
        std::string name;
        ShaderProperties fixed;
        std::string vertex, fragment;
        Tags tags;
    };

    // Throws an error that names the line.
    static ShaderSource Parse(std::string_view text);

    // The shader's tag, or none when it lacks it. An empty text when it has no value.
    std::optional<std::string> Tag(std::string_view tag) const;
    // The first pass with that tag, or that name, or -1.
    int TaggedPass(std::string_view tag) const;
    // Whether a draw of every pass draws this one. A pass named or tagged "DepthOnly" is for the depth
    // prepass alone, unless every pass of the shader is.
    bool DrawsInColour(int pass) const;

    std::string name;
    int queue = kOpaqueQueue;
    std::vector<PropertyId> keywords;
    ShaderProperties defaults;
    std::vector<Pass> passes;
    Tags tags;
};

}  // namespace vorn
