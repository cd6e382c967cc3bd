/*
 * Checks a sprite's rectangle against its texture, then settles whether it is drawn from that
 * texture or from an atlas page. The getters for the texture, its rectangle and its coordinates
 * all go through Placed, which looks for the atlas only while a tag is waiting.
 */
#include "graphics/sprite.h"

#include "base/types/class.h"
#include "graphics/sprite_atlas.h"

namespace vorn {

Sprite::Sprite(Texture2D& texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : m_texture(texture),
      m_rect(rect),
      m_pivot(pivot),
      m_pixelsPerUnit(pixelsPerUnit),
      m_border(border),
      m_place{texture, rect} {
    const Vector2 size = texture.Size();
    // Written as a negated "all of these hold", so that a NaN, which fails every comparison, is
    // refused too.
    if (!(rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 && rect.XMax() <= size.x &&
          rect.YMax() <= size.y)) {
        throw Error("a sprite of {} x {} at ({}, {}) is not inside its texture of {} x {}", rect.width,
                    rect.height, rect.x, rect.y, size.x, size.y);
    }
    if (!(pixelsPerUnit > 0)) throw Error("a sprite's pixels per unit must be above 0");
}

const Sprite::Place& Sprite::Placed() const {
    if (m_atlasTag.empty()) return m_place;
    // The tag is emptied before the request, so a handler that asks for this sprite's place
    // meanwhile gets the present one and does not start a second request. A failed request is not
    // repeated either.
    const Ref<SpriteAtlas> atlas = SpriteAtlas::Request(std::exchange(m_atlasTag, {}));
    if (const Ref<Sprite> packed = atlas ? atlas->GetSprite(Name()) : nullptr) {
        m_place = {packed->m_texture, packed->m_rect, true, atlas};
    }
    return m_place;
}

Vector4 Sprite::UvInside(Vector4 border) const {
    if (!GetTexture()) return {0, 0, 1, 1};
    // A 100 x 50 rectangle at (10, 20) in a 200 x 100 texture, with a border of 5 all round, gives
    // (15, 25) to (105, 65), which is 0.075, 0.25, 0.525, 0.65.
    const Vector2 min = (TextureRect().Min() + Vector2{border.x, border.y}) / GetTexture()->Size();
    const Vector2 max = (TextureRect().Max() - Vector2{border.z, border.w}) / GetTexture()->Size();
    return {min.x, min.y, max.x, max.y};
}

void Sprite::Describe(Class<Sprite, Asset>& type) {
    type.Constructor<Texture2D&, Rect, Vector2, float, Vector4>(
            Names("texture", "rect", "pivot", "pixelsPerUnit", "border"),
            Defaults(Vector2{0.5f, 0.5f}, kPixelsPerUnit, Vector4()))
        .Property("rect", &Sprite::GetRect)
        .Property("pivot", &Sprite::Pivot)
        .Property("pixelsPerUnit", &Sprite::PixelsPerUnit)
        .Property("border", &Sprite::Border)
        .Property("texture", &Sprite::GetTexture)
        .Property("textureRect", &Sprite::TextureRect)
        .Property("packed", &Sprite::IsPacked);
}

const Described<Sprite> kSprite("Engine.Sprite");

}  // namespace vorn
