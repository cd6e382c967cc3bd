/*
 * Checks the meshes built for simple, sliced, tiled and partly filled images. Shapes are compared
 * as small text maps: Coverage samples 16 points of a 100 by 100 area and asks Covers whether a
 * triangle lies over each. Exact vertices and texture coordinates are compared where the order of
 * quads or the place of a cut matters.
 */
#include "uikit/drawing/image_mesh.h"

#include "base/error.h"
#include "support/log_capture.h"

namespace vorn {
namespace {

using testing::ElementsAre;

constexpr Rect kArea{0, 0, 100, 100};
const ImageShape kFramed{.size = {30, 30}, .border = {10, 10, 10, 10}, .innerUv = {0.25f, 0.25f, 0.5f, 0.5f}};

// Negative when the point lies to the right of the line from one corner to the next, positive when
// to the left, zero on the line.
float Turn(Vector3 from, Vector3 to, Vector3 point) {
    return Cross(to - from, point - from).z;
}

// The point must be to the right of all three edges, so only clockwise triangles count. A triangle
// wound the other way shows up as a hole in the map, and so does a point exactly on an edge.
bool Covers(const VertexList& mesh, Vector3 point) {
    for (std::size_t at = 0; at < mesh.Indices().size(); at += 3) {
        const auto corner = [&](int which) { return mesh.Vertices()[mesh.Indices()[at + which]].position; };
        if (std::max({Turn(corner(0), corner(1), point), Turn(corner(1), corner(2), point),
                      Turn(corner(2), corner(0), point)}) < 0) {
            return true;
        }
    }
    return false;
}

// A map of 4 by 4 places, row by row from the top. They lie off the diagonals.
std::string Coverage(const VertexList& mesh) {
    std::string map;
    for (const float y : {88, 63, 38, 13}) {
        for (const float x : {12, 37, 62, 87}) map += Covers(mesh, {x + 0.3f, y + 0.1f, 0}) ? '#' : '.';
        map += ' ';
    }
    return map.substr(0, map.size() - 1);
}

TEST(ImageMeshTest, EachFillCoversItsPart) {
    using enum FillMethod;
    // Each case gives the method, the origin, whether it runs clockwise, and the amount. Radial90
    // from origin 0 turns about the lower left corner: clockwise by half it sweeps from the left
    // edge to the diagonal and covers the upper left triangle; the other way round it covers the
    // rest.
    const std::pair<ImageFill, const char*> kCases[] = {
        {{Horizontal, 0, true, 0.5f}, "##.. ##.. ##.. ##.."},
        {{Horizontal, 1, true, 0.25f}, "...# ...# ...# ...#"},
        {{Vertical, 1, true, 0.25f}, "#### .... .... ...."},
        {{Radial90, 0, true, 0.5f}, "#### ###. ##.. #..."},
        {{Radial90, 0, false, 0.5f}, ".... ...# ..## .###"},
        {{Radial90, 2, true, 0.25f}, ".... ...# ...# ...#"},
        {{Radial180, 0, true, 0.5f}, "##.. ##.. ##.. ##.."},
        {{Radial180, 1, true, 0.5f}, "#### #### .... ...."},
        {{Radial180, 2, false, 0.5f}, "##.. ##.. ##.. ##.."},
        {{Radial360, 0, true, 0.25f}, ".... .... ##.. ##.."},
        {{Radial360, 1, false, 0.75f}, "#### #### ##.. ##.."},
        {{Radial360, 2, true, 0.125f}, "..## ..#. .... ...."},
        {{Radial360, 3, true, 0.0005f}, ".... .... .... ...."},
    };
    for (const auto& [fill, expected] : kCases) {
        VertexList mesh;
        AddFilledImage(mesh, kArea, {}, fill);
        EXPECT_EQ(Coverage(mesh), expected) << static_cast<int>(fill.method) << " from " << fill.origin;
        for (const Vertex& vertex : mesh.Vertices()) {
            // The texture spans the whole area, so a vertex at 50 must have 0.5. A cut that moved
            // the position but not the coordinate would distort the picture.
            EXPECT_LT(Distance(vertex.uv0 * 100, ToVector2(vertex.position)), 0.001f);
        }
    }
}

TEST(ImageMeshTest, SlicesRunColumnByColumnAndBordersShrinkToFit) {
    VertexList mesh;
    AddSlicedImage(mesh, {0, 0, 100, 10}, kFramed, false);
    // The centre is left out, which leaves 8 of 9 quads. The two borders of 10 do not fit into a
    // height of 10 and shrink to 5 each; the middle row is then 0 high but still has its quads.
    ASSERT_EQ(mesh.Count(), 8 * 4);
    EXPECT_THAT(
        (std::array{mesh.At(0).position, mesh.At(1).position, mesh.At(2).position, mesh.At(3).position}),
        ElementsAre(Vector3{0, 0, 0}, Vector3{0, 5, 0}, Vector3{10, 5, 0}, Vector3{10, 0, 0}));
    EXPECT_EQ(mesh.At(2).uv0, (Vector2{0.25f, 0.25f}));
    // Vertex 10 is corner 2 of the third quad, the top of the left column.
    EXPECT_EQ(mesh.At(10).position, (Vector3{10, 10, 0}));
}

TEST(ImageMeshTest, TheLastTileIsCutAndARepeatingTextureNeedsOneQuad) {
    VertexList mesh;
    // The size returned is that of whole tiles, 3 * 40 = 120, though the last one is cut to 20,
    // half its texture.
    EXPECT_EQ(AddTiledImage(mesh, {0, 0, 100, 40}, {.size = {40, 40}}, true), (Vector2{120, 40}));
    ASSERT_EQ(mesh.Count(), 3 * 4);
    EXPECT_EQ(mesh.At(10).uv0, (Vector2{0.5f, 1}));

    mesh.Clear();
    AddTiledImage(mesh, {0, 0, 100, 40}, {.size = {40, 40}, .repeats = true}, true);
    ASSERT_EQ(mesh.Count(), 4);
    // 100 / 40 = 2.5 repeats on a single quad.
    EXPECT_EQ(mesh.At(2).uv0, (Vector2{2.5f, 1}));

    mesh.Clear();
    // Borders of 14 just take in the outermost sample points, at 12.3 and 13.1, so the map shows
    // the frame alone.
    AddTiledImage(mesh, kArea, {.size = {30, 30}, .border = {14, 14, 14, 14}}, false);
    EXPECT_EQ(Coverage(mesh), "#### #..# #..# ####");
}

TEST(ImageMeshTest, TooManyTilesAreEnlarged) {
    const LogCapture log;
    // With a middle of 10 by 10, these sizes ask for up to 1e29 tiles in a row, more than a 64-bit
    // integer can count.
    for (const Vector2 size : {Vector2{1e6f, 1e6f}, Vector2{1e30f, 25}, Vector2{20, 1e9f}}) {
        for (const bool fillCenter : {true, false}) {
            VertexList mesh;
            AddTiledImage(mesh, Rect::Between({}, size), kFramed, fillCenter);
            EXPECT_THAT(mesh.Count(), testing::AllOf(testing::Gt(30000), testing::Le(65000)))
                << size.x << fillCenter;
        }
    }
}

TEST(ImageMeshTest, AStreamHasThreeVerticesToATriangle) {
    VertexList mesh;
    // An aspect of 2 to 1 fits as 100 by 50, and the pivot {0, 1} puts it at the top.
    AddSimpleImage(mesh, FitAspect(kArea, {2, 1}, {0, 1}), {});
    std::vector<Vertex> stream;
    mesh.GetTriangleStream(stream);
    mesh.Clear();
    mesh.AddTriangleStream(stream);
    EXPECT_EQ(mesh.Count(), 6);
    EXPECT_EQ(Coverage(mesh), "#### #### .... ....");
    // The six vertices have indices 0 to 5, so 6 is the first one out of range.
    EXPECT_THROW(mesh.AddTriangle(0, 1, 6), Error);
}

}  // namespace
}  // namespace vorn
