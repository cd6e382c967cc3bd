/*
 * Turns a text and its settings into meshes. A change marks the text dirty and queues it, and the
 * frame loop's text slot drains the queue: the text runs its generator, fills its own mesh from
 * the quads and hands the other parts to sub-meshes on its children. One global record holds the
 * queue and the enabled texts. A rebuilt font texture does not wait for the slot, and remakes the
 * enabled texts that use the font at once.
 */
#include "distance_text/text_mesh.h"

#include "base/immortal.h"
#include "distance_text/children_with.h"
#include "distance_text/distance_material.h"
#include "scene/frame_loop.h"
#include "scene/scene_object.h"
#include "uikit/drawing/graphic.h"

namespace vorn::distance_text {
namespace {

// Shared by the world texts: `texts` are queued for the next update, `enabled` are those that a
// font rebuild may concern, and `hooked` keeps the update from being added to the frame loop
// twice.
struct Waiting {
    bool hooked = false;
    std::vector<Ref<TextMesh>> texts;
    std::vector<Ref<TextMesh>> enabled;
};

// Replaces what the mesh held, so an empty span clears it. Quads share no vertices: the second one
// starts at vertex 4 and adds the triangles 4, 5, 6 and 6, 7, 4.
void Fill(Mesh& mesh, std::span<const GlyphQuad> quads, float scale) {
    std::vector<Vertex>& vertices = mesh.EditVertices();
    std::vector<int>& indices = mesh.EditIndices();
    vertices.clear();
    indices.clear();
    vertices.reserve(quads.size() * 4);
    indices.reserve(quads.size() * 6);
    for (const GlyphQuad& quad : quads) {
        const int first = static_cast<int>(vertices.size());
        // The corner is a copy, so the generator's quads stay in pixels.
        for (Vertex corner : quad.Corners()) {
            corner.position = corner.position * scale;
            vertices.push_back(corner);
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }
}

}  // namespace

void SubMesh::Show(std::span<const GlyphQuad> quads, float scale, const Ref<Material>& material,
                   const Ref<Texture>& texture) {
    Fill(*m_mesh, quads, scale);
    SetSharedMaterial(material);
    // The texture is this renderer's own property, because the material may be shared with the
    // text and with sub-meshes that draw from other textures.
    SetOwnProperty(kMainTexture, texture);
}

void SubMesh::Describe(Class<SubMesh, Renderer>& type) {
    type.Field("spriteAsset", &SubMesh::spriteAsset, Stored).Property("mesh", [](SubMesh& self) {
        return self.m_mesh;
    });
}

TextMesh::TextMesh() {
    m_settings.fontSize = 36;
    m_settings.horizontalOverflow = HorizontalOverflow::Overflow;
    // Settings picks the horizontal mode anew from the rectangle's width; the vertical one is set
    // only here and holds for each layout.
    m_settings.verticalOverflow = VerticalOverflow::Overflow;
    SetSharedMaterial(DistanceFieldMaterial());
}

Ref<SpriteSet> TextMesh::GetSpriteSet() const {
    if (m_spriteSet) return m_spriteSet;
    // Only the first sub-mesh is asked; a set on a later one has no effect.
    const std::vector<Ref<SubMesh>> subMeshes = SubMeshes();
    return subMeshes.empty() ? nullptr : subMeshes.front()->spriteAsset;
}

// The list lives in the generator and does not go through Change, so setting an equal one also
// remakes the mesh.
void TextMesh::SetFallbackFonts(std::vector<Ref<Font>> fonts) {
    m_generator->SetFallbackFonts(std::move(fonts));
    MarkDirty();
}

Vector2 TextMesh::PreferredSize() {
    // Settings brings the rectangle into the generator's pixels, and the result is brought back:
    // 200 by 40 pixels at a character size of 0.1 are 20 by 4 world units.
    const TextSettings settings = Settings();
    return Vector2{m_generator->PreferredWidth(m_text, settings),
                   m_generator->PreferredHeight(m_text, settings)} *
           m_characterSize;
}

void TextMesh::ForceMeshUpdate() {
    // The flag goes down before the work, so a change made meanwhile queues the text again. A text
    // updated by hand stays in the queue, and its turn there ends at this line.
    if (!std::exchange(m_dirty, false)) return;
    // This comes before Populate, whose layout asks the generator for the boxes of inline icons.
    m_generator->SetSpriteSet(GetSpriteSet());
    m_generator->Populate(m_text, Settings());
    Fill(*m_mesh, m_generator->Quads(), m_characterSize);
    SetOwnProperty(kMainTexture, GetFont()->GetTexture());
    ShowSubMeshes();
}

void TextMesh::OnEnable() {
    Renderer::OnEnable();
    Waiting& waiting = Global<Waiting>();
    // The first text enabled attaches the static handler and the last one disabled detaches it, so
    // it is attached once however many texts there are.
    if (waiting.enabled.empty()) Font::TextureRebuilt() += &OnFontRebuilt;
    waiting.enabled.emplace_back(this);
    // MarkDirty returns early when the flag is up, so it is lowered first to make sure that
    // enabling queues the text. A second entry in the queue does no harm, as the first one handled
    // lowers the flag.
    m_dirty = false;
    MarkDirty();
}

void TextMesh::OnDisable() {
    Renderer::OnDisable();
    Waiting& waiting = Global<Waiting>();
    std::erase(waiting.enabled, Ref<TextMesh>(this));
    if (waiting.enabled.empty()) Font::TextureRebuilt() -= &OnFontRebuilt;
}

void TextMesh::MarkDirty() {
    // A raised flag means that the text is queued already, so ten changes in a row leave one
    // entry.
    if (std::exchange(m_dirty, true)) return;
    Waiting& waiting = Global<Waiting>();
    // Once added, the hook stays, since an update with an empty queue does nothing.
    if (!std::exchange(waiting.hooked, true)) FrameLoop::At(Slot::TextMeshes) += &UpdateDirty;
    waiting.texts.emplace_back(this);
}

TextSettings TextMesh::Settings() const {
    // Worked out on a copy, so that a text without a font stays without one and goes on following
    // the default.
    TextSettings settings = m_settings;
    settings.font = GetFont();
    settings.horizontalOverflow = m_rectSize.x > 0 ? HorizontalOverflow::Wrap : HorizontalOverflow::Overflow;
    // From world units to the generator's pixels: 5 by 2 at a character size of 0.1 becomes 50 by
    // 20. A character size of zero or less gives empty extents instead of a division by zero.
    settings.extents = m_characterSize > 0 ? m_rectSize / m_characterSize : Vector2();
    // The rectangle runs right and down from the object, where a text without one starts.
    settings.pivot = {0, 1};
    return settings;
}

std::vector<Ref<SubMesh>> TextMesh::SubMeshes() const {
    return ChildrenWith<SubMesh>(GetTransform());
}

// Each part goes to the sub-mesh of its place, made when there is none; those left over show nothing.
void TextMesh::ShowSubMeshes() {
    std::vector<Ref<SubMesh>> shown = SubMeshes();
    const std::span<const DistanceTextGenerator::SubMesh> parts = m_generator->SubMeshes();
    // Runs to the end of the longer list: with 2 parts and 3 children the third child is emptied,
    // and with 3 parts and 2 children a third is made.
    for (std::size_t index = 0; index < std::max(parts.size(), shown.size()); ++index) {
        // Each missing child is added as its index comes up, so the test for equality is enough to
        // make shown[index] exist below.
        if (index == shown.size()) {
            shown.push_back(SceneObject::Create("SubMesh", GetSceneObject())->AddComponent<SubMesh>());
            // The quads are placed from the text's origin, so the child has to lie exactly on it.
            shown.back()->GetTransform().SetLocalPosition({});
        }
        SubMesh& subMesh = *shown[index];
        if (index >= parts.size()) {
            // The child is emptied and kept, as it may carry the sprite set that GetSpriteSet
            // falls back on.
            subMesh.Show({}, 1, nullptr, nullptr);
            continue;
        }
        const DistanceTextGenerator::SubMesh& part = parts[index];
        // Fallback glyphs are distance fields too and take the text's material with their own
        // font's texture; sprites are ordinary pictures and take the default one.
        if (part.font) {
            subMesh.Show(part.quads, m_characterSize, SharedMaterial(), part.font->GetTexture());
        } else {
            subMesh.Show(part.quads, m_characterSize, Graphic::DefaultMaterial(), part.texture);
        }
    }
}

bool TextMesh::Uses(const Ref<Font>& font) const {
    return GetFont() == font || std::ranges::find(FallbackFonts(), font) != FallbackFonts().end();
}

void TextMesh::OnFontRebuilt(const Ref<Font>& font) {
    // Walks a copy, so that the list may change while texts are remade.
    const std::vector<Ref<TextMesh>> texts = Global<Waiting>().enabled;
    for (const Ref<TextMesh>& text : texts) {
        if (!text || !text->Uses(font)) continue;
        // Raised directly and not by MarkDirty, since the text is remade on the next line and
        // needs no place in the queue. With the flag down, ForceMeshUpdate would do nothing.
        text->m_dirty = true;
        Guarded([&] { text->ForceMeshUpdate(); });
    }
}

void TextMesh::UpdateDirty() {
    // The queue is emptied first, so a text that changes during this pass waits for the next one,
    // and the list being walked does not grow.
    std::vector<Ref<TextMesh>> texts = std::exchange(Global<Waiting>().texts, {});
    for (const Ref<TextMesh>& text : texts) {
        if (text) Guarded([&] { text->ForceMeshUpdate(); });
    }
}

void TextMesh::Describe(Class<TextMesh, Renderer>& type) {
    // `spriteAsset` may answer with a sub-mesh's set, so it is not stored itself; the text's own
    // set is stored as `m_spriteAsset`, which keeps a borrowed one from being saved as its own. A
    // text given as nothing becomes empty.
    type.Property(
            "text", &TextMesh::GetText,
            [](TextMesh& self, std::optional<std::string> text) { self.SetText(text.value_or("")); }, Stored)
        .Property("font", &TextMesh::GetFont, &TextMesh::SetFont, Stored)
        .Property("fontSize", &TextMesh::FontSize, &TextMesh::SetFontSize, Stored)
        .Property("fontStyle", &TextMesh::GetFontStyle, &TextMesh::SetFontStyle, Stored)
        .Property("color", &TextMesh::GetColor, &TextMesh::SetColor, Stored)
        .Property("lineSpacing", &TextMesh::LineSpacing, &TextMesh::SetLineSpacing, Stored)
        .Property("richText", &TextMesh::RichText, &TextMesh::SetRichText, Stored)
        .Property("alignment", &TextMesh::Alignment, &TextMesh::SetAlignment, Stored)
        .Property("characterSize", &TextMesh::CharacterSize, &TextMesh::SetCharacterSize, Stored)
        .Property("rectSize", &TextMesh::RectSize, &TextMesh::SetRectSize, Stored)
        .Property("spriteAsset", &TextMesh::GetSpriteSet, &TextMesh::SetSpriteSet)
        .Stored("m_spriteAsset", &TextMesh::m_spriteSet)
        .Property("fallbackFonts", &TextMesh::FallbackFonts, &TextMesh::SetFallbackFonts, Stored)
        .Property("preferredSize", &TextMesh::PreferredSize)
        .Property("textGenerator", &TextMesh::Generator)
        .Property("mesh", &TextMesh::GetMesh)
        .Method("ForceMeshUpdate", &TextMesh::ForceMeshUpdate);
}

const Described<SubMesh> kSubMesh("DistanceText.SubMesh");
const Described<TextMesh> kTextMesh("DistanceText.TextMesh");

}  // namespace vorn::distance_text
