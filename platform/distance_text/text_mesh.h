// A distance-field text in the world: the glyphs lie in its object's plane, facing along its forward axis,
// one world unit to `characterSize` pixels of the glyphs' size. What another font or its sprite set draws is
// shown by sub-meshes on its children. Its mesh is made again in the frame after a change, before the cameras
// draw.
#pragma once

#include "distance_text/distance_text_generator.h"
#include "graphics/mesh.h"
#include "graphics/renderer.h"
#include "uikit/layout/layout.h"

namespace vorn::distance_text {

// Draws a part of a text in the world that has a texture of its own. The text makes these as it needs them.
class SubMesh final : public Renderer {
public:
    Ref<SpriteSet> spriteAsset;

    // The quads are in the generator's pixels, and `scale` world units to a pixel.
    void Show(std::span<const GlyphQuad> quads, float scale, const Ref<Material>& material,
              const Ref<Texture>& texture);

    static void Describe(Class<SubMesh, Renderer>& type);

private:
    Mesh* Geometry() const override { return m_mesh.Get(); }

    Ref<Mesh> m_mesh = New<Mesh>();
};

class TextMesh final : public Renderer {
public:
    TextMesh();

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { Change(m_text, std::move(text)); }
    // The default one when none is set.
    const Ref<Font>& GetFont() const { return m_settings.font ? m_settings.font : Font::Default(); }
    void SetFont(const Ref<Font>& font) { Change(m_settings.font, font); }
    int FontSize() const { return m_settings.fontSize; }
    void SetFontSize(int size) { Change(m_settings.fontSize, size); }
    FontStyle GetFontStyle() const { return m_settings.fontStyle; }
    void SetFontStyle(FontStyle style) { Change(m_settings.fontStyle, style); }
    Color GetColor() const { return m_settings.color; }
    void SetColor(Color color) { Change(m_settings.color, color); }
    float LineSpacing() const { return m_settings.lineSpacing; }
    void SetLineSpacing(float spacing) { Change(m_settings.lineSpacing, spacing); }
    bool RichText() const { return m_settings.richText; }
    void SetRichText(bool rich) { Change(m_settings.richText, rich); }
    TextAnchor Alignment() const { return m_settings.alignment; }
    void SetAlignment(TextAnchor alignment) { Change(m_settings.alignment, alignment); }
    float CharacterSize() const { return m_characterSize; }
    void SetCharacterSize(float size) { Change(m_characterSize, size); }
    // In world units, running right and down from the object. A width of zero does not wrap.
    Vector2 RectSize() const { return m_rectSize; }
    void SetRectSize(Vector2 size) { Change(m_rectSize, size); }
    // Its own, else that of its first sub-mesh.
    Ref<SpriteSet> GetSpriteSet() const;
    void SetSpriteSet(const Ref<SpriteSet>& spriteSet) { Change(m_spriteSet, spriteSet); }
    const std::vector<Ref<Font>>& FallbackFonts() const { return m_generator->FallbackFonts(); }
    void SetFallbackFonts(std::vector<Ref<Font>> fonts);

    // In world units, of the text as it stands.
    Vector2 PreferredSize();
    // It holds what the last mesh was made from.
    DistanceTextGenerator& Generator() const { return *m_generator; }
    const Ref<Mesh>& GetMesh() const { return m_mesh; }
    // Makes the meshes now, when something has changed.
    void ForceMeshUpdate();

    static void Describe(Class<TextMesh, Renderer>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T>
    void Change(T& field, std::type_identity_t<T> value) {
        if (Assign(field, std::move(value))) MarkDirty();
    }

    Mesh* Geometry() const override { return m_mesh.Get(); }
    void MarkDirty();
    TextSettings Settings() const;
    std::vector<Ref<SubMesh>> SubMeshes() const;
    void ShowSubMeshes();
    bool Uses(const Ref<Font>& font) const;
    static void UpdateDirty();
    // The glyphs of that font have moved, so those who use it are made again at once.
    static void OnFontRebuilt(const Ref<Font>& font);

    std::string m_text;
    TextSettings m_settings;
    float m_characterSize = 0.1f;
    Vector2 m_rectSize;
    Ref<SpriteSet> m_spriteSet;
    Ref<DistanceTextGenerator> m_generator = New<DistanceTextGenerator>();
    Ref<Mesh> m_mesh = New<Mesh>();
    bool m_dirty = false;
};

}  // namespace vorn::distance_text
