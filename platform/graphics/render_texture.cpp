#include "graphics/render_texture.h"

#include <GLES3/gl3.h>

#include "base/game_time.h"
#include "base/immortal.h"
#include "base/types/class.h"
#include "host/screen.h"
#include "scene/frame_loop.h"

namespace vorn {
namespace {

constexpr int kFramesInPool = 15;
constexpr int kFarthestPixel = 1 << 20;

struct Spare {
    Ref<RenderTexture> texture;
    int since;
};

struct Targets {
    std::vector<Spare> pool;
    Ref<RenderTexture> active, screen;
};

void AgePool() {
    std::erase_if(Global<Targets>().pool, [](const Spare& spare) {
        if (spare.texture && Time::FrameCount() - spare.since > kFramesInPool) {
            spare.texture->DestroyImmediate();
        }
        return !spare.texture;
    });
}

GLenum StorageOf(RenderFormat format) {
    switch (format) {
        case RenderFormat::HalfFloat: return GL_RGBA16F;
        case RenderFormat::PackedFloat: return GL_R11F_G11F_B10F;
        default: return GL_RGBA8;
    }
}

void ClearBound(std::optional<Color> color) {
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

const bool kHooked = (FrameLoop::At(Slot::TexturePool) += &AgePool, true);

}  // namespace

PixelArea PixelArea::Nearest(const Rect& rect) {
    const auto pixel = [](float position) {
        return Clamp(RoundToInt(position), -kFarthestPixel, kFarthestPixel);
    };
    const int x = pixel(rect.x), y = pixel(rect.y);
    return {x, y, std::max(pixel(rect.XMax()) - x, 0), std::max(pixel(rect.YMax()) - y, 0)};
}

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderFormat format)
    : Texture(width, height), m_hasDepth(depthBits > 0), m_format(format) {}

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits, RenderFormat format) {
    std::vector<Spare>& pool = Global<Targets>().pool;
    const auto fitting = std::ranges::find_if(pool, [&](const Spare& spare) {
        const RenderTexture* texture = spare.texture.Get();
        return texture && texture->Width() == width && texture->Height() == height &&
               texture->m_hasDepth == (depthBits > 0) && texture->m_format == format;
    });
    const Ref<RenderTexture> texture =
        fitting != pool.end() ? fitting->texture : New<RenderTexture>(width, height, depthBits, format);
    if (fitting != pool.end()) pool.erase(fitting);
    texture->SetName("Temporary");
    texture->SetFilter(FilterMode::Bilinear);
    texture->SetWrap(WrapMode::Clamp);
    texture->m_onLoan = true;
    return texture;
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& texture) {
    if (!texture) return;
    if (!std::exchange(texture->m_onLoan, false)) throw Error("the render texture is not a temporary in use");
    if (Active() == texture) SetActive(nullptr);
    Global<Targets>().pool.push_back({texture, Time::FrameCount()});
}

Ref<RenderTexture> RenderTexture::Active() {
    return Global<Targets>().active;
}

void RenderTexture::SetActive(const Ref<RenderTexture>& texture) {
    Global<Targets>().active = texture;
}

RenderTexture& RenderTexture::OfScreen() {
    Ref<RenderTexture>& screen = Global<Targets>().screen;
    if (screen && screen->Size() != Screen::Size()) screen->DestroyImmediate();
    if (!screen) {
        screen = New<RenderTexture>(Screen::Width(), Screen::Height(), kDepthBits);
        screen->SetName("Screen");
    }
    return *screen;
}

void RenderTexture::BindAsTarget() {
    if (!m_framebuffer) Bind();
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
}

std::vector<Color32> RenderTexture::Read(PixelArea area) {
    const auto [x, y, width, height] = area;
    if (std::min({x, y, width, height}) < 0 || width > Width() - x || height > Height() - y) {
        throw Error("cannot read {} x {} at ({}, {}) from a target of {} x {}", width, height, x, y, Width(),
                    Height());
    }
    BindAsTarget();
    std::vector<Color32> pixels(width * height);
    if (StorageOf(m_format) == GL_RGBA8) {
        glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    } else {
        std::vector<Color> colors(pixels.size());
        glReadPixels(x, y, width, height, GL_RGBA, GL_FLOAT, colors.data());
        std::ranges::transform(colors, pixels.begin(), &Color32::From);
    }
    return pixels;
}

std::int64_t RenderTexture::MemorySize() const {
    const std::size_t bytesPerPixel = (m_format == RenderFormat::HalfFloat ? 8 : 4) + (m_hasDepth ? 4 : 0);
    return bytesPerPixel * Width() * Height();
}

void RenderTexture::Upload() {
    // It may first be needed as a source, in the middle of a draw into another.
    GLint current = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &current);

    GlObject framebuffer(GlObject::Sort::Framebuffer);
    glTexStorage2D(GL_TEXTURE_2D, 1, StorageOf(m_format), Width(), Height());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Handle(), 0);
    if (m_hasDepth) {
        m_depth = GlObject(GlObject::Sort::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, Width(), Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) ClearBound(kClear);
    glBindFramebuffer(GL_FRAMEBUFFER, current);
    if (!complete) {
        throw Error("the driver cannot draw into a texture of {} x {} in that format", Width(), Height());
    }
    m_framebuffer = std::move(framebuffer);
}

void RenderTexture::Clear(PixelArea area, std::optional<Color> color) {
    BindAsTarget();
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
    ClearBound(color);
    glDisable(GL_SCISSOR_TEST);
}

void RenderTexture::Describe(Class<RenderTexture, Texture>& type) {
    type.Constructor<int, int, int, RenderFormat>(Defaults(0, RenderFormat::RGBA32))
        .Function("GetTemporary", &GetTemporary, Defaults(0, RenderFormat::RGBA32))
        .Function("ReleaseTemporary", &ReleaseTemporary)
        .Variable("active", &Active, &SetActive)
        .Property("hasDepth", &RenderTexture::HasDepth)
        .Property("format", &RenderTexture::Format);
}

const Described<RenderTexture> kRenderTexture("Engine.RenderTexture");
const DescribedEnum<RenderFormat> kRenderFormat("Engine.RenderFormat",
                                                {{"RGBA32", RenderFormat::RGBA32},
                                                 {"HalfFloat", RenderFormat::HalfFloat},
                                                 {"PackedFloat", RenderFormat::PackedFloat}});

}  // namespace vorn
