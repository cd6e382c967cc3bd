/*
 * Holds the size and sampling settings that textures share, and brings the driver's copy up to
 * date only in Bind. The setters record values and lower a flag, so several changes between two
 * draws cost one update.
 */
#include "graphics/texture.h"

#include <GLES3/gl3.h>

#include "base/types/class.h"

namespace vorn {

void Texture::SetFilters(FilterMode magnified, FilterMode minified) {
    m_magnified = magnified;
    m_minified = minified;
    m_samplingApplied = false;
}

void Texture::SetWraps(WrapMode u, WrapMode v) {
    m_wrapU = u;
    m_wrapV = v;
    m_samplingApplied = false;
}

// The order matters: loading may bring back contents that were released, and Upload and
// ApplySampling act on whatever is bound to GL_TEXTURE_2D, so the object must exist and be bound
// before them.
void Texture::Bind() {
    EnsureLoaded();
    if (!m_texture) m_texture = GlObject(GlObject::Sort::Texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    if (!m_uploaded) Upload();
    // An upload sets the sampling again too, because the texture may have gained or lost its
    // mipmaps, on which the minifying filter depends.
    if (!m_uploaded || !m_samplingApplied) ApplySampling();
    m_uploaded = m_samplingApplied = true;
}

void Texture::SetSize(int width, int height) {
    // Checked before anything is stored, so a refused size leaves the old one in place.
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        throw Error("a texture cannot be {} x {}: a side is 1 to {} pixels", width, height, kLargestSide);
    }
    m_width = width;
    m_height = height;
    Invalidate();
}

// Sampling settings belong to the GL object and go with it, so both flags fall.
void Texture::ReleaseDriverCopy() {
    m_texture = GlObject();
    m_uploaded = m_samplingApplied = false;
}

void Texture::ApplySampling() const {
    const auto filter = [](FilterMode mode) { return mode == FilterMode::Point ? GL_NEAREST : GL_LINEAR; };
    const GLint mipmapped =
        m_minified == FilterMode::Point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter(m_magnified));
    // A mipmapped filter on a texture without its smaller levels makes it incomplete in GL, and it
    // would sample as black. Magnifying has no mipmapped filters, so it takes the plain one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, HasMipmaps() ? mipmapped : filter(m_minified));

    const auto wrap = [](WrapMode mode) {
        return mode == WrapMode::Repeat   ? GL_REPEAT
               : mode == WrapMode::Mirror ? GL_MIRRORED_REPEAT
                                          : GL_CLAMP_TO_EDGE;
    };
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap(m_wrapU));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap(m_wrapV));
}

void Texture::Describe(Class<Texture, Asset>& type) {
    type.Property("width", &Texture::Width)
        .Property("height", &Texture::Height)
        .Property("texelSize", &Texture::TexelSize)
        .Property("filterMode", &Texture::Filter, &Texture::SetFilter, Stored)
        .Property("wrapMode", &Texture::Wrap, &Texture::SetWrap, Stored);
}

const Described<Texture> kTexture("Engine.Texture");
const DescribedEnum<FilterMode> kFilterMode("Engine.FilterMode", {{"Point", FilterMode::Point},
                                                                  {"Bilinear", FilterMode::Bilinear}});
const DescribedEnum<WrapMode> kWrapMode("Engine.WrapMode", {{"Repeat", WrapMode::Repeat},
                                                            {"Clamp", WrapMode::Clamp},
                                                            {"Mirror", WrapMode::Mirror}});

}  // namespace vorn
