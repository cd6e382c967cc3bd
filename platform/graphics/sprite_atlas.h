// Sprites packed into shared textures, so that they can be drawn together. Its name is its tag.
#pragma once

#include "base/delegate.h"
#include "base/text.h"
#include "graphics/sprite.h"

namespace vorn {

class SpriteAtlas final : public Asset {
public:
    // Takes the atlas, at once or later, or nothing.
    using Receiver = Action<Ref<SpriteAtlas>>;

    SpriteAtlas() = default;
    // Their names must differ.
    explicit SpriteAtlas(const std::vector<Ref<Sprite>>& sprites) { Pack(sprites); }

    // Raised with the tag when a sprite needs an atlas that has not been handed over, or is gone again.
    static Action<std::string, Receiver>& Requested();
    // The atlas of that tag, asking for it when needed; empty when nobody hands it over at once.
    static Ref<SpriteAtlas> Request(const std::string& tag);

    int SpriteCount() const { return static_cast<int>(m_sprites.size()); }
    // The packed sprite of that name, or none.
    Ref<Sprite> GetSprite(std::string_view name) const;
    std::vector<Ref<Sprite>> GetSprites() const { return m_sprites; }

    static void Describe(Class<SpriteAtlas, Asset>& type);

private:
    void Pack(const std::vector<Ref<Sprite>>& sprites);
    void AddPacked(const Sprite& sprite, Texture2D& page, Vector2 corner);

    std::vector<Ref<Sprite>> m_sprites;
    TextMap<Ref<Sprite>> m_byName;
};

}  // namespace vorn
