// A rectangle of a texture, with a pivot and the border that slicing keeps whole.
//
// A sprite may name an atlas. When its place is first asked for it moves into that atlas, which is requested
// if it is not loaded; failing that it keeps its own texture. From then on its place never changes.
#pragma once

#include "graphics/texture_2d.h"

namespace vorn {

class Sprite final : public Asset {
public:
    static constexpr float kPixelsPerUnit = 100;

    // The rectangle is in pixels and must lie inside the texture; the pivot is a fraction of it; the border
    // is left, bottom, right and top, in pixels.
    Sprite(Texture2D& texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = kPixelsPerUnit,
           Vector4 border = {});

    // In the texture that it was made from.
    Rect GetRect() const { return m_rect; }
    Vector2 Pivot() const { return m_pivot; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    Vector4 Border() const { return m_border; }
    void SetAtlasTag(std::string tag) { m_atlasTag = std::move(tag); }

    // Its place. The texture is empty once it has been destroyed.
    const Ref<Texture2D>& GetTexture() const { return Placed().texture; }
    Rect TextureRect() const { return Placed().rect; }
    bool IsPacked() const { return Placed().packed; }
    // Left, bottom, right and top texture coordinates: of the whole, and of what lies inside the border.
    Vector4 OuterUv() const { return UvInside({}); }
    Vector4 InnerUv() const { return UvInside(m_border); }

    static void Describe(Class<Sprite, Asset>& type);

private:
    friend class SpriteAtlas;

    struct Place {
        Ref<Texture2D> texture;
        Rect rect;
        bool packed = false;
        Ref<Asset> atlas;  // held so that it is not unloaded and packed a second time
    };

    const Place& Placed() const;
    Vector4 UvInside(Vector4 border) const;

    Ref<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot;
    float m_pixelsPerUnit;
    Vector4 m_border;
    mutable Place m_place;
    mutable std::string m_atlasTag;  // until its place is settled
};

}  // namespace vorn
