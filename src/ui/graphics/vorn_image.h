// The studio's image: the toolkit's image, mirrored in place or by mirrored copies, graded by colour,
// feathered at its edges, and carrying the channels that the studio's canvas shader reads: uv1 the place in
// the layout, uv2 the overlay's tiling, uv3 its mip level and blend, and the effect's normal and tangent. Its
// material values can be animated; while `enableAnimation` is on, the image draws with a copy of its own into
// which they are pushed every frame.
#pragma once

#include <utility>
#include <vector>

#include "uikit/drawing/image.h"

namespace vorn {

class VornImage final : public Image {
public:
    enum class FlipDirection {
        None = 0,
        // Drawn on the left half and mirrored onto the right.
        Horziontal = 1,
        // Drawn on the top half and mirrored onto the bottom.
        Vertical = 2,
        // Drawn on the top left quarter and mirrored into the other three.
        FourCorner = 3,
        HorizontalNotCopy = 4,
        VerticalNotCopy = 5,
        // A half turn.
        DiagonalNotCopy = 6,
    };
    enum class ImageGradientMode {
        None = 0,
        HorziontalHalf = 1,
        VerticalHalf = 2,
        HorziontalFull = 3,
        VerticalFull = 4,
        HorziontalThreeSegement = 5,
        VerticalThreeSegement = 6,
        OnlyFlipPart = 7,
    };
    // The block of a mirrored mesh that a vertex is in, in the order the blocks are made.
    enum class FlipPart { Part1 = 0, Part2 = 1, Part3 = 2, Part4 = 3 };

    static constexpr Vector3 s_DefaultNormal{0, 0, -1};
    static constexpr Vector4 s_DefaultTangent{1, 0, 0, -1};

    // The element's colour.
    using Image::SetColor;
    // The first three replace colorA, colorB and colorC.
    void SetColor(const std::vector<Color>& colors);
    void SetColorA(Color color);
    void SetColorB(Color color);
    void SetColorC(Color color);

    bool AntiAliasing() const { return m_AntiAliasing; }
    void SetAntiAliasing(bool on) { ChangeGeometry(m_AntiAliasing, on); }
    float AntiAliasingSize() const { return m_AntiAliasingSize; }
    void SetAntiAliasingSize(float size) { ChangeGeometry(m_AntiAliasingSize, size); }
    bool BlurInside() const { return m_BlurInside; }
    void SetBlurInside(bool inside) { ChangeGeometry(m_BlurInside, inside); }
    FlipDirection GetFlipDirection() const { return m_FlipDirection; }
    void SetFlipDirection(FlipDirection direction) { ChangeGeometry(m_FlipDirection, direction); }
    ImageGradientMode GetGradientMode() const { return m_gradientMode; }
    void SetGradientMode(ImageGradientMode mode) { ChangeGeometry(m_gradientMode, mode); }

    // Takes the animated values from the material that the image draws with.
    void GetMaterialProps();
    // Puts them into m_ModifiedMaterial, while `enableAnimation` is on.
    void UpdateMaterialProps();
    void SetCustomMaterialProperties(Material& material) const;
    void ResetColorGradientParams() {}
    void ResetBlinkParams() {}
    void EditorUpdate(float /*deltaTime*/) {}

    // The sprite's size, twice as wide or high for each way that the image is mirrored by a copy.
    void SetNativeSize() override;
    void SetLayoutDirty() override;
    void SetMaterialDirty() override;
    void Update() override;

    static void Describe(Class<VornImage, Image>& type);

    Color colorA = kWhite, colorB = kWhite, colorC = kWhite;
    // Of the outer vertices of the feather.
    Color antiAliasingColor{1, 1, 1, 0};
    // Off, the vertices carry the neutral normal and tangent, which turn the shader's effects off.
    bool enableOrmelUIEffect = false;
    // Kept for the scripts.
    bool alphaRaycast = false;
    float selectedEffectIdx = 0;
    bool enableOverlayTexture = false;
    Ref<Texture> overlayTexture;
    float overlayMipLevel = 0, overlayBlend = 0;
    Vector2 overlayTexTile;

    // The animated values. The fields ending in S scale a texture, those in T offset it; rotations are in
    // degrees.
    Color _Color{0, 0, 0, 0};
    Vector2 _MainTex_S, _MainTex_T, _SubTex_S, _SubTex_T, _MaskTex_S, _MaskTex_T;
    float _MainTexRotation = 0, _SubTexRotation = 0, _DistortTexRotation = 0, _VertexWaveRotation = 0,
          _MaskTexRotation = 0;
    float _DissolveOpacity = 0, _Hardness = 0;
    bool enableAnimation = false;
    // Hides the image: it has no vertices, and asks for neither a new material nor a new layout.
    bool clip = false;

    bool m_AntiAliasing = false;
    float m_AntiAliasingSize = 1;
    bool m_BlurInside = true;
    FlipDirection m_FlipDirection = FlipDirection::None;
    ImageGradientMode m_gradientMode = ImageGradientMode::None;
    // The image's own copy of its material, made when animation is first turned on.
    Ref<Material> m_ModifiedMaterial;

protected:
    void Awake() override;
    void PopulateMesh(VertexList& mesh) override;
    void UpdateMaterial() override;

private:
    // Bottom to top, left to right, top to bottom and right to left; a key met again keeps its first vertex.
    using EdgeList = std::vector<std::pair<float, int>>;

    Rect GetDrawPixelAdjustedRect() const;
    Rect ModifyRectByFlipDirection(Rect rect) const;

    void AddLayout(VertexList& mesh, const Rect& pixel, const Rect& element) const;
    void RemapImage(VertexList& mesh) const;
    void CopyImage(VertexList& mesh) const;
    Color32 GradientColorAt(Vector3 position, FlipPart part) const;
    void RecodKeyIndex(Vector3 position, int index) const;
    void AddEdgeQuad(VertexList& mesh, const EdgeList& edge, Vector3 offset) const;
    void SetUIEffectParams(VertexList& mesh) const;

    void Recolor(Color& field, Color color);
    // The material that it draws with.
    const Ref<Material>& DrawnMaterial() const;

    // What the copy was made from.
    Ref<Material> m_copiedFrom;
    bool m_drawsCopy = false;
};

}  // namespace vorn
