// A texture to draw into. It starts transparent, and takes the driver's memory only once it is used.
#pragma once

#include <vector>

#include "base/maths/color.h"
#include "graphics/texture.h"

namespace vorn {

// The last two hold values above 1; PackedFloat has no alpha.
enum class RenderFormat { RGBA32, HalfFloat, PackedFloat };

// All that a target is made with. Depth is 0, 16, 24 or 32 bits; 24 and 32 come with a stencil. With more
// than one sample it draws into a multisampled buffer, which is resolved into the texture when it is sampled.
struct RenderTextureDescriptor {
    int width = 1, height = 1;
    int depthBits = 0;
    RenderFormat format = RenderFormat::RGBA32;
    bool sRGB = false;
    int samples = 1;
    // Its depth can be sampled, through DepthTexture. With one sample only.
    bool depthTexture = false;

    bool operator==(const RenderTextureDescriptor&) const = default;
};

struct PixelArea {
    static PixelArea Nearest(const Rect& rect);

    int x, y, width, height;
};

// The depth of a render texture, to be sampled: its first channel is the depth from 0 at the near plane to 1
// at the far, not linear in distance for a perspective camera. It is never filtered.
class DepthTexture final : public Texture {
public:
    DepthTexture(int width, int height, int depthBits);

    static void Describe(Class<DepthTexture, Texture>& type);

private:
    friend class RenderTexture;

    void Upload() override;

    int m_depthBits;
};

class RenderTexture final : public Texture {
public:
    static constexpr int kDepthBits = 24;

    // With any depth bits it has a depth and a stencil buffer.
    RenderTexture(int width, int height, int depthBits = 0, RenderFormat format = RenderFormat::RGBA32);
    explicit RenderTexture(const RenderTextureDescriptor& descriptor);

    // Whether the driver draws into that format. PackedFloat falls back to HalfFloat, then RGBA32.
    static bool SupportsFormat(RenderFormat format);
    static RenderFormat Supported(RenderFormat format);

    // From a pool, with whatever was last drawn into it. One that stays unused for some frames is destroyed.
    static Ref<RenderTexture> Borrow(int width, int height, int depthBits = 0,
                                     RenderFormat format = RenderFormat::RGBA32);
    static Ref<RenderTexture> Borrow(const RenderTextureDescriptor& descriptor);
    // How many are out on loan.
    static int TemporariesInUse();
    // Does nothing for none, and throws for one that is not out on loan.
    static void GiveBack(const Ref<RenderTexture>& texture);

    // What Texture2D::ReadPixels reads, and the last blit's destination. Empty for the screen.
    static Ref<RenderTexture> Active();
    static void SetActive(const Ref<RenderTexture>& texture);
    // The picture on the screen, at the screen's present size.
    static RenderTexture& OfScreen();

    bool HasDepth() const { return m_descriptor.depthBits > 0; }
    RenderFormat Format() const { return m_descriptor.format; }
    const RenderTextureDescriptor& Descriptor() const { return m_descriptor; }
    bool IsTemporary() const { return m_onLoan; }
    // None unless it was made with a depth texture.
    const Ref<DepthTexture>& GetDepthTexture() const { return m_depthTexture; }

    // What it holds need not be kept: the next draw may start from anything.
    void DiscardContents();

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
    void Resolve();

    RenderTextureDescriptor m_descriptor;
    bool m_onLoan = false;
    GlObject m_framebuffer, m_depth;
    // With samples: the buffer it draws into, and the framebuffer of the texture that it resolves into.
    GlObject m_samples, m_resolved;
    Ref<DepthTexture> m_depthTexture;
};

}  // namespace vorn
