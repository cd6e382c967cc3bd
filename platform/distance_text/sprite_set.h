// Pictures drawn inline in a distance-field text, each as high as the text around it: "<sprite=2>" by place,
// "<sprite name=sword>" or "<sprite="sword">" by name.
#pragma once

#include "graphics/sprite.h"

namespace vorn::distance_text {

class SpriteSet final : public DataAsset {
public:
    // -1 for none of that name.
    int GetSpriteIndex(std::string_view name) const;
    // Null for a place that holds none.
    Ref<Sprite> GetSprite(int index) const;
    int SpriteCount() const { return static_cast<int>(sprites.size()); }
    // The scale, where one that is not a positive number counts as 1.
    float Scale() const { return std::isfinite(scale) && scale > 0 ? scale : 1; }

    // What a tag, without its brackets, refers to: nothing when it is no sprite tag.
    static std::optional<std::string_view> SpriteTag(std::string_view tag);
    // The place of the sprite that a reference names, by place or by name; -1 for none.
    int Find(std::string_view reference) const;

    static void Describe(Class<SpriteSet, DataAsset>& type);

    std::vector<Ref<Sprite>> sprites;
    // The sprites' height to the text's size.
    float scale = 1;
};

}  // namespace vorn::distance_text
