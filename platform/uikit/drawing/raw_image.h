// Shows a part of any texture.
#pragma once

#include "uikit/drawing/graphic.h"

namespace vorn {

// Stretches one quad of texture over the graphic's rectangle, by default the whole texture. The
// texture and the coordinates change separately: SetTexture marks the material dirty, while
// SetUvRect goes through ChangeGeometry.
class RawImage : public Graphic {
public:
    const Ref<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(const Ref<Texture>& texture);
    Rect UvRect() const { return m_uvRect; }
    void SetUvRect(Rect rect) { ChangeGeometry(m_uvRect, rect); }

    Ref<Texture> MainTexture() const override { return m_texture; }
    void SetNativeSize() override;

    static void Describe(Class<RawImage, Graphic>& type);

protected:
    void PopulateMesh(VertexList& mesh) override;

private:
    Ref<Texture> m_texture;
    Rect m_uvRect{0, 0, 1, 1};
};

}  // namespace vorn
