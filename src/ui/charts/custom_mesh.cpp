/*
 * Replaces the triangles of a graphic's quad with those of a polygon. ModifyMesh measures the quad
 * with Frame, refreshes the ray directions in CacheAngles and lays out the corners in MakeCorners;
 * then Fill, Skeleton or Outline writes the new triangles. Line widths and mitres are worked out
 * in texture coordinates, which PositionOffset converts to positions. The scratch lists belong to
 * the class and not the instance, so one rebuild must finish before another of the same class
 * starts.
 */
#include "ui/charts/custom_mesh.h"

#include <numbers>

#include "base/types/class.h"
#include "uikit/canvas/vertex_list.h"

namespace vorn {
namespace {

// Lengths, line widths and sines no larger than this count as zero.
constexpr float kTolerance = 0.0001f;

// Treats 255 as one and rounds down: 128 and 128 give 16384 / 255, which is 64. The product is
// computed as an int, so it does not overflow the byte.
Color32 Multiplied(Color32 a, Color32 b) {
    const auto channel = [](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(x * y / 255);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// Positive when b lies counterclockwise of a: (1, 0) and (0, 1) give 1.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// The unit vector, or zero for one without length.
Vector2 Direction(Vector2 vector) {
    const float length = Magnitude(vector);
    return length > kTolerance ? vector / length : Vector2{};
}

}  // namespace

// Marks the vertices dirty even when the value is unchanged. Code that writes the public fields
// directly bypasses this and has to ask for the rebuild itself.
template <class T>
void PolygonMesh::Change(T& field, const T& value) {
    field = value;
    SetVerticesDirty();
}

void PolygonMesh::SetDrawType(MeshType type) {
    Change(drawType, type);
}
void PolygonMesh::SetParameters(const Array<float>& values) {
    Change(parameters, values);
}
void PolygonMesh::SetStartAngleDegree(float degrees) {
    Change(startAngleDegree, degrees);
}
void PolygonMesh::SetLineWidth(float width) {
    Change(lineWidth, width);
}
void PolygonMesh::SetOuterColor(Color color) {
    Change(outerColor, color);
}
void PolygonMesh::SetInnerColor(Color color) {
    Change(innerColor, color);
}

// A chart without corners, or a graphic without a quad to measure, draws nothing.
void PolygonMesh::ModifyMesh(VertexList& mesh) {
    if (!IsActiveAndEnabled()) return;
    const Scratch scratch = Shared();
    mesh.GetTriangleStream(scratch.stream);
    const int corners = CornerCount();
    if (scratch.stream.size() < 3 || corners == 0) {
        scratch.stream.clear();
        mesh.Clear();
        return;
    }
    // The first and third vertices are taken as opposite corners of the quad. This one is a copy
    // because the stream is cleared and refilled while the drawing methods still read it.
    const Vertex first = scratch.stream[0];
    Frame(first, scratch.stream[2]);
    CacheAngles(corners);
    MakeCorners(first, scratch.inner);
    // Fill walks however many points there are, but Skeleton and Outline index one for each
    // parameter: 5 parameters with 4 positions would read past the end.
    if (verticeType == VerticeType::CustomPositions && drawType != MeshType::Fill &&
        std::ssize(scratch.inner) < corners) {
        scratch.stream.clear();
        throw Error("{} on \"{}\" has {} positions for {} parameters", GetType().ShortName(),
                    GetSceneObject().Name(), scratch.inner.size(), corners);
    }

    scratch.stream.clear();
    switch (drawType) {
        case MeshType::Fill: Fill(first, scratch.inner, scratch.stream); break;
        case MeshType::Skeleton: Skeleton(first, scratch.inner, scratch.stream); break;
        case MeshType::Outline: Outline(scratch.inner, scratch.outer, scratch.stream); break;
    }
    mesh.Clear();
    mesh.AddTriangleStream(scratch.stream);
    scratch.stream.clear();
}

// For a quad from (0, 0) to (200, 100), the centre is (100, 50) and the units are the half-sizes,
// 100 along x and 50 along y. They carry the sign of centre minus first vertex, so they point
// right and up when that vertex is the bottom left one.
void PolygonMesh::Frame(const Vertex& first, const Vertex& third) {
    _centerPosition = (first.position + third.position) / 2;
    _xUnit = {_centerPosition.x - first.position.x, 0, 0};
    _yUnit = {0, _centerPosition.y - first.position.y, 0};
    _centerUv = (first.uv0 + third.uv0) / 2;
    _outterMultipliedColor = Multiplied(first.color, Color32::From(outerColor));
    _innerMultipliedColor = Multiplied(first.color, Color32::From(innerColor));
}

void PolygonMesh::CacheAngles(int corners) {
    // Sines and cosines depend on the start angle and the number of corners alone, so new
    // parameter values of the same count reuse them. The subclass decides how large a difference
    // in the angle counts as a change.
    if (_cacheStartAngleDegree && !AngleChanged(*_cacheStartAngleDegree) &&
        std::ssize(_cacheSines) == corners) {
        return;
    }
    _cacheStartAngleDegree = startAngleDegree;
    _cacheSines.clear();
    _cacheCosines.clear();
    // Turns a clockwise angle from straight up into the counterclockwise angle from the right that
    // sine and cosine expect. With a start of 0 and 4 corners, the rays lie at 90, 0, -90 and -180
    // degrees: up, right, down, left.
    const double start = (90.0 - startAngleDegree) / 180 * std::numbers::pi;
    for (int index = 0; index < corners; ++index) {
        const double angle = start - 2 * std::numbers::pi / corners * index;
        _cacheSines.push_back(static_cast<float>(std::sin(angle)));
        _cacheCosines.push_back(static_cast<float>(std::cos(angle)));
    }
}

void PolygonMesh::MakeCorners(const Vertex& first, std::vector<Vertex>& corners) const {
    corners.clear();
    // In a fan the corners are the rim and take the outer colour. In an outline they are the inner
    // edge of the band, and for spokes Shifted replaces the colour.
    const Color32 color = drawType == MeshType::Fill ? _outterMultipliedColor : _innerMultipliedColor;
    const Vector2 uX{_centerUv.x - first.uv0.x, 0}, uY{0, _centerUv.y - first.uv0.y};
    if (verticeType == VerticeType::EvenParams) {
        for (int index = 0; index < CornerCount(); ++index) {
            // With half-sizes of 100 and 50, a reach of 0.5 puts a corner 50 to the right on the
            // ray at 0 degrees, but 25 up on the ray at 90.
            const float reach = parameters[index];
            Vertex corner = first;
            corner.position =
                _centerPosition + (_xUnit * _cacheCosines[index] + _yUnit * _cacheSines[index]) * reach;
            corner.uv0 = _centerUv + (uX * _cacheCosines[index] + uY * _cacheSines[index]) * reach;
            corner.color = color;
            corners.push_back(corner);
        }
        return;
    }
    // Each point serves both as texture coordinate and as offset from the first vertex: in a
    // rectangle of 200 by 100, (0.5, 1) lies 100 to the right and 100 up.
    for (const Vector2 point : positions) {
        Vertex corner = first;
        corner.position = first.position + PositionOffset(point);
        corner.uv0 = point;
        corner.color = color;
        corners.push_back(corner);
    }
}

// By the rectangle's full width and height: with texture coordinates from 0 to 1, an offset is a fraction of
// the rectangle.
Vector3 PolygonMesh::PositionOffset(Vector2 uvOffset) const {
    // The units are half-sizes, hence the doubling. The absolute values keep a positive offset
    // pointing right and up whichever corner the first vertex is.
    return {uvOffset.x * 2 * std::abs(_xUnit.x), uvOffset.y * 2 * std::abs(_yUnit.y), 0};
}

// Texture coordinate and position move together, so when the coordinates span 0 to 1 a wider line
// uncovers more of the texture instead of stretching it.
Vertex PolygonMesh::Shifted(const Vertex& base, Vector2 uvOffset, Color32 color) const {
    Vertex vertex = base;
    vertex.uv0 += uvOffset;
    vertex.position += PositionOffset(uvOffset);
    vertex.color = color;
    return vertex;
}

void PolygonMesh::Fill(const Vertex& first, const std::vector<Vertex>& corners,
                       std::vector<Vertex>& stream) const {
    Vertex centre = first;
    centre.position = _centerPosition;
    centre.uv0 = _centerUv;
    centre.color = _innerMultipliedColor;
    const std::size_t count = corners.size();
    for (std::size_t index = 0; index < count; ++index) {
        stream.push_back(centre);
        stream.push_back(corners[index]);
        // The remainder closes the fan: with 4 corners, the last triangle joins corner 3 to corner
        // 0.
        stream.push_back(corners[(index + 1) % count]);
    }
}

// A spoke to a corner at the centre has no direction of its own, and takes that of its ray.
void PolygonMesh::Skeleton(const Vertex& first, const std::vector<Vertex>& corners,
                           std::vector<Vertex>& stream) const {
    Vertex centre = first;
    centre.position = _centerPosition;
    centre.uv0 = _centerUv;
    const Vector2 uX{_centerUv.x - first.uv0.x, 0}, uY{0, _centerUv.y - first.uv0.y};
    const float half = lineWidth / 2;
    for (int index = 0; index < CornerCount(); ++index) {
        Vector2 along = Direction(corners[index].uv0 - _centerUv);
        if (along == Vector2{}) along = Direction(uX * _cacheCosines[index] + uY * _cacheSines[index]);
        // The spoke's direction turned a quarter clockwise, so (0, 1) gives (1, 0). Half the width
        // goes to each side, which centres the spoke on its line.
        const Vector2 side = Vector2{along.y, -along.x} * half;
        const Vertex a = Shifted(centre, -side, _innerMultipliedColor);
        const Vertex b = Shifted(centre, side, _innerMultipliedColor);
        const Vertex c = Shifted(corners[index], -side, _outterMultipliedColor);
        const Vertex d = Shifted(corners[index], side, _outterMultipliedColor);
        // Two triangles that share the diagonal from a to d; the colour runs from inner at the
        // centre to outer at the corner.
        stream.insert(stream.end(), {a, c, d, d, b, a});
    }
}

void PolygonMesh::Outline(const std::vector<Vertex>& corners, std::vector<Vertex>& outer,
                          std::vector<Vertex>& stream) const {
    const int count = CornerCount();
    // Which way round the corners go, for the mitres that have no direction of their own.
    float area = 0;
    // Sums up twice the signed area, of which the sign alone is used. The clockwise square (0, 0),
    // (0, 1), (1, 1), (1, 0) gives -2; a sum of 0 is treated as clockwise.
    for (int index = 0; index < count; ++index) {
        area += Cross(corners[index].uv0, corners[(index + 1) % count].uv0);
    }
    outer.clear();
    for (int index = 0; index < count; ++index) {
        outer.push_back(
            Shifted(corners[index], MitreOffset(corners, index, area <= 0), _outterMultipliedColor));
    }
    // A band this thin gets no triangles. The absolute value lets a negative width through, which
    // reverses the mitre offsets.
    if (std::abs(lineWidth) <= kTolerance) return;
    for (int edge = 0; edge < count; ++edge) {
        const int next = (edge + 1) % count;
        stream.insert(stream.end(),
                      {corners[edge], outer[edge], outer[next], outer[next], corners[next], corners[edge]});
    }
}

// Along the bisector, far enough that the band is `lineWidth` wide on both edges. Where the neighbours lie on
// one line through the corner, or coincide with it or each other, the bisector says nothing, and the offset
// runs along the outward normal of the edge to the next corner instead.
Vector2 PolygonMesh::MitreOffset(const std::vector<Vertex>& corners, int corner, bool clockwise) const {
    const int count = CornerCount();
    const Vector2 at = corners[corner].uv0;
    const Vector2 toPrevious = Direction(corners[(corner + count - 1) % count].uv0 - at);
    const Vector2 toNext = Direction(corners[(corner + 1) % count].uv0 - at);
    const float angle = std::atan2(Cross(toPrevious, toNext), Dot(toPrevious, toNext));
    const float sine = std::sin(std::abs(angle) / 2);
    const Vector2 bisector = Direction(toPrevious + toNext);
    // Neighbours on opposite sides of the corner cancel out and leave no bisector; neighbours in
    // the same direction make the sine 0, which must not reach the division.
    if (toPrevious != Vector2{} && toNext != Vector2{} && bisector != Vector2{} && sine > kTolerance) {
        // For the corner (0, 1) between (0, 0) and (1, 1), the angle is 90 degrees and a width of
        // 0.1 gives 0.1 / 0.707 along the diagonal, that is (-0.1, 0.1). In a clockwise polygon a
        // positive angle marks a convex corner, whose bisector points inward and is turned round;
        // at a reflex corner it already points outward.
        return (angle > 0 ? -bisector : bisector) * (lineWidth / sine);
    }
    // If the next corner coincides with this one, the edge arriving from the previous corner
    // stands in, negated to keep the direction of travel. If both coincide, the offset is zero.
    const Vector2 edge = toNext != Vector2{} ? toNext : -toPrevious;
    // Going clockwise, the outside is on the left: an edge along (0, 1) gets the normal (-1, 0).
    const Vector2 normal = clockwise ? Vector2{-edge.y, edge.x} : Vector2{edge.y, -edge.x};
    return normal * lineWidth;
}

void CustomMesh::Describe(Class<CustomMesh, MeshEffect>& type) {
    type.Stored("drawType", &CustomMesh::drawType)
        .Stored("verticeType", &CustomMesh::verticeType)
        .Stored("parameters", &CustomMesh::parameters)
        .Stored("positions", &CustomMesh::positions)
        .Stored("startAngleDegree", &CustomMesh::startAngleDegree)
        .Stored("lineWidth", &CustomMesh::lineWidth)
        .Stored("outerColor", &CustomMesh::outerColor)
        .Stored("innerColor", &CustomMesh::innerColor);
}

void RadarChart::Describe(Class<RadarChart, MeshEffect>& type) {
    // The casts here and below rely on RadarType and MeshType listing the same shapes in the same
    // order, so a change to one enum has to be made in the other.
    const auto getType = [](RadarChart& self) { return static_cast<RadarType>(self.drawType); };
    const auto setType = [](RadarChart& self, RadarType kind) {
        self.SetDrawType(static_cast<MeshType>(kind));
    };
    // DrawType goes through SetDrawType and marks the vertices dirty, while the stored _drawType
    // writes just the field.
    type.Property("DrawType", getType, setType)
        .Property("Parameters", &RadarChart::Parameters, &RadarChart::SetParameters)
        .Property("StartAngleDegree", &RadarChart::StartAngleDegree, &RadarChart::SetStartAngleDegree)
        .Property("LineWidth", &RadarChart::LineWidth, &RadarChart::SetLineWidth)
        .Property("OuterColor", &RadarChart::OuterColor, &RadarChart::SetOuterColor)
        .Property("InnerColor", &RadarChart::InnerColor, &RadarChart::SetInnerColor)
        .Stored("_drawType", getType,
                [](RadarChart& self, RadarType kind) { self.drawType = static_cast<MeshType>(kind); })
        .Stored("_parameters", &RadarChart::parameters)
        .Stored("_startAngleDegree", &RadarChart::startAngleDegree)
        .Stored("_lineWidth", &RadarChart::lineWidth)
        .Stored("_outerColor", &RadarChart::outerColor)
        .Stored("_innerColor", &RadarChart::innerColor);
}

const Described<CustomMesh> kCustomMesh("GameApp.UI.CustomMesh");
const Described<RadarChart> kRadarChart("GameApp.UI.RadarChart");
const DescribedEnum<MeshType> kMeshType("GameApp.UI.CustomMesh.MeshType", {{"Outline", MeshType::Outline},
                                                                           {"Skeleton", MeshType::Skeleton},
                                                                           {"Fill", MeshType::Fill}});
const DescribedEnum<VerticeType> kVerticeType("GameApp.UI.CustomMesh.VerticeType",
                                              {{"EvenParams", VerticeType::EvenParams},
                                               {"CustomPositions", VerticeType::CustomPositions}});
const DescribedEnum<RadarType> kRadarType("GameApp.UI.RadarChart.RadarType",
                                          {{"Outline", RadarType::Outline},
                                           {"Skeleton", RadarType::Skeleton},
                                           {"Fill", RadarType::Fill}});

}  // namespace vorn
