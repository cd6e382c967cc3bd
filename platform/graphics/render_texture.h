// A texture to draw into. It starts transparent, and takes the driver's memory only once it is used.
#pragma once

#include <vector>

#include "base/maths/color.h"
#include "graphics/texture.h"

namespace vorn {

// The last two hold values above 1; PackedFloat has no alpha.
enum class RenderFormat { RGBA32, HalfFloat, PackedFloat };

struct PixelArea {
    static PixelArea Nearest(const Rect& rect);

    int x, y, width, height;
};

class RenderTexture final : public Texture {
public:
    static constexpr int kDepthBits = 24;

    // With any depth bits it has a depth and a stencil buffer.
    RenderTexture(int width, int height, int depthBits = 0, RenderFormat format = RenderFormat::RGBA32);

    // From a pool, with whatever was last drawn into it. One that stays unused for some frames is destroyed.
    static Ref<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                           RenderFormat format = RenderFormat::RGBA32);
    // Does nothing for none, and throws for one that is not out on loan.
    static void ReleaseTemporary(const Ref<RenderTexture>& texture);

    // What Texture2D::ReadPixels reads, and the last blit's destination. Empty for the screen.
    static Ref<RenderTexture> Active();
    static void SetActive(const Ref<RenderTexture>& texture);
    // The picture on the screen, at the screen's present size.
    static RenderTexture& OfScreen();

    bool HasDepth() const { return m_hasDepth; }
    RenderFormat Format() const { return m_format; }

    // For drawing: makes it the framebuffer.
    void BindAsTarget();
    // Depth and stencil, and the colour when one is given.
    void Clear(PixelArea area, std::optional<Color> color);
    // The area, which must lie inside it, row by row from the bottom.
    std::vector<Color32> Read(PixelArea area);

    std::int64_t MemorySize() const override;

    static void Describe(Class<RenderTexture, Texture>& type);

private:
    void Upload() override;

    bool m_hasDepth;
    RenderFormat m_format;
    bool m_onLoan = false;
    GlObject m_framebuffer, m_depth;
};

}  // namespace vorn
