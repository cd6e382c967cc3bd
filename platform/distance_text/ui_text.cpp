/*
 * Draws a UI text within the plain text's own rebuild. When the mesh is asked for, the generator
 * gets the sprite set, the base class lays the text out, and the parts with other textures go to
 * child graphics. The children keep a copy of their quads and play it back when their own mesh is
 * asked for. The order matters, because the generator's parts are those of its last layout.
 */
#include "distance_text/ui_text.h"

#include "base/immortal.h"
#include "distance_text/children_with.h"
#include "distance_text/distance_material.h"
#include "uikit/canvas/canvas.h"
#include "uikit/rect_transform.h"

namespace vorn::distance_text {

UISubMesh::UISubMesh() {
    // The children are stretched over the whole text, and as targets they would take the pointer
    // from it.
    raycastTarget = false;
}

void UISubMesh::Show(const VertexList& quads, const Ref<Material>& material, const Ref<Texture>& texture) {
    m_quads->Clear();
    // Copied, because the caller clears and refills one list for all its sub-meshes.
    for (const Vertex& vertex : quads.Vertices()) m_quads->AddVertex(vertex);
    m_texture = texture;
    SetMaterial(material);
    SetVerticesDirty();
    // The texture can change while the material stays the same, so this is marked whatever
    // SetMaterial finds.
    SetMaterialDirty();
}

void UISubMesh::PopulateMesh(VertexList& mesh) {
    const std::span<const Vertex> vertices = m_quads->Vertices();
    Quad quad;
    // Takes the vertices a whole quad at a time; a rest too short for one is left out.
    for (std::size_t at = 0; at + quad.size() <= vertices.size(); at += quad.size()) {
        std::ranges::copy(vertices.subspan(at, quad.size()), quad.begin());
        mesh.AddQuad(quad);
    }
}

void UISubMesh::Describe(Class<UISubMesh, Graphic>& type) {
    type.Field("spriteAsset", &UISubMesh::spriteAsset, Stored);
}

// Fields casts the base class's generator to this type without a check, so it has to be the one
// given here.
UIText::UIText() : Text(New<DistanceTextGenerator>()) {}

Ref<SpriteSet> UIText::GetSpriteSet() const {
    if (m_spriteSet) return m_spriteSet;
    const std::vector<Ref<UISubMesh>> subMeshes = SubMeshes();
    return subMeshes.empty() ? nullptr : subMeshes.front()->spriteAsset;
}

void UIText::SetSpriteSet(const Ref<SpriteSet>& spriteSet) {
    if (Assign(m_spriteSet, spriteSet)) SetAllDirty();
}

void UIText::SetFallbackFonts(std::vector<Ref<Font>> fonts) {
    // Attaches the handler once for all texts, when the first of them gets a fallback font. The
    // handler looks for the users itself, so no text has to be listed or taken off.
    struct Hook {
        Hook() { Font::TextureRebuilt() += &UIText::OnFontRebuilt; }
    };
    if (!fonts.empty()) Global<Hook>();
    Fields().SetFallbackFonts(std::move(fonts));
    SetAllDirty();
}

Ref<Material> UIText::FaceMaterial() const {
    const Ref<Material>& own = GetMaterial();
    // The default material of graphics counts as none chosen; any other is used as it is.
    return own == DefaultMaterial() ? DistanceFieldMaterial() : own;
}

void UIText::PopulateMesh(VertexList& mesh) {
    Fields().SetSpriteSet(GetSpriteSet());
    Text::PopulateMesh(mesh);
    ShowSubMeshes();
}

void UIText::UpdateMaterial() {
    GetCanvasRenderer().SetMaterial(FaceMaterial(), MainTexture());
}

std::vector<Ref<UISubMesh>> UIText::SubMeshes() const {
    return ChildrenWith<UISubMesh>(GetTransform());
}

// Each part goes to the sub-mesh of its place, made when there is none; those left over show nothing.
void UIText::ShowSubMeshes() {
    std::vector<Ref<UISubMesh>> shown = SubMeshes();
    const std::span<const DistanceTextGenerator::SubMesh> parts = Fields().SubMeshes();
    // A text with one font and no icons ends here, before a list is made.
    if (parts.empty() && shown.empty()) return;

    const Ref<VertexList> quads = New<VertexList>();
    for (std::size_t index = 0; index < std::max(parts.size(), shown.size()); ++index) {
        if (index == shown.size()) {
            const Ref<RectTransform> rect = RectTransform::Create("SubMesh", GetSceneObject());
            // Stretched to the text's rectangle without margins, so the child follows its size.
            rect->SetAnchors({0, 0}, {1, 1});
            rect->SetOffsets({}, {});
            shown.push_back(rect->GetSceneObject().AddComponent<UISubMesh>());
        }
        UISubMesh& subMesh = *shown[index];
        // Set on each pass and not only at creation: the quads are placed from the text's pivot,
        // and after a change of it the child's would lie shifted against the text.
        subMesh.GetRectTransform().SetPivot(GetRectTransform().Pivot());
        quads->Clear();
        if (index >= parts.size()) {
            subMesh.Show(*quads, nullptr, nullptr);
            continue;
        }
        const DistanceTextGenerator::SubMesh& part = parts[index];
        AddQuads(*quads, part.quads);
        // With the text's own material, fallback glyphs get the same outline or softness as the
        // rest, while sprites are drawn plainly.
        if (part.font) {
            subMesh.Show(*quads, FaceMaterial(), part.font->GetTexture());
        } else {
            subMesh.Show(*quads, DefaultMaterial(), part.texture);
        }
    }
}

void UIText::OnFontRebuilt(const Ref<Font>& font) {
    // The users are gathered first and marked afterwards, so that marking cannot disturb the lists
    // being walked.
    std::vector<Ref<UIText>> users;
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        if (&canvas->SortingCanvas() != canvas.Get()) continue;
        for (const Ref<Graphic>& graphic : canvas->Graphics()) {
            const Ref<UIText> text = graphic.As<UIText>();
            if (text && std::ranges::find(text->FallbackFonts(), font) != text->FallbackFonts().end()) {
                users.push_back(text);
            }
        }
    }
    for (const Ref<UIText>& text : users) {
        // Only marks the text, which then lays itself out again in its next rebuild; the world
        // text remakes its mesh on the spot.
        if (text) text->SetVerticesDirty();
    }
}

void UIText::Describe(Class<UIText, Text>& type) {
    // The readable property may give a sub-mesh's set, so only the text's own is stored.
    type.Property("spriteAsset", &UIText::GetSpriteSet, &UIText::SetSpriteSet)
        .Stored("m_spriteAsset", &UIText::m_spriteSet)
        .Property("fallbackFonts", &UIText::FallbackFonts, &UIText::SetFallbackFonts, Stored)
        .Property("fontMaterial", &UIText::FaceMaterial);
}

const Described<UISubMesh> kUISubMesh("DistanceText.UISubMesh");
const Described<UIText> kUIText("DistanceText.UIText");

}  // namespace vorn::distance_text
