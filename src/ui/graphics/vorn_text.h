// The studio's text. A Static one takes what it is given as a key of the string table and shows the localised
// text; each glyph quad carries its corners in uv1, (0, 0), (0, 1), (1, 1) and (1, 0), for the studio's text
// shader.
#pragma once

#include "uikit/text/text.h"

namespace vorn {

class VornText final : public Text {
public:
    enum class TextType { Static = 0, Default = 1 };

    static constexpr Vector2 QuadUV0{0, 0};
    static constexpr Vector2 QuadUV1{0, 1};
    static constexpr Vector2 QuadUV2{1, 1};
    static constexpr Vector2 QuadUV3{1, 0};

    void SetText(std::string text) override;

    // Appends the four with the corners in uv1, and their two triangles.
    void AddUIVertexQuad(VertexList& mesh, const Quad& verts) const;

    static void Describe(Class<VornText, Text>& type);

    TextType m_Type = TextType::Static;

protected:
    void Awake() override;
    void PopulateMesh(VertexList& mesh) override;

private:
    // The base's glyph quads, before they are given their corners.
    Ref<VertexList> m_glyphs = New<VertexList>();
    Quad m_TempVerts{};
    bool m_warnedOfType = false;
};

}  // namespace vorn
