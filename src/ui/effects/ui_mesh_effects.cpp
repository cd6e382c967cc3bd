/*
 * Recolours or moves the vertices of a graphic's mesh in place, by where each vertex lies in a
 * reference rectangle. Both ModifyMesh methods follow one order: ReferenceRect measures the
 * rectangle and stores it with its corners, Measures then checks the sides that will be divided
 * by, and only after that does the loop over the vertices run. The gradient's colour setters touch
 * no mesh themselves; they mark the vertices dirty when a colour changed.
 */
#include "ui/effects/ui_mesh_effects.h"

#include "base/log.h"
#include "base/types/class.h"

namespace vorn {

// Fills both `corners` and `m_rect`, which Measures and the trapezoid read afterwards, so it has
// to run first in each rebuild. The returned reference is to `m_rect` and changes with the next
// call. Corners at (-50, -20), (-50, 20) and (50, 20) give x -50, y -20, width 100 and height 40.
const Rect& ReferenceRectEffect::ReferenceRect() {
    const RectTransform& reference = customRectTransform ? *customRectTransform : GetRectTransform();
    corners = reference.LocalCorners();
    m_rect = Rect::Between({corners[0].x, corners[0].y}, {corners[2].x, corners[1].y});
    return m_rect;
}

bool ReferenceRectEffect::Measures(int axis) {
    if (m_rect.Size()[axis] != 0) return true;
    // The exchange sets the flag and gives its old value, so an effect warns once in all, not once
    // for each axis.
    if (!std::exchange(m_warned, true)) {
        Log::Warning("{} on {} leaves the mesh as it is along {}: its reference rectangle has no {}",
                     GetType().ShortName(), GetSceneObject().Name(), axis == 0 ? "x" : "y",
                     axis == 0 ? "width" : "height");
    }
    return false;
}

namespace {

// In whole steps of the bytes, as the colours are kept.
Color32 Lerp32(Color32 from, Color32 to, float t) {
    // With t held to 0..1, a vertex outside the rectangle takes the nearer end colour, and no
    // channel leaves the range of a byte. The difference b - a is an int and may be negative. The
    // cast drops the fraction: from 0 to 255 at 0.5 gives 127.5, kept as 127.
    t = Clamp01(t);
    const auto channel = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(static_cast<float>(a) + static_cast<float>(b - a) * t);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace

void UIGradient::ModifyMesh(VertexList& mesh) {
    const Rect& rect = ReferenceRect();
    // Each mode divides only by the sides that it measures along.
    const bool measured = gradientMode == UIImageGradientMode::Horizontal   ? Measures(0)
                          : gradientMode == UIImageGradientMode::Vertical   ? Measures(1)
                          : gradientMode == UIImageGradientMode::FourCorner ? Measures(0) && Measures(1)
                                                                            : true;
    // Leaving here keeps GradientAt from dividing by a side of length zero.
    if (!measured) return;
    for (Vertex& vertex : mesh.Vertices()) {
        // The gradient multiplies the colour that the vertex already has, so the graphic's own
        // tint and alpha still count, and a white gradient changes nothing.
        vertex.color = Color32::From(vertex.color.ToColor() * GradientAt(vertex.position, rect).ToColor());
    }
}

Color32 UIGradient::GradientAt(Vector3 position, const Rect& rect) const {
    // These are lambdas so that a mode divides only by the side it uses: Horizontal works on a
    // rectangle without height, for which `up` would divide by zero.
    const auto across = [&] { return (position.x - rect.x) / rect.width; };
    const auto up = [&] { return (position.y - rect.y) / rect.height; };
    switch (gradientMode) {
        case UIImageGradientMode::Horizontal:
            return Lerp32(Color32::From(colorA), Color32::From(colorB), across());
        case UIImageGradientMode::Vertical: return Lerp32(Color32::From(colorA), Color32::From(colorB), up());
        case UIImageGradientMode::FourCorner: {
            const float a = across(), b = up();
            // Each corner's weight is the product of its closeness along both axes, and the four
            // add up to 1. At a = 0.25 and b = 0.5, A and B weigh 0.375 each, C and D 0.125 each.
            return Color32::From(colorA * ((1 - a) * (1 - b)) + colorD * (a * (1 - b)) +
                                 colorB * ((1 - a) * b) + colorC * (a * b));
        }
    }
    // Reached only by a mode value outside the three cases, which ModifyMesh lets through
    // unmeasured. White leaves the vertex colours as they are.
    return {255, 255, 255, 255};
}

// A shorter list leaves the remaining colours alone, entries after the fourth are ignored, and an
// empty list does nothing. However many colours change, the vertices are marked dirty once.
void UIGradient::SetColor(const std::vector<Color>& colors) {
    Color* const fields[] = {&colorA, &colorB, &colorC, &colorD};
    bool changed = false;
    for (std::size_t index = 0; index < std::min(colors.size(), std::size(fields)); ++index) {
        changed |= Assign(*fields[index], colors[index]);
    }
    if (changed) SetVerticesDirty();
}

void UIGradient::Recolor(Color& field, Color color) {
    if (Assign(field, color)) SetVerticesDirty();
}

void UIGradient::SetColorA(Color color) {
    Recolor(colorA, color);
}
void UIGradient::SetColorB(Color color) {
    Recolor(colorB, color);
}
void UIGradient::SetColorC(Color color) {
    Recolor(colorC, color);
}
void UIGradient::SetColorD(Color color) {
    Recolor(colorD, color);
}

void UITrapezoidDeform::ModifyMesh(VertexList& mesh) {
    const Rect& rect = ReferenceRect();
    // Corner 3 is the bottom right one, so this is the middle of the width.
    const float centreX = rect.x + (corners[3].x - rect.x) * 0.5f;
    const float centreY = rect.y + rect.height * 0.5f;
    // The left and right edges fade across the width, the top and bottom ones up the height: a side of no
    // length stops only the edges that fade along it.
    const bool alongX = (deformLeft || deformRight) && Measures(0);
    // Measures is asked only when an edge of that axis is switched on, so a flat rectangle brings
    // no warning about an axis that nobody uses.
    const bool alongY = (deformUp || deformDown) && Measures(1);
    if (!alongX && !alongY) return;
    for (Vertex& vertex : mesh.Vertices()) {
        Vector3& at = vertex.position;
        // Both fractions are taken before any edge moves the vertex. Otherwise the left and right
        // edges, which change y, would alter how strongly the top and bottom ones act.
        const float tx = alongX ? (at.x - rect.x) / rect.width : 0;
        const float ty = alongY ? (at.y - rect.y) / rect.height : 0;
        // The pull is full at the left edge (tx 0) and gone at the right one (tx 1). With y from 0
        // to 100 and leftScale 0.5, the top left vertex goes from 100 to 75 and the bottom left
        // one from 0 to 25, which halves the edge.
        if (alongX && deformLeft)
            at.y = Lerp(at.y, centreY, (1 - tx) * (1 - leftScale)) + (1 - tx) * leftOffset;
        // Works on the y that the left edge has already changed, so the two pulls compound. With
        // both scales 0, a vertex at y 100 and tx 0.5 goes first to 75, then to 62.5.
        if (alongX && deformRight) at.y = Lerp(at.y, centreY, tx * (1 - rightScale)) + tx * rightOffset;
        if (alongY && deformUp) at.x = Lerp(at.x, centreX, ty * (1 - upScale)) + ty * upOffset;
        if (alongY && deformDown) {
            at.x = Lerp(at.x, centreX, (1 - ty) * (1 - downScale)) + (1 - ty) * downOffset;
        }
    }
}

// The base named here is MeshEffect, not ReferenceRectEffect, so each effect describes the
// inherited customRectTransform itself.
void UIGradient::Describe(Class<UIGradient, MeshEffect>& type) {
    type.Field("customRectTransform", &UIGradient::customRectTransform, Stored)
        .Field("gradientMode", &UIGradient::gradientMode, Stored)
        .Field("colorA", &UIGradient::colorA, Stored)
        .Field("colorB", &UIGradient::colorB, Stored)
        .Field("colorC", &UIGradient::colorC, Stored)
        .Field("colorD", &UIGradient::colorD, Stored)
        .Method("SetColor", &UIGradient::SetColor)
        .Method("SetColorA", &UIGradient::SetColorA)
        .Method("SetColorB", &UIGradient::SetColorB)
        .Method("SetColorC", &UIGradient::SetColorC)
        .Method("SetColorD", &UIGradient::SetColorD);
}

void UITrapezoidDeform::Describe(Class<UITrapezoidDeform, MeshEffect>& type) {
    type.Field("customRectTransform", &UITrapezoidDeform::customRectTransform, Stored)
        .Field("deformLeft", &UITrapezoidDeform::deformLeft, Stored)
        .Field("leftScale", &UITrapezoidDeform::leftScale, Stored)
        .Field("leftOffset", &UITrapezoidDeform::leftOffset, Stored)
        .Field("deformRight", &UITrapezoidDeform::deformRight, Stored)
        .Field("rightScale", &UITrapezoidDeform::rightScale, Stored)
        .Field("rightOffset", &UITrapezoidDeform::rightOffset, Stored)
        .Field("deformUp", &UITrapezoidDeform::deformUp, Stored)
        .Field("upScale", &UITrapezoidDeform::upScale, Stored)
        .Field("upOffset", &UITrapezoidDeform::upOffset, Stored)
        .Field("deformDown", &UITrapezoidDeform::deformDown, Stored)
        .Field("downScale", &UITrapezoidDeform::downScale, Stored)
        .Field("downOffset", &UITrapezoidDeform::downOffset, Stored);
}

const Described<UIGradient> kUIGradient("UIGradient");
const Described<UITrapezoidDeform> kUITrapezoidDeform("UITrapezoidDeform");
const DescribedEnum<UIImageGradientMode> kUIImageGradientMode(
    "UIImageGradientMode", {{"Horizontal", UIImageGradientMode::Horizontal},
                            {"Vertical", UIImageGradientMode::Vertical},
                            {"FourCorner", UIImageGradientMode::FourCorner}});

}  // namespace vorn
