#include "graphics/texture.h"

#include <GLES3/gl3.h>

#include "base/types/class.h"

namespace vorn {

void Texture::SetFilter(FilterMode filter) {
    m_filter = filter;
    m_samplingApplied = false;
}

void Texture::SetWrap(WrapMode wrap) {
    m_wrap = wrap;
    m_samplingApplied = false;
}

void Texture::Bind() {
    if (!m_texture) m_texture = GlObject(GlObject::Sort::Texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    if (!m_uploaded) Upload();
    if (!m_uploaded || !m_samplingApplied) ApplySampling();
    m_uploaded = m_samplingApplied = true;
}

void Texture::SetSize(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        throw Error("a texture cannot be {} x {}: a side is 1 to {} pixels", width, height, kLargestSide);
    }
    m_width = width;
    m_height = height;
    Invalidate();
}

void Texture::ApplySampling() const {
    const bool smooth = m_filter != FilterMode::Point;
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    const GLint mipmapped = smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, HasMipmaps() ? mipmapped : filter);

    const GLint wrap = m_wrap == WrapMode::Repeat   ? GL_REPEAT
                       : m_wrap == WrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                    : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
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
