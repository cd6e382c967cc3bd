/*
 * Turns the text it is given into the text shown, and the base's glyph quads into quads that carry
 * their corners. SetText settles m_text and marks what has to be rebuilt. PopulateMesh lets the
 * base write into m_glyphs instead of the real mesh, then passes the vertices four at a time
 * through m_TempVerts to AddUIVertexQuad, which appends them to that mesh.
 */
#include "ui/graphics/vorn_text.h"

#include "base/log.h"
#include "base/types/class.h"
#include "ui/graphics/localization.h"

namespace vorn {

void VornText::SetText(std::string text) {
    if (text.empty()) {
        if (m_text.empty()) return;
        m_text.clear();
        SetVerticesDirty();
        return;
    }
    // For a Static text this compares a key with the text already shown. Where the key "k" shows
    // "Play", a second "k" is looked up again, while "Play" itself changes nothing.
    if (text == m_text) return;
    switch (m_Type) {
        case TextType::Default: m_text = std::move(text); break;
        case TextType::Static: m_text = Localization::GetLocalText(text); break;
        // A type stored by a build that had more of them keeps the text it has.
        default:
            // std::exchange returns the old flag as it sets the new one, so each object warns
            // once.
            if (!std::exchange(m_warnedOfType, true)) {
                Log::Warning(
                    "VornText on {} has the type {}, which is neither Static nor Default, and keeps its text",
                    GetSceneObject().Name(), static_cast<int>(m_Type));
            }
            break;
    }
    SetVerticesDirty();
    SetLayoutDirty();
}

void VornText::AddUIVertexQuad(VertexList& mesh, const Quad& verts) const {
    static constexpr std::array<Vector2, 4> kCorners{QuadUV0, QuadUV1, QuadUV2, QuadUV3};
    // Taken before the four are added, so that the indices fit a mesh that already has vertices:
    // with 8 in it, the triangles are 8, 9, 10 and 10, 11, 8.
    const int first = mesh.Count();
    for (int corner = 0; corner < 4; ++corner) {
        const Vertex& given = verts[corner];
        mesh.AddVertex({.position = given.position,
                        .normal = given.normal,
                        .tangent = given.tangent,
                        .color = given.color,
                        .uv0 = given.uv0,
                        .uv1 = kCorners[corner]});
    }
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first + 2, first + 3, first);
}

void VornText::Awake() {
    Text::Awake();
    SetMaterialDirty();
}

void VornText::PopulateMesh(VertexList& mesh) {
    m_glyphs->Clear();
    Text::PopulateMesh(*m_glyphs);
    const std::span<const Vertex> glyphs = std::as_const(*m_glyphs).Vertices();
    mesh.Reserve(static_cast<int>(glyphs.size()));
    // A last group of fewer than four is dropped: 10 vertices give two quads. Adding to first,
    // rather than subtracting from the unsigned size, keeps an empty text from wrapping round.
    for (std::size_t first = 0; first + 4 <= glyphs.size(); first += 4) {
        std::copy_n(glyphs.begin() + static_cast<std::ptrdiff_t>(first), 4, m_TempVerts.begin());
        AddUIVertexQuad(mesh, m_TempVerts);
    }
}

void VornText::Describe(Class<VornText, Text>& type) {
    type.Method(
            "AddUIVertexQuad",
            [](VornText& self, VertexList& mesh, const std::vector<Vertex>& verts) {
                // Vertices past the fourth are ignored.
                if (verts.size() < 4) throw Error("a quad has four vertices, not {}", verts.size());
                self.AddUIVertexQuad(mesh, {verts[0], verts[1], verts[2], verts[3]});
            },
            Names("vertexHelper", "verts"))
        .Property("text", &VornText::GetText,
                  [](VornText& self, std::optional<std::string> text) { self.SetText(text.value_or("")); })
        .Stored("m_Type", &VornText::m_Type)
        // The text as shown, so that a copy shows it too and does not take it for a key.
        .Stored("m_Text", &VornText::m_text);
}

const Described<VornText> kVornText("VornText");
const DescribedEnum<VornText::TextType> kTextType("VornText.TextType",
                                                  {{"Static", VornText::TextType::Static},
                                                   {"Default", VornText::TextType::Default}});

}  // namespace vorn
