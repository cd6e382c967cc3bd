/*
 * Makes textures that can be drawn into, lends temporary ones from a pool, and reads them back.
 * Constructing one only records a descriptor; the first Upload allocates the storage and
 * framebuffers, and later ones resolve the samples into the texture. Drawing goes through
 * BindAsTarget, which marks a multisampled texture as out of date so that its next use resolves it
 * again. The pool, the active target, the screen's target and the loan count are shared in one
 * global Targets. Borrow and GiveBack move textures out of and into the pool, and a frame loop
 * hook ages what stays there.
 */
#include "graphics/render_texture.h"

#include <GLES3/gl3.h>

#include "base/game_time.h"
#include "base/immortal.h"
#include "base/types/class.h"
#include "host/screen.h"
#include "host/surface.h"
#include "scene/frame_loop.h"

namespace vorn {
namespace {

constexpr int kFramesInPool = 15;
// A bound of 1048576 either way, so that the difference of two clamped edges, at most 2097152,
// fits an int.
constexpr int kFarthestPixel = 1 << 20;

// A texture waiting in the pool, with the frame in which it was given back.
struct Spare {
    Ref<RenderTexture> texture;
    int since;
};

// An empty active target means the screen. The loan count rises in Borrow and falls in GiveBack.
struct Targets {
    std::vector<Spare> pool;
    Ref<RenderTexture> active, screen;
    int onLoan = 0;
};

// Relies on a Ref testing false once its texture is destroyed: the final test then drops the entry
// in the same pass, along with any whose texture was destroyed elsewhere. One given back in frame
// 100 is still kept in frame 115 and goes in frame 116.
void AgePool() {
    std::erase_if(Global<Targets>().pool, [](const Spare& spare) {
        if (spare.texture && Time::FrameCount() - spare.since > kFramesInPool) {
            spare.texture->DestroyNow();
        }
        return !spare.texture;
    });
}

// Only RGBA32 heeds the sRGB flag; the two float formats ignore it.
GLenum StorageOf(const RenderTextureDescriptor& descriptor) {
    switch (descriptor.format) {
        case RenderFormat::HalfFloat: return GL_RGBA16F;
        case RenderFormat::PackedFloat: return GL_R11F_G11F_B10F;
        default: return descriptor.sRGB ? GL_SRGB8_ALPHA8 : GL_RGBA8;
    }
}

// The depth buffer's storage and where it attaches.
std::pair<GLenum, GLenum> DepthStorageOf(int depthBits) {
    // 16 bits come without a stencil, so they attach as depth alone. The other two storages are
    // packed with a stencil and must attach to the combined point.
    if (depthBits <= 16) return {GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT};
    if (depthBits <= 24) return {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT};
    return {GL_DEPTH32F_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT};
}

// The driver's limit wins over the request: 8 samples where it allows 4 become 4.
int SamplesWithin(int samples) {
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return Clamp(samples, 1, std::max(most, 1));
}

// What a target is made as: at least one sample, and a depth texture only where it can be.
RenderTextureDescriptor Normalized(RenderTextureDescriptor descriptor) {
    // Borrow compares descriptors field by field, so requests that mean the same must look the
    // same: 0 samples and 1 sample end up equal.
    descriptor.samples = std::max(descriptor.samples, 1);
    descriptor.depthTexture = descriptor.depthTexture && descriptor.depthBits > 0 && descriptor.samples == 1;
    return descriptor;
}

bool DriverHasExtension(std::string_view name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index) {
        if (name == reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, index))) return true;
    }
    return false;
}

// Zero or less means no depth, and anything from 1 to 15 is raised to 16.
RenderTextureDescriptor DescriptorOf(int width, int height, int depthBits, RenderFormat format) {
    return {.width = width,
            .height = height,
            .depthBits = depthBits > 0 ? std::max(depthBits, 16) : 0,
            .format = format};
}

void ClearBound(std::optional<Color> color) {
    // glClear obeys the write masks, so a mask left off by an earlier draw would keep old values
    // in the buffer. The masks stay fully open afterwards.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

// The comma expression hooks AgePool into the frame loop and then yields true, which lets a
// constant's initialisation do the work.
const bool kHooked = (FrameLoop::At(Slot::TexturePool) += &AgePool, true);

}  // namespace

// Rounds the edges and not the size, so that neighbouring areas share an edge with no gap or
// overlap. Edges at 0.4 and 1.6 give x 0 and width 2, and an area that begins at 1.6 begins at
// pixel 2. Inverted edges give a size of 0.
PixelArea PixelArea::Nearest(const Rect& rect) {
    const auto pixel = [](float position) {
        return Clamp(RoundToInt(position), -kFarthestPixel, kFarthestPixel);
    };
    const int x = pixel(rect.x), y = pixel(rect.y);
    return {x, y, std::max(pixel(rect.XMax()) - x, 0), std::max(pixel(rect.YMax()) - y, 0)};
}

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderFormat format)
    : RenderTexture(DescriptorOf(width, height, depthBits, format)) {}

DepthTexture::DepthTexture(int width, int height, int depthBits)
    : Texture(width, height), m_depthBits(depthBits) {
    SetName("Depth");
    // OpenGL ES does not allow linear filtering of a depth texture that is sampled without
    // comparison.
    SetFilter(FilterMode::Point);
}

// Only reserves memory for the texture now bound; draws into the owning RenderTexture fill it. The
// storage comes from the same function as the attachment point used there, so the two agree.
void DepthTexture::Upload() {
    glTexStorage2D(GL_TEXTURE_2D, 1, DepthStorageOf(m_depthBits).first, Width(), Height());
}

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor)
    : Texture(descriptor.width, descriptor.height), m_descriptor(Normalized(descriptor)) {
    // Looks at the normalised descriptor, not the argument: a request for a depth texture with 4
    // samples gets none.
    if (m_descriptor.depthTexture)
        m_depthTexture = New<DepthTexture>(Width(), Height(), m_descriptor.depthBits);
}

bool RenderTexture::SupportsFormat(RenderFormat format) {
    if (format == RenderFormat::RGBA32) return true;
    // Without a surface there is no driver to ask yet.
    if (!Surface::IsOpen()) return false;
    // Asked once and remembered, so the check for an open surface has to come first; an answer
    // taken without a driver would stick.
    static const bool floats = DriverHasExtension("GL_EXT_color_buffer_float");
    return floats;
}

RenderFormat RenderTexture::Supported(RenderFormat format) {
    for (const RenderFormat choice : {format, RenderFormat::HalfFloat}) {
        if (SupportsFormat(choice)) return choice;
    }
    return RenderFormat::RGBA32;
}

Ref<RenderTexture> RenderTexture::Borrow(int width, int height, int depthBits, RenderFormat format) {
    return Borrow(DescriptorOf(width, height, depthBits, format));
}

// Only an exact match of the normalised descriptor is reused; otherwise a new texture is made. It
// leaves the pool while on loan, so nobody else can be handed it and AgePool cannot destroy it.
Ref<RenderTexture> RenderTexture::Borrow(const RenderTextureDescriptor& wanted) {
    const RenderTextureDescriptor descriptor = Normalized(wanted);
    std::vector<Spare>& pool = Global<Targets>().pool;
    const auto fitting = std::ranges::find_if(
        pool, [&](const Spare& spare) { return spare.texture && spare.texture->m_descriptor == descriptor; });
    const Ref<RenderTexture> texture =
        fitting != pool.end() ? fitting->texture : New<RenderTexture>(descriptor);
    if (fitting != pool.end()) pool.erase(fitting);
    // The last borrower may have changed the name, filter or wrap, so they are set again on each
    // loan.
    texture->SetName("Temporary");
    texture->SetFilter(FilterMode::Bilinear);
    texture->SetWrap(WrapMode::Clamp);
    texture->m_onLoan = true;
    ++Global<Targets>().onLoan;
    return texture;
}

void RenderTexture::GiveBack(const Ref<RenderTexture>& texture) {
    if (!texture) return;
    // Clearing the flag as it is tested makes a second return throw. Otherwise the texture would
    // be in the pool twice and could be lent to two borrowers at once.
    if (!std::exchange(texture->m_onLoan, false)) throw Error("the render texture is not a temporary in use");
    --Global<Targets>().onLoan;
    // The texture may soon be lent to someone else, so it must not stay the active target.
    if (Active() == texture) SetActive(nullptr);
    Global<Targets>().pool.push_back({texture, Time::FrameCount()});
}

int RenderTexture::TemporariesInUse() {
    return Global<Targets>().onLoan;
}

Ref<RenderTexture> RenderTexture::Active() {
    return Global<Targets>().active;
}

void RenderTexture::SetActive(const Ref<RenderTexture>& texture) {
    Global<Targets>().active = texture;
}

RenderTexture& RenderTexture::OfScreen() {
    Ref<RenderTexture>& screen = Global<Targets>().screen;
    // Destroying it empties the Ref, so the next test makes one of the new size. A reference
    // returned earlier does not survive a change of the screen's size.
    if (screen && screen->Size() != Screen::Size()) screen->DestroyNow();
    if (!screen) {
        screen = New<RenderTexture>(Screen::Width(), Screen::Height(), kDepthBits);
        screen->SetName("Screen");
    }
    return *screen;
}

void RenderTexture::BindAsTarget() {
    // Upload creates the framebuffer, and Bind is relied on to run it.
    if (!m_framebuffer) Bind();
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    // What is drawn now reaches the texture when it is next sampled.
    if (m_samples) Invalidate();
}

void RenderTexture::DiscardContents() {
    if (!m_framebuffer) return;
    GLint current = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &current);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    // Colour comes first, so that a count of 1 leaves out depth and stencil.
    const GLenum attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT};
    glInvalidateFramebuffer(GL_FRAMEBUFFER, HasDepth() ? 3 : 1, attachments);
    glBindFramebuffer(GL_FRAMEBUFFER, current);
}

std::vector<Color32> RenderTexture::Read(PixelArea area) {
    const auto [x, y, width, height] = area;
    // Subtracting from the size avoids the overflow that x + width could have. In a target 64
    // wide, x 10 leaves room for 54.
    if (std::min({x, y, width, height}) < 0 || width > Width() - x || height > Height() - y) {
        throw Error("cannot read {} x {} at ({}, {}) from a target of {} x {}", width, height, x, y, Width(),
                    Height());
    }
    BindAsTarget();
    // glReadPixels cannot read a multisampled framebuffer. BindAsTarget has just marked the
    // texture as out of date, so Bind resolves the samples and the pixels are read from the
    // resolved copy. Either way, the framebuffer that was read stays bound for the caller.
    if (m_samples) {
        Bind();
        glBindFramebuffer(GL_FRAMEBUFFER, m_resolved);
    }
    std::vector<Color32> pixels(width * height);
    // OpenGL ES reads float storage as floats and not as bytes, so those formats take a detour
    // through Color.
    if (StorageOf(m_descriptor) == GL_RGBA8 || StorageOf(m_descriptor) == GL_SRGB8_ALPHA8) {
        glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    } else {
        std::vector<Color> colors(pixels.size());
        glReadPixels(x, y, width, height, GL_RGBA, GL_FLOAT, colors.data());
        std::ranges::transform(colors, pixels.begin(), &Color32::From);
    }
    return pixels;
}

// Multisampled colour counts each sample plus the resolved texture. At 100 x 100 in RGBA32 with 24
// depth bits and 4 samples, colour takes 4 x 5 = 20 bytes a pixel and depth 4 x 4 = 16, which
// makes 360000. It uses the samples asked for, before the driver's limit.
std::int64_t RenderTexture::MemorySize() const {
    const std::size_t colour = m_descriptor.format == RenderFormat::HalfFloat ? 8 : 4;
    const std::size_t depth = m_descriptor.depthBits == 16  ? 2
                              : m_descriptor.depthBits > 24 ? 8
                              : HasDepth()                  ? 4
                                                            : 0;
    const std::size_t samples = m_descriptor.samples;
    return (colour * (samples > 1 ? samples + 1 : 1) + depth * samples) * Width() * Height();
}

void RenderTexture::Upload() {
    // Once the framebuffer exists the storage is fixed, so a later call only has to bring the
    // texture up to date with its samples.
    if (m_framebuffer) return Resolve();
    // It may first be needed as a source, in the middle of a draw into another.
    GLint current = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &current);

    const GLenum storage = StorageOf(m_descriptor);
    const int samples = m_descriptor.samples > 1 ? SamplesWithin(m_descriptor.samples) : 1;
    glTexStorage2D(GL_TEXTURE_2D, 1, storage, Width(), Height());
    // With samples there are two framebuffers: m_resolved wraps the texture, and the main one
    // draws into a renderbuffer. Both have the same storage format, which a multisample blit
    // requires.
    if (samples > 1) {
        m_resolved = GlObject(GlObject::Sort::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_resolved);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Handle(), 0);
    }
    GlObject framebuffer(GlObject::Sort::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (samples > 1) {
        m_samples = GlObject(GlObject::Sort::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_samples);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, Width(), Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_samples);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Handle(), 0);
    }
    if (m_depthTexture) {
        // Binding the depth texture gives it its storage but takes over the texture binding, so
        // this texture is bound again before its attachments are finished.
        m_depthTexture->Bind();
        glBindTexture(GL_TEXTURE_2D, Handle());
        glFramebufferTexture2D(GL_FRAMEBUFFER, DepthStorageOf(m_descriptor.depthBits).second, GL_TEXTURE_2D,
                               m_depthTexture->Handle(), 0);
    } else if (HasDepth()) {
        const auto [depthStorage, attachment] = DepthStorageOf(m_descriptor.depthBits);
        m_depth = GlObject(GlObject::Sort::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
        // The sample count must match the colour buffer's, or the framebuffer is incomplete; 0
        // makes a plain buffer.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, depthStorage, Width(),
                                         Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, m_depth);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // New storage has undefined contents until it is cleared.
    if (complete) ClearBound(kClear);
    // Restored before the throw, so that a failure leaves the caller's framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, current);
    if (!complete) {
        throw Error("the driver cannot draw into a texture of {} x {} in that format", Width(), Height());
    }
    // Stored last, because a set m_framebuffer tells the other methods that creation has finished.
    // After a failure it stays empty.
    m_framebuffer = std::move(framebuffer);
}

// Copies the colour only; depth is not resolved. Source and destination rectangles are the same
// because a multisample blit cannot scale or shift.
void RenderTexture::Resolve() {
    if (!m_samples) return;
    GLint current = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &current);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_resolved);
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, current);
}

void RenderTexture::Clear(PixelArea area, std::optional<Color> color) {
    BindAsTarget();
    // glClear ignores the viewport, so only the scissor confines it to the area. The scissor test
    // is left off and this target left bound.
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
    ClearBound(color);
    glDisable(GL_SCISSOR_TEST);
}

void RenderTexture::Describe(Class<RenderTexture, Texture>& type) {
    // The cast picks one of the two overloads of Borrow; the one that takes a descriptor is not
    // exposed.
    type.Constructor<int, int, int, RenderFormat>(Names("width", "height", "depthBits", "format"),
                                                  Defaults(0, RenderFormat::RGBA32))
        .Function("Borrow", static_cast<Ref<RenderTexture> (*)(int, int, int, RenderFormat)>(&Borrow),
                  Names("width", "height", "depthBits", "format"), Defaults(0, RenderFormat::RGBA32))
        .Function("GiveBack", &GiveBack, Names("texture"))
        .Variable("active", &Active, &SetActive)
        .Variable("temporariesInUse", &TemporariesInUse)
        .Property("hasDepth", &RenderTexture::HasDepth)
        .Property("format", &RenderTexture::Format)
        .Property("depthTexture", &RenderTexture::GetDepthTexture);
}

void DepthTexture::Describe(Class<DepthTexture, Texture>&) {}

const Described<RenderTexture> kRenderTexture("Engine.RenderTexture");
const Described<DepthTexture> kDepthTexture("Engine.DepthTexture");
const DescribedEnum<RenderFormat> kRenderFormat("Engine.RenderFormat",
                                                {{"RGBA32", RenderFormat::RGBA32},
                                                 {"HalfFloat", RenderFormat::HalfFloat},
                                                 {"PackedFloat", RenderFormat::PackedFloat}});

}  // namespace vorn
