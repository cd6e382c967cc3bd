// Lays a text out as the plain generator does, and draws its glyphs as distance fields, so that one texture
// serves every size and a material can dilate, soften and outline them.
//
// Its own quads are those of the plain generator, from the text's font. What another font or a sprite set
// draws has a blank quad there, and its picture in a sub-mesh of its own: a fallback font that the text's
// font lacks a character of, or the sprite set of the inline icons.
#pragma once

#include "distance_text/sprite_set.h"
#include "uikit/text/markup.h"

namespace vorn::distance_text {

// Glyphs are drawn once, at this size in pixels, and scaled to any other.
constexpr int kFieldSize = 48;

class DistanceTextGenerator final : public TextGenerator, MarkupExtension {
public:
    struct SubMesh {
        // A font draws glyphs as distance fields from its texture; without one it is a sprite set's texture.
        Ref<Font> font;
        Ref<Texture> texture;
        std::vector<GlyphQuad> quads;
    };

    const Ref<SpriteSet>& GetSpriteSet() const { return m_spriteSet; }
    void SetSpriteSet(const Ref<SpriteSet>& spriteSet);
    const std::vector<Ref<Font>>& FallbackFonts() const { return m_fallbacks; }
    void SetFallbackFonts(std::vector<Ref<Font>> fonts);

    // Of the last Populate, in the order in which they were first needed.
    std::span<const SubMesh> SubMeshes() const { return m_subMeshes; }

    static void Describe(Class<DistanceTextGenerator, TextGenerator>& type);

protected:
    const MarkupExtension* Extension() const override { return this; }
    void BeginQuads(const TextSettings& settings) override;
    GlyphImage ImageOf(const TextUnit& unit, Vector2 pen, Font& font) override;
    int TextureVersion(Font& font) const override;

private:
    std::optional<Box> InlineBox(std::string_view tag) const override;
    Font& FontFor(char32_t character, Font& font) const override;

    std::vector<GlyphQuad>& SubMeshOf(const Ref<Font>& font, const Ref<Texture>& texture);
    void AddSprite(const TextUnit& unit, Vector2 pen, Font& font);

    Ref<SpriteSet> m_spriteSet;
    std::vector<Ref<Font>> m_fallbacks;
    std::vector<SubMesh> m_subMeshes;
};

// The field's picture of a glyph, scaled to the glyph's size.
GlyphImage DistanceGlyph(Font& font, GlyphKey key);

}  // namespace vorn::distance_text
