// Shows a sprite: as it is, in nine slices, in tiles, or partly filled. Without a sprite it is a white one.
#pragma once

#include "uikit/canvas/raycast_filter.h"
#include "uikit/drawing/graphic.h"
#include "uikit/drawing/image_mesh.h"
#include "uikit/layout/layout.h"

namespace vorn {

class Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };

class Image : public Graphic, public LayoutSource, public RaycastFilter {
public:
    const Ref<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(const Ref<Sprite>& sprite);
    // Shown in place of the sprite for as long as it is set.
    void SetOverrideSprite(const Ref<Sprite>& sprite);
    const Ref<Sprite>& ActiveSprite() const { return m_overrideSprite ? m_overrideSprite : m_sprite; }

    ImageType GetImageType() const { return m_imageType; }
    void SetImageType(ImageType type);
    // Of a simple or a filled image.
    bool PreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve) { ChangeGeometry(m_preserveAspect, preserve); }
    // Of a sliced or a tiled one.
    bool FillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool fill) { ChangeGeometry(m_fillCenter, fill); }

    FillMethod GetFillMethod() const { return m_fill.method; }
    void SetFillMethod(FillMethod method) { ChangeGeometry(m_fill.method, method); }
    int FillOrigin() const { return m_fill.origin; }
    void SetFillOrigin(int origin) { ChangeGeometry(m_fill.origin, origin); }
    bool FillClockwise() const { return m_fill.clockwise; }
    void SetFillClockwise(bool clockwise) { ChangeGeometry(m_fill.clockwise, clockwise); }
    float FillAmount() const { return m_fill.amount; }
    void SetFillAmount(float amount) { ChangeGeometry(m_fill.amount, Clamp01(amount)); }

    // Pixels of the sprite to a canvas unit.
    float PixelsPerUnit() const;

    Ref<Texture> MainTexture() const override;
    void SetNativeSize() override;
    LayoutSizes Measure(int axis) override;
    bool AcceptsHit(Vector2 screenPoint, const Ref<Camera>& camera) override;

    static void Describe(Class<Image, Graphic>& type);

    // Pointers miss the pixels of the sprite whose alpha is below this.
    float alphaHitThreshold = 0;

protected:
    void PopulateMesh(VertexList& mesh) override;

    ImageShape Shape() const;
    // Adds the image as it would be in a rectangle of that place and size.
    void AddImage(VertexList& mesh, const Rect& area) const;

private:
    Ref<Sprite> m_sprite;
    Ref<Sprite> m_overrideSprite;
    ImageType m_imageType = ImageType::Simple;
    bool m_preserveAspect = false;
    bool m_fillCenter = true;
    ImageFill m_fill;
};

}  // namespace vorn
