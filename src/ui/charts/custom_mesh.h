// Polygons drawn in place of the rectangle of the graphic beside them, for hero statistics and the like: an
// outline band, spokes from the centre, or a filled fan. The corners lie on rays from the centre at even
// angles, each at its own fraction of the half-size, the first straight up and the others following
// clockwise. CustomMesh can take its corners from points in the rectangle instead. RadarChart is its twin for
// the scripts, with fields of its own names and without the points.
#pragma once

#include "base/types/collections.h"
#include "uikit/drawing/mesh_effect.h"

namespace vorn {

enum class MeshType { Outline, Skeleton, Fill };
enum class RadarType { Outline, Skeleton, Fill };
enum class VerticeType { EvenParams, CustomPositions };

// What the twins share: the fields, and the rebuild.
class PolygonMesh : public MeshEffect {
public:
    // Throws, leaving the mesh as it was, when the points are too few for the corners.
    void ModifyMesh(VertexList& mesh) override;

    MeshType GetDrawType() const { return drawType; }
    void SetDrawType(MeshType type);
    const Array<float>& Parameters() const { return parameters; }
    void SetParameters(const Array<float>& values);
    float StartAngleDegree() const { return startAngleDegree; }
    void SetStartAngleDegree(float degrees);
    float LineWidth() const { return lineWidth; }
    void SetLineWidth(float width);
    Color OuterColor() const { return outerColor; }
    void SetOuterColor(Color color);
    Color InnerColor() const { return innerColor; }
    void SetInnerColor(Color color);

    MeshType drawType = MeshType::Outline;
    VerticeType verticeType = VerticeType::EvenParams;
    // The corners' distances from the centre, as fractions of the half-size; their number is the corners'.
    Array<float> parameters = nullptr;
    // Corners as fractions of the rectangle from its bottom left corner.
    List<Vector2> positions;
    float startAngleDegree = 0;  // clockwise
    // In texture coordinates: with an image's, a fraction of the rectangle's width or height.
    float lineWidth = 0.1f;
    Color outerColor = kWhite;
    Color innerColor{0, 0, 0, 0};

    std::optional<float> _cacheStartAngleDegree;
    std::vector<float> _cacheSines, _cacheCosines;
    Vector2 _centerUv;
    Vector3 _centerPosition;
    Vector3 _xUnit, _yUnit;
    Color32 _innerMultipliedColor, _outterMultipliedColor;

protected:
    // Lists that every instance of a class shares, valid during one rebuild.
    struct Scratch {
        std::vector<Vertex>& stream;
        std::vector<Vertex>& inner;
        std::vector<Vertex>& outer;
    };

    PolygonMesh() = default;

    virtual Scratch Shared() const = 0;
    virtual bool AngleChanged(float cached) const = 0;

private:
    template <class T>
    void Change(T& field, const T& value);
    int CornerCount() const { return parameters ? parameters.Count() : 0; }

    void Frame(const Vertex& first, const Vertex& third);
    void CacheAngles(int corners);
    void MakeCorners(const Vertex& first, std::vector<Vertex>& corners) const;
    Vector3 PositionOffset(Vector2 uvOffset) const;
    Vertex Shifted(const Vertex& base, Vector2 uvOffset, Color32 color) const;
    void Fill(const Vertex& first, const std::vector<Vertex>& corners, std::vector<Vertex>& stream) const;
    void Skeleton(const Vertex& first, const std::vector<Vertex>& corners, std::vector<Vertex>& stream) const;
    void Outline(const std::vector<Vertex>& corners, std::vector<Vertex>& outer,
                 std::vector<Vertex>& stream) const;
    Vector2 MitreOffset(const std::vector<Vertex>& corners, int corner, bool clockwise) const;
};

class CustomMesh final : public PolygonMesh {
public:
    static constexpr float FloatTolerance = 0.0001f;

    static void Describe(Class<CustomMesh, MeshEffect>& type);

    static inline std::vector<Vertex> TempVertexTriangleStream, TempInnerVertices, TempOutterVertices;

private:
    Scratch Shared() const override {
        return {TempVertexTriangleStream, TempInnerVertices, TempOutterVertices};
    }
    bool AngleChanged(float cached) const override {
        return std::abs(cached - startAngleDegree) > FloatTolerance;
    }
};

class RadarChart final : public PolygonMesh {
public:
    static void Describe(Class<RadarChart, MeshEffect>& type);

    static inline std::vector<Vertex> _tempVertexTriangleStream, _tempInnerVertices, _tempOutterVertices;

private:
    Scratch Shared() const override {
        return {_tempVertexTriangleStream, _tempInnerVertices, _tempOutterVertices};
    }
    bool AngleChanged(float cached) const override { return cached != startAngleDegree; }
};

}  // namespace vorn
