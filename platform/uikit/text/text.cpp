/*
 * Turns a string and its settings into a canvas graphic: a generator makes glyph quads in pixels,
 * and these are scaled to canvas units. Setters store a value and mark the graphic dirty only when
 * it differs from the old one. PopulateMesh then runs AddGlyphs, while measuring goes through
 * PreferredSizeOf. Both take their input from GenerationSettings, so drawing and measuring agree
 * on font, pivot and scale.
 */
#include "uikit/text/text.h"

#include "graphics/texture.h"
#include "uikit/canvas/canvas.h"

namespace vorn {

void Text::SetText(std::string text) {
    ChangeShape(m_text, text);
}

void Text::SetFont(const Ref<Font>& font) {
    // A font brings its own texture, so more is marked here than the vertices and layout that
    // ChangeShape marks.
    if (Assign(m_settings.font, font)) SetAllDirty();
}

float Text::PixelsPerUnit() const {
    const Ref<Canvas> canvas = GetCanvas();
    // Outside a canvas a pixel counts as one unit.
    return canvas ? canvas->ScaleFactor() : 1;
}

TextSettings Text::GenerationSettings(Vector2 extents) const {
    TextSettings settings = m_settings;
    // The stored font may be null. With the resolved one in the settings, the generator's
    // comparison also notices a different default font.
    settings.font = GetFont();
    settings.color = GetColor();
    settings.extents = extents;
    settings.pivot = GetRectTransform().Pivot();
    settings.scaleFactor = PixelsPerUnit();
    return settings;
}

Ref<Texture> Text::MainTexture() const {
    return GetFont()->GetTexture();
}

LayoutSizes Text::Measure(int axis) {
    return {0, axis == 0 ? PreferredWidth() : PreferredHeight()};
}

void Text::TellUsersOf(const Ref<Font>& font) {
    // The texts are gathered before any is called, since the virtual callback could change the
    // lists being walked.
    std::vector<Ref<Text>> users;
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        if (&canvas->SortingCanvas() != canvas.Get()) continue;
        for (const Ref<Graphic>& graphic : canvas->Graphics()) {
            if (const Ref<Text> text = graphic.As<Text>(); text && text->GetFont() == font) {
                users.push_back(text);
            }
        }
    }
    for (const Ref<Text>& text : users) {
        // An earlier callback may have destroyed this text, so the reference is tested again.
        if (text) text->OnFontTextureChanged();
    }
}

void Text::UpdateGeometry() {
    Graphic::UpdateGeometry();
    // The font may have been unloaded since the material was made, and the default one have stood in.
    if (GetCanvasRenderer().GetTexture() != MainTexture()) UpdateMaterial();
}

void Text::OnFontTextureChanged() {
    // The layout stays unmarked, as the text keeps its size. Populate still places the quads
    // again, because the font's texture version no longer matches the one it kept.
    SetVerticesDirty();
}

void Text::AddGlyphs(VertexList& mesh, std::string_view text) const {
    const TextSettings settings = GenerationSettings(GetRectTransform().GetRect().Size());
    m_generator->Populate(text, settings);
    AddQuads(mesh, m_generator->Quads());
}

void Text::AddQuads(VertexList& mesh, std::span<const GlyphQuad> quads) const {
    // The generator puts glyphs whole pixels from the pivot, so one shift serves them all.
    const float scaleFactor = PixelsPerUnit();
    const Vector3 shift = ToVector3(PixelAdjustPoint({}));
    mesh.Reserve(mesh.Count() + 4 * static_cast<int>(quads.size()));
    for (const GlyphQuad& glyph : quads) {
        Quad quad = glyph.Corners();
        // At a scale factor of 2, a corner 30 pixels from the pivot lands 15 units from it, plus
        // the shift.
        for (Vertex& corner : quad) corner.position = corner.position / scaleFactor + shift;
        mesh.AddQuad(quad);
    }
}

float Text::PreferredSizeOf(std::string_view text, int axis) const {
    // The height is wrapped at the width the rectangle has now, so the width must be settled
    // before the height is asked for.
    const TextSettings settings = GenerationSettings(GetRectTransform().GetRect().Size());
    const float pixels = axis == 0 ? m_generator->PreferredWidth(text, settings)
                                   : m_generator->PreferredHeight(text, settings);
    // 90 pixels at a scale factor of 1.5 are 60 units.
    return pixels / settings.scaleFactor;
}

void Text::Describe(Class<Text, Graphic>& type) {
    // Scripts give nil for no text.
    type.Property(
            "text", &Text::GetText,
            [](Text& self, std::optional<std::string> text) { self.SetText(text.value_or("")); }, Stored)
        .Property("font", &Text::GetFont, &Text::SetFont, Stored)
        .Property("fontSize", &Text::FontSize, &Text::SetFontSize, Stored)
        .Property("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle, Stored)
        .Property("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing, Stored)
        .Property("richText", &Text::RichText, &Text::SetRichText, Stored)
        .Property("alignment", &Text::Alignment, &Text::SetAlignment, Stored)
        .Property("horizontalOverflow", &Text::GetHorizontalOverflow, &Text::SetHorizontalOverflow, Stored)
        .Property("verticalOverflow", &Text::GetVerticalOverflow, &Text::SetVerticalOverflow, Stored)
        .Property("preferredWidth", &Text::PreferredWidth)
        .Property("preferredHeight", &Text::PreferredHeight)
        .Property("pixelsPerUnit", &Text::PixelsPerUnit)
        .Property("generator", &Text::Generator)
        .Method("GetGenerationSettings", &Text::GenerationSettings, Names("extents"));
}

const Described<Text> kText("Engine.UI.Text");

}  // namespace vorn
