// Shows a text. With rich text on it takes <b>, <i>, <size=N>, <color=NAME or #HEX> and <quad size=N
// width=F>.
#pragma once

#include "uikit/drawing/graphic.h"
#include "uikit/text/text_generator.h"

namespace vorn {

class Text : public Graphic, public LayoutSource {
public:
    Text() = default;

    const std::string& GetText() const { return m_text; }
    virtual void SetText(std::string text);

    // The default one when none is set.
    const Ref<Font>& GetFont() const { return m_settings.font ? m_settings.font : Font::Default(); }
    void SetFont(const Ref<Font>& font);
    int FontSize() const { return m_settings.fontSize; }
    void SetFontSize(int size) { ChangeShape(m_settings.fontSize, size); }
    FontStyle GetFontStyle() const { return m_settings.fontStyle; }
    void SetFontStyle(FontStyle style) { ChangeShape(m_settings.fontStyle, style); }
    float LineSpacing() const { return m_settings.lineSpacing; }
    void SetLineSpacing(float spacing) { ChangeShape(m_settings.lineSpacing, spacing); }
    bool RichText() const { return m_settings.richText; }
    void SetRichText(bool rich) { ChangeShape(m_settings.richText, rich); }
    TextAnchor Alignment() const { return m_settings.alignment; }
    void SetAlignment(TextAnchor alignment) { ChangeGeometry(m_settings.alignment, alignment); }
    HorizontalOverflow GetHorizontalOverflow() const { return m_settings.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalOverflow mode) { ChangeShape(m_settings.horizontalOverflow, mode); }
    VerticalOverflow GetVerticalOverflow() const { return m_settings.verticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow mode) { ChangeGeometry(m_settings.verticalOverflow, mode); }

    // The generator's pixels to a canvas unit.
    float PixelsPerUnit() const;
    TextSettings GenerationSettings(Vector2 extents) const;
    // It holds what the last rebuild of the mesh made.
    TextGenerator& Generator() const { return *m_generator; }

    virtual float PreferredWidth() const { return PreferredSizeOf(m_text, 0); }
    virtual float PreferredHeight() const { return PreferredSizeOf(m_text, 1); }

    Ref<Texture> MainTexture() const override;
    LayoutSizes Measure(int axis) override;

    // Runs the font-texture callback of the texts that show that font.
    static void TellUsersOf(const Ref<Font>& font);

    static void Describe(Class<Text, Graphic>& type);

protected:
    // For a kind of text whose generator draws its own way.
    explicit Text(Ref<TextGenerator> generator) : m_generator(std::move(generator)) {}

    void PopulateMesh(VertexList& mesh) override { AddGlyphs(mesh, m_text); }
    void UpdateGeometry() override;
    // The font-texture callback: the glyphs have moved, so it marks the vertices dirty.
    virtual void OnFontTextureChanged();

    // Adds the generator's quads for a text, in canvas units and pixel-adjusted.
    void AddGlyphs(VertexList& mesh, std::string_view text) const;
    // Likewise for quads in the generator's pixels.
    void AddQuads(VertexList& mesh, std::span<const GlyphQuad> quads) const;
    float PreferredSizeOf(std::string_view text, int axis) const;

    std::string m_text;

private:
    template <class T>
    void ChangeShape(T& field, const std::type_identity_t<T>& value) {
        if (!Assign(field, value)) return;
        SetVerticesDirty();
        SetLayoutDirty();
    }

    TextSettings m_settings;
    Ref<TextGenerator> m_generator = New<TextGenerator>();
};

}  // namespace vorn
