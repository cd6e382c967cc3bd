/*
 * Lays out text with distance-field glyphs, fallback fonts and inline sprites. For each unit
 * ImageOf either returns an image in the text's own font or adds a quad to a sub-mesh, one for
 * each fallback font or sprite texture, and lets the base class handle what remains. BeginQuads
 * empties the sub-meshes first, so they hold the quads of one run only.
 */
#include "distance_text/distance_text_generator.h"

namespace vorn::distance_text {

// The glyph is requested at kFieldSize whatever the key's size, and only its area is scaled: at
// half of kFieldSize an area 20 wide becomes 10. The texture coordinates stay as they are, so all
// sizes share one image.
GlyphImage DistanceGlyph(Font& font, GlyphKey key) {
    const float scale = static_cast<float>(key.size) / kFieldSize;
    GlyphImage image = font.Glyph({key.character, kFieldSize, key.style, true});
    image.area = {image.area.x * scale, image.area.y * scale, image.area.width * scale,
                  image.area.height * scale};
    return image;
}

void DistanceTextGenerator::SetSpriteSet(const Ref<SpriteSet>& spriteSet) {
    if (Assign(m_spriteSet, spriteSet)) Forget();
}

void DistanceTextGenerator::SetFallbackFonts(std::vector<Ref<Font>> fonts) {
    // FontFor and TextureVersion dereference each fallback without a test, so empty ones must go.
    std::erase(fonts, nullptr);
    if (Assign(m_fallbacks, std::move(fonts))) Forget();
}

void DistanceTextGenerator::BeginQuads(const TextSettings&) {
    m_subMeshes.clear();
}

GlyphImage DistanceTextGenerator::ImageOf(const TextUnit& unit, Vector2 pen, Font& font) {
    if (unit.kind == UnitKind::Box) AddSprite(unit, pen, font);
    if (unit.kind != UnitKind::Glyph) return TextGenerator::ImageOf(unit, pen, font);

    Font& drawing = FontFor(unit.glyph.character, font);
    const GlyphImage image = DistanceGlyph(drawing, unit.glyph);
    // The text's own font needs no sub-mesh. An image without width, and with it a character that
    // no font covers, is left to the base class.
    if (&drawing == &font) return image.area.width > 0 ? image : TextGenerator::ImageOf(unit, pen, font);
    if (image.area.width > 0) AddQuad(SubMeshOf(&drawing, nullptr), pen, image, unit.color);
    // The quad is already in the sub-mesh, so the base class gets a copy of the unit that is no
    // longer a glyph.
    TextUnit blank = unit;
    blank.kind = UnitKind::Trail;
    return TextGenerator::ImageOf(blank, pen, font);
}

int DistanceTextGenerator::TextureVersion(Font& font) const {
    int version = font.TextureVersion();
    // Added up, so that a change in a fallback shows too: versions 3, 1 and 2 give 6, and 7 when
    // one of them goes up by one.
    for (const Ref<Font>& fallback : m_fallbacks) version += fallback->TextureVersion();
    return version;
}

std::optional<MarkupExtension::Box> DistanceTextGenerator::InlineBox(std::string_view tag) const {
    const std::optional<std::string_view> reference = SpriteSet::SpriteTag(tag);
    if (!reference) return std::nullopt;
    // A sprite that the set lacks keeps its place empty, rather than show the tag.
    const int index = m_spriteSet ? m_spriteSet->Find(*reference) : -1;
    const Ref<Sprite> sprite = m_spriteSet ? m_spriteSet->GetSprite(index) : nullptr;
    // AddSprite skips the index -1, so the box takes up room and draws nothing.
    if (!sprite) return Box{-1, 1};
    const Rect rect = sprite->GetRect();
    const float scale = m_spriteSet->Scale();
    // A sprite of 64 by 32 at scale 1.5 becomes 1.5 * 64 / 32 = 3 wide and 1.5 high. A height of
    // zero gives no width, rather than a division by zero.
    return Box{index, rect.height > 0 ? scale * rect.width / rect.height : 0, scale};
}

// The text's own font comes first, then the fallbacks in their order. When none covers the
// character, the own font is returned, which ImageOf recognises by its address.
Font& DistanceTextGenerator::FontFor(char32_t character, Font& font) const {
    if (font.Covers(character)) return font;
    for (const Ref<Font>& fallback : m_fallbacks) {
        if (fallback->Covers(character)) return *fallback;
    }
    return font;
}

// Looked up by the pair: glyph sub-meshes have a font and no texture, sprite sub-meshes the
// reverse. A missing one is added at the end, so the order is that of first use.
std::vector<GlyphQuad>& DistanceTextGenerator::SubMeshOf(const Ref<Font>& font, const Ref<Texture>& texture) {
    const auto found = std::ranges::find_if(m_subMeshes, [&](const SubMesh& subMesh) {
        return subMesh.font == font && subMesh.texture == texture;
    });
    if (found != m_subMeshes.end()) return found->quads;
    return m_subMeshes.emplace_back(font, texture).quads;
}

void DistanceTextGenerator::AddSprite(const TextUnit& unit, Vector2 pen, Font& font) {
    const Ref<Sprite> sprite = m_spriteSet && unit.box >= 0 ? m_spriteSet->GetSprite(unit.box) : nullptr;
    if (!sprite || !sprite->GetTexture()) return;
    const float bottom = HangingBoxBottom(unit, font.Metrics(unit.glyph.size));
    const Vector4 uv = sprite->OuterUv();
    // Icons keep their own colours; the text gives them only its alpha.
    const Color32 tint{255, 255, 255, unit.color.a};
    // The quad starts at the pen and fills the unit's advance and box height, which come from the
    // box that InlineBox measured.
    AddQuad(SubMeshOf(nullptr, sprite->GetTexture()), pen,
            {Rect{0, bottom, unit.advance, unit.boxHeight}, Rect::Between({uv.x, uv.y}, {uv.z, uv.w})}, tint);
}

void DistanceTextGenerator::Describe(Class<DistanceTextGenerator, TextGenerator>& type) {
    type.Constructor<>()
        .Property("spriteAsset", &DistanceTextGenerator::GetSpriteSet, &DistanceTextGenerator::SetSpriteSet)
        .Property("fallbackFonts", &DistanceTextGenerator::FallbackFonts,
                  &DistanceTextGenerator::SetFallbackFonts)
        .Property("subMeshCount", [](DistanceTextGenerator& self) { return std::ssize(self.SubMeshes()); });
}

const Described<DistanceTextGenerator> kDistanceTextGenerator("DistanceText.TextGenerator");

}  // namespace vorn::distance_text
