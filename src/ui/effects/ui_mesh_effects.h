// Two effects that designers put beside any graphic: UIGradient recolours its vertices with a gradient of two
// colours or of four corners, and UITrapezoidDeform draws each edge towards the centre, or shifts it, to make
// the rectangle a trapezoid. Both measure over a reference rectangle: that of `customRectTransform` when it
// is set, else their own. They act on every mesh that the graphic hands them, enabled or not.
#pragma once

#include <array>
#include <string_view>

#include "uikit/drawing/mesh_effect.h"

namespace vorn {

// What the two effects share: the reference rectangle, found anew at each rebuild.
class ReferenceRectEffect : public MeshEffect {
public:
    Ref<RectTransform> customRectTransform;

    bool ActsWhileDisabled() const override { return true; }

protected:
    ReferenceRectEffect() = default;

    // From left to right and bottom to top, with the corners below.
    const Rect& ReferenceRect();
    // Whether that rectangle has a length along x (axis 0) or y (axis 1) to measure by. Warned of once when
    // it has none, as the mesh then stays as it is along that axis.
    bool Measures(int axis);

    // Bottom left, top left, top right, bottom right.
    RectTransform::Corners corners{};

private:
    Rect m_rect;
    bool m_warned = false;
};

enum class UIImageGradientMode { Horizontal, Vertical, FourCorner };

class UIGradient final : public ReferenceRectEffect {
public:
    void ModifyMesh(VertexList& mesh) override;

    // The first four replace colorA to colorD.
    void SetColor(const std::vector<Color>& colors);
    void SetColorA(Color color);
    void SetColorB(Color color);
    void SetColorC(Color color);
    void SetColorD(Color color);

    static void Describe(Class<UIGradient, MeshEffect>& type);

    UIImageGradientMode gradientMode = UIImageGradientMode::Horizontal;
    // Horizontal and Vertical go from A at the left or the bottom to B. Four corners are A at the bottom
    // left, B at the top left, C at the top right and D at the bottom right.
    Color colorA = kWhite, colorB = kWhite, colorC = kWhite, colorD = kWhite;

private:
    Color32 GradientAt(Vector3 position, const Rect& rect) const;
    void Recolor(Color& field, Color color);
};

// The names of the gradient modes for the editing tools' picker, beside their values.
struct UIEnumTranslate {
    static constexpr std::array<std::string_view, 3> UIImageGradientModeTrs{"水平渐变", "垂直渐变",
                                                                            "四角渐变"};
    static constexpr std::array<int, 3> UIImageGradientModeIdx{0, 1, 2};
};

// A scale of 1 keeps an edge's length and 0 gathers it at the centre line; the offset then moves it. The left
// and right edges change along y, the top and bottom ones along x, each fading to nothing at the far edge.
class UITrapezoidDeform final : public ReferenceRectEffect {
public:
    void ModifyMesh(VertexList& mesh) override;

    static void Describe(Class<UITrapezoidDeform, MeshEffect>& type);

    bool deformLeft = false;
    float leftScale = 1, leftOffset = 0;
    bool deformRight = false;
    float rightScale = 1, rightOffset = 0;
    bool deformUp = false;
    float upScale = 1, upOffset = 0;
    bool deformDown = false;
    float downScale = 1, downOffset = 0;
};

}  // namespace vorn
