/*
 * Resolves an inline tag to a sprite in two steps: SpriteTag cuts the reference out of the tag,
 * and Find turns that into a place in the list. A place of -1 stands for none, and GetSprite
 * answers it with null, so the results can be chained without a check between.
 */
#include "distance_text/sprite_set.h"

#include "base/text.h"
#include "base/types/class.h"

namespace vorn::distance_text {
namespace {

std::string_view Unquoted(std::string_view value) {
    // Only a matching pair comes off; a lone quote is too short to be one and stays.
    const bool quoted =
        value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

}  // namespace

int SpriteSet::GetSpriteIndex(std::string_view name) const {
    // Empty places are skipped, and of two sprites with the same name the first wins.
    const auto found = std::ranges::find_if(
        sprites, [&](const Ref<Sprite>& sprite) { return sprite && sprite->Name() == name; });
    return found == sprites.end() ? -1 : static_cast<int>(found - sprites.begin());
}

Ref<Sprite> SpriteSet::GetSprite(int index) const {
    return index >= 0 && index < SpriteCount() ? sprites[index] : nullptr;
}

std::optional<std::string_view> SpriteSet::SpriteTag(std::string_view tag) {
    for (const std::string_view start : {"sprite=", "sprite name="}) {
        if (tag.starts_with(start)) return Unquoted(tag.substr(start.size()));
    }
    return std::nullopt;
}

// A number is a place, and anything else a name.
int SpriteSet::Find(std::string_view reference) const {
    // A number whose place is empty or out of range gives -1 and is not tried as a name.
    if (const auto index = ParseNumber<int>(reference)) return GetSprite(*index) ? *index : -1;
    return GetSpriteIndex(reference);
}

void SpriteSet::Describe(Class<SpriteSet, DataAsset>& type) {
    type.Method("GetSpriteIndex", &SpriteSet::GetSpriteIndex, Names("name"))
        .Method("GetSprite", &SpriteSet::GetSprite, Names("index"))
        .Property("spriteCount", &SpriteSet::SpriteCount)
        .Field("sprites", &SpriteSet::sprites, Stored)
        .Field("scale", &SpriteSet::scale, Stored);
}

const Described<SpriteSet> kSpriteSet("DistanceText.SpriteSet");

}  // namespace vorn::distance_text
