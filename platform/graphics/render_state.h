// Blending, depth, culling and the stencil are shader properties like any other, so a pass, a material or a
// single draw can set them. Unless one does, a draw is opaque, tests and writes depth, and culls back faces.
#pragma once

#include "graphics/shader_properties.h"

namespace vorn {

enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};
enum class Compare { Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilOperation { Keep, Zero, Replace, Increment, Decrement, Invert };
enum class CullMode { Off, Front, Back };

struct RenderState {
    static inline const PropertyId kSourceBlend{"_SrcBlend"};
    static inline const PropertyId kDestinationBlend{"_DstBlend"};
    static inline const PropertyId kDepthWrite{"_ZWrite"};
    static inline const PropertyId kDepthTest{"_ZTest"};
    static inline const PropertyId kCull{"_Cull"};
    // Red 1, green 2, blue 4 and alpha 8.
    static inline const PropertyId kColorMask{"_ColorMask"};
    // The reference value, its comparison with the buffer, and what a pixel that passes does to the buffer.
    static inline const PropertyId kStencil{"_Stencil"};
    static inline const PropertyId kStencilCompare{"_StencilComp"};
    static inline const PropertyId kStencilOperation{"_StencilOp"};
    static inline const PropertyId kStencilReadMask{"_StencilReadMask"};
    static inline const PropertyId kStencilWriteMask{"_StencilWriteMask"};
};

}  // namespace vorn
