// The names of the studio's canvas shaders, by which scripts and content ask for them.
#pragma once

#include <string_view>

namespace vorn {

struct UIVisualGlobals {
    static constexpr std::string_view canvasShader = "Dastra/UI/Ormel-Front";
    static constexpr std::string_view canvasTextShader = "Dastra/UI/Ormel Font-Front";
};

}  // namespace vorn
