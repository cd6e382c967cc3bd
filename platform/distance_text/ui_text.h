// A UI text drawn from distance fields, sharp at any size, with inline sprites. It is laid out and edited
// like the plain text; what another font or its sprite set draws is shown by sub-meshes on its children.
#pragma once

#include "distance_text/distance_text_generator.h"
#include "uikit/text/text.h"

namespace vorn::distance_text {

// Shows a part of a distance-field text that has a texture of its own. The text makes these as it needs them.
class UISubMesh final : public Graphic {
public:
    UISubMesh();

    // The text's sprite set, when the text has none of its own.
    Ref<SpriteSet> spriteAsset;

    Ref<Texture> MainTexture() const override { return m_texture; }
    // The quads are in the canvas units of the text's rectangle.
    void Show(const VertexList& quads, const Ref<Material>& material, const Ref<Texture>& texture);

    static void Describe(Class<UISubMesh, Graphic>& type);

protected:
    void PopulateMesh(VertexList& mesh) override;

private:
    Ref<VertexList> m_quads = New<VertexList>();
    Ref<Texture> m_texture;
};

class UIText final : public Text {
public:
    UIText();

    // Its own, else that of its first sub-mesh.
    Ref<SpriteSet> GetSpriteSet() const;
    void SetSpriteSet(const Ref<SpriteSet>& spriteSet);
    const std::vector<Ref<Font>>& FallbackFonts() const { return Fields().FallbackFonts(); }
    void SetFallbackFonts(std::vector<Ref<Font>> fonts);
    // The material drawn with: its own, or the distance-field one.
    Ref<Material> FaceMaterial() const;

    static void Describe(Class<UIText, Text>& type);

protected:
    void PopulateMesh(VertexList& mesh) override;
    void UpdateMaterial() override;

private:
    DistanceTextGenerator& Fields() const { return static_cast<DistanceTextGenerator&>(Generator()); }
    std::vector<Ref<UISubMesh>> SubMeshes() const;
    void ShowSubMeshes();
    // The plain text tells those whose own font it is; this tells those that fall back on it.
    static void OnFontRebuilt(const Ref<Font>& font);

    Ref<SpriteSet> m_spriteSet;
};

}  // namespace vorn::distance_text
