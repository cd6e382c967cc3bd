/*
 * Draws a texture as a single quad over the pixel-adjusted rectangle and derives its native size
 * from the part shown.
 */
#include "uikit/drawing/raw_image.h"

#include "base/types/class.h"
#include "graphics/texture.h"

namespace vorn {

void RawImage::SetTexture(const Ref<Texture>& texture) {
    if (Assign(m_texture, texture)) SetMaterialDirty();
}

void RawImage::SetNativeSize() {
    // The larger of the size and its negative is the absolute size, so a mirrored width of -0.5 on
    // a 256 pixel texture gives 128.
    if (m_texture) SetOwnSize(m_texture->Size() * Max(m_uvRect.Size(), -m_uvRect.Size()));
}

void RawImage::PopulateMesh(VertexList& mesh) {
    mesh.AddQuad(PixelAdjustedRect(), Color32::From(GetColor()), m_uvRect);
}

void RawImage::Describe(Class<RawImage, Graphic>& type) {
    type.Property("texture", &RawImage::GetTexture, &RawImage::SetTexture, Stored)
        .Property("uvRect", &RawImage::UvRect, &RawImage::SetUvRect, Stored);
}

const Described<RawImage> kRawImage("Engine.UI.RawImage");

}  // namespace vorn
