// The one path to the driver. Everything that is seen is a DrawCall in a RenderView.
#pragma once

#include "base/profiler_markers.h"
#include "graphics/material.h"
#include "graphics/mesh.h"
#include "graphics/render_texture.h"
#include "graphics/texture_2d.h"

namespace vorn {

// Where a draw goes, and how the world is seen there.
struct RenderView {
    // The whole target, with (0, 0) at its bottom left and `size` at its top right. Depth has no effect.
    static RenderView Flat(RenderTexture& target, Vector2 size);

    RenderTexture* target;
    Rect viewport;  // in its pixels
    Matrix4x4 worldToView, projection;
};

// It owns nothing, and is good for the frame at most.
struct DrawCall {
    // Every pass that draws colour, which leaves out those for the depth prepass alone.
    static constexpr int kAllPasses = -1;

    Mesh* mesh;
    const Material* material;
    // Draws instead of the material's shader, with the material's values.
    Shader* shader = nullptr;
    Matrix4x4 model;
    IndexRange indices;
    int pass = kAllPasses;
    const ShaderProperties* overrides = nullptr;
    // The lights that it sees, below its material and above the globals.
    const ShaderProperties* lights = nullptr;
    // Times the draw, for a kind of renderer that profilers look at apart.
    const ProfilerMarker* marker = nullptr;
};

class Graphics {
public:
    Graphics() = delete;

    // Throws for a pass that the shader lacks. False when a pass drew nothing, since it does not compile.
    // The shader is the call's, else its material's.
    static bool Draw(const RenderView& view, const DrawCall& call);
    // The viewport's depth and stencil, and its colour when one is given.
    static void Clear(const RenderView& view, std::optional<Color> color);

    // Covers the destination, or the screen, with the source as "_MainTex"; without a material it is a copy.
    // Through a material that does not compile it is a copy where the size stays, and otherwise draws
    // nothing. The destination becomes the active render texture.
    static void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                     const Ref<Material>& material = nullptr, int pass = DrawCall::kAllPasses);
    // Likewise, from the source's area in texture coordinates into the destination's area in pixels.
    static void BlitArea(const Ref<Texture>& source, Rect from, RenderTexture& destination, Rect to,
                         const Ref<Material>& material = nullptr, int pass = DrawCall::kAllPasses);

    // Whether there is a device to draw with: a window's, or one that needs no display.
    static bool HasDevice();

    // What the textures and meshes that are alive take, in bytes, their copies in the driver included.
    static std::int64_t DriverMemory();

    // Passes drawn since the process began.
    static std::int64_t DrawCount();
    // Blits through a material that does not compile since the process began.
    static std::int64_t FailedBlitCount();

    static void Describe(Class<Graphics>& type);
};

}  // namespace vorn
