/*
 * Checks radar charts and custom meshes in two ways. RadarCharts renders a chart over a white
 * image and inspects pixels, which covers the whole path from script property or template to
 * screen. ChartVertices skips rendering: it passes a known quad straight to ModifyMesh and reads
 * the vertices that replaced it. In both, a parameter of 1 puts a corner half the square's width
 * from the centre, and line widths are fractions of that width.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "content/resources.h"
#include "scene/cloning.h"
#include "support/packed_source.h"
#include "support/script_world.h"
#include "support/test_screen.h"
#include "support/widgets.h"
#include "ui/charts/custom_mesh.h"
#include "uikit/canvas/canvas.h"
#include "uikit/canvas/vertex_list.h"
#include "uikit/drawing/image.h"

namespace vorn {
namespace {

// Counts an edge pixel as ink once its red is above half, so blended edges roughly cancel out in
// the pixel totals.
const auto kInk = [](Color32 pixel) { return pixel.r > 128; };

// A chart on a white square of 200 in the middle of a screen of 300.
class RadarCharts : public testing::Test, public ScriptWorld {
protected:
    RadarCharts() {
        chart = square->GetSceneObject().AddComponent<RadarChart>();
        SetGlobal("chart", chart);
    }

    // Takes screen pixels, not positions within the square: the square begins at 50 and its centre
    // is (150, 150).
    static bool Inked(int x, int y) { return kInk(TestScreen::Pixel(x, y)); }

    TestScreen screen{300, 300};
    Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    Ref<Image> square = AddWidget<Image>(*canvas, {50, 50, 200, 200});
    Ref<RadarChart> chart;
};

// The corners lie 100 pixels from the centre, so the probes at 247 and 53 sit 3 pixels inside
// them. The area is 200 * 200 / 2 = 20000.
TEST_F(RadarCharts, FourOnesFilledMakeADiamondThroughTheEdgeMidpoints) {
    Eval("chart.Parameters = {1, 1, 1, 1}; chart.DrawType = 2; chart.InnerColor = Engine.Color(1, 1, 1, 1)");
    Step();
    TestScreen::Keep("radar_fill.png");
    EXPECT_TRUE(Inked(150, 150));
    for (const auto& [x, y] : {std::pair{150, 247}, {247, 150}, {150, 53}, {53, 150}})
        EXPECT_TRUE(Inked(x, y));
    for (const auto& [x, y] : {std::pair{60, 60}, {240, 60}, {60, 240}, {240, 240}})
        EXPECT_FALSE(Inked(x, y));
    // Half of the square.
    EXPECT_NEAR(TestScreen::CountPixels({50, 50, 200, 200}, kInk), 20000, 400);
    // The same total over the whole screen shows that no ink falls outside the square.
    EXPECT_NEAR(TestScreen::CountPixels({0, 0, 300, 300}, kInk), 20000, 400);
}

TEST_F(RadarCharts, AnOutlineIsABandOutsideTheCornersAndSpokesRunFromTheCentre) {
    Eval(
        "chart.Parameters = {0.5, 0.5, 0.5, 0.5}; chart.LineWidth = 0.05; chart.InnerColor = "
        "Engine.Color.white");
    Step();
    TestScreen::Keep("radar_outline.png");
    // The right corner is at 200; its band reaches 0.05 / sin 45° of the square further on.
    EXPECT_TRUE(Inked(205, 150));
    // A width of 0.05 is 10 pixels here, and 10 / sin 45° is about 14, so the band's outer corner
    // is near 214: 212 is inside and 218 beyond it. At 195 the probe is within the outline, which
    // stays empty.
    EXPECT_TRUE(Inked(212, 150));
    EXPECT_FALSE(Inked(218, 150));
    EXPECT_FALSE(Inked(195, 150));
    EXPECT_FALSE(Inked(150, 150));

    Eval("chart.DrawType = 1; chart.StartAngleDegree = 45; chart.InnerColor = Engine.Color(1, 1, 1, 1)");
    Step();
    TestScreen::Keep("radar_spokes.png");
    // At 45 degrees a spoke of 50 pixels reaches about 35 along each axis, to (185, 185). The
    // probe at (150, 190) would be hit if the start angle were ignored, and (210, 210) if the
    // spoke ran too long.
    EXPECT_TRUE(Inked(150, 150));
    EXPECT_TRUE(Inked(180, 180));
    EXPECT_TRUE(Inked(120, 120));
    EXPECT_FALSE(Inked(150, 190));
    EXPECT_FALSE(Inked(210, 210));
}

TEST_F(RadarCharts, AChartWithoutValuesOrWithoutAQuadDrawsNothing) {
    Step();
    EXPECT_EQ(TestScreen::CountPixels({0, 0, 300, 300}, kInk), 0);
    // The empty list stands for a graphic that produced no quad. ModifyMesh must accept it without
    // logging an error.
    Eval("chart.DrawType = 2; chart:ModifyMesh(Engine.UI.VertexList())");
    Step();
    EXPECT_EQ(TestScreen::CountPixels({0, 0, 300, 300}, kInk), 0);
    EXPECT_TRUE(log.Errors().empty());
}

// The twins store their fields under names of their own. In squares of 100, the radar chart fills a square
// whose corners lie 50 from the centre on the diagonals, and the custom mesh its whole rectangle.
TEST_F(RadarCharts, TemplatesSetTheTwinsByTheirOwnFieldNames) {
    Install({{"Resources/Charts.prefab", R"({
        "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [300, 300],
                                         "pivot": [0, 0]}},
        "children": [
            {"name": "Radar", "components": {
                "RectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [100, 100],
                                  "anchoredPosition": [50, 50]},
                "Image": {},
                "GameApp.UI.RadarChart": {"_drawType": "Fill", "_parameters": [1, 1, 1, 1],
                                          "_startAngleDegree": 45, "_innerColor": "white"}}},
            {"name": "Custom", "components": {
                "RectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [100, 100],
                                  "anchoredPosition": [250, 250]},
                "Image": {},
                "GameApp.UI.CustomMesh": {"drawType": "Fill", "verticeType": "CustomPositions",
                                          "parameters": [1, 1, 1, 1], "innerColor": "white",
                                          "positions": [[0, 0], [0, 1], [1, 1], [1, 0]]}}}
        ]
    })"}});
    // Takes the fixture's own square off the screen, so that the counts below belong to the
    // template's two charts.
    square->GetSceneObject().SetActive(false);
    Instantiate(*Resources::Load<SceneObject>("Charts"), Ref<Transform>(&canvas->GetTransform()));
    Step();
    TestScreen::Keep("chart_templates.png");
    const float side = 50 * std::numbers::sqrt2_v<float>;
    EXPECT_NEAR(TestScreen::CountPixels({0, 0, 100, 100}, kInk), side * side, 200);
    // The filled square has sides of 50 * √2, about 70.7, and so covers 5000 pixels. The probes
    // are pulled in by 2 pixels from its corners, to about 16.6 and 83.4, to keep clear of blended
    // edges.
    const float low = 50 - side / 2 + 2, high = 50 + side / 2 - 2;
    for (const auto& [x, y] : {std::pair{low, low}, {low, high}, {high, high}, {high, low}})
        EXPECT_TRUE(Inked(static_cast<int>(x), static_cast<int>(y)));
    // The custom positions span the full rectangle, 100 * 100 pixels. Had they been ignored, the
    // four ones would give a diamond of half that area.
    EXPECT_NEAR(TestScreen::CountPixels({200, 200, 100, 100}, kInk), 10000, 200);
    EXPECT_NEAR(TestScreen::CountPixels({0, 0, 300, 300}, kInk), side * side + 10000, 400);
}

// A unit square's vertices, bottom left, top left, top right, bottom right, with texture coordinates alike.
struct UnitSquare {
    // Positions run from 0 to 100 and texture coordinates from 0 to 1, so a position reads as a
    // percentage of the square and a uv0 as a fraction of it.
    UnitSquare() { mesh.AddQuad(Rect{0, 0, 100, 100}, {255, 255, 255, 255}, Rect{0, 0, 1, 1}); }

    std::vector<Vertex> Stream() const {
        std::vector<Vertex> stream;
        mesh.GetTriangleStream(stream);
        return stream;
    }

    VertexList mesh;
};

class ChartVertices : public testing::Test {
protected:
    // Makes a chart with neither canvas nor image, which is enough because the tests call
    // ModifyMesh themselves.
    template <class Chart>
    Ref<Chart> Add() {
        const Ref<RectTransform> rect = RectTransform::Create("chart");
        return rect->GetSceneObject().AddComponent<Chart>();
    }

    ScriptWorld world;
};

TEST_F(ChartVertices, TheCornersGoClockwiseFromTheTopAndTheStartAngleTurnsThem) {
    const Ref<CustomMesh> mesh = Add<CustomMesh>();
    mesh->drawType = MeshType::Fill;
    mesh->parameters = Array<float>(std::vector<float>{1, 1, 1, 1});
    mesh->outerColor = {1, 0, 0, 1};
    UnitSquare square;
    mesh->ModifyMesh(square.mesh);
    const std::vector<Vertex> fill = square.Stream();
    // Four triangles of three vertices. Each begins with the centre, followed by its own corner,
    // which is why the corners are read at 1, 4, 7 and 10.
    ASSERT_EQ(fill.size(), 12u);
    const auto at = [](const Vertex& vertex) { return Vector2{vertex.position.x, vertex.position.y}; };
    EXPECT_EQ(at(fill[0]), (Vector2{50, 50}));
    EXPECT_THAT((std::vector<Vector2>{at(fill[1]), at(fill[4]), at(fill[7]), at(fill[10])}),
                testing::Pointwise(testing::Truly([](const auto& pair) {
                                       return Distance(std::get<0>(pair), std::get<1>(pair)) < 1e-3f;
                                   }),
                                   std::vector<Vector2>{{50, 100}, {100, 50}, {50, 0}, {0, 50}}));
    EXPECT_EQ(fill[1].color, (Color32{255, 0, 0, 255}));
    // innerColor was left at its default, which is fully transparent, while the corners take
    // outerColor.
    EXPECT_EQ(fill[0].color, (Color32{0, 0, 0, 0}));

    // A quarter turn moves the first corner from the top to the right, which fixes the direction
    // as clockwise.
    mesh->startAngleDegree = 90;
    UnitSquare turned;
    mesh->ModifyMesh(turned.mesh);
    EXPECT_LT(Distance(at(turned.Stream()[1]), {100, 50}), 1e-3f);
}

TEST_F(ChartVertices, AnOutlineCornerOfNinetyDegreesIsOffsetAlongItsBisector) {
    const Ref<RadarChart> chart = Add<RadarChart>();
    chart->SetParameters(Array<float>(std::vector<float>{1, 1, 1, 1}));
    chart->SetStartAngleDegree(45);  // a square whose corners are at 45 degrees
    UnitSquare square;
    chart->ModifyMesh(square.mesh);
    const std::vector<Vertex> band = square.Stream();
    // Each of the four edges is a strip of two triangles, so 4 * 6 vertices.
    ASSERT_EQ(band.size(), 24u);
    // Corner 0 at the top right, and its outer corner 0.1 / sin 45° of the square further along the diagonal.
    const Vector2 corner{band[0].uv0}, outer{band[1].uv0};
    EXPECT_NEAR(Distance(corner, outer), 0.1f / std::sin(std::numbers::pi_v<float> / 4), 1e-4f);
    EXPECT_NEAR(outer.x - corner.x, outer.y - corner.y, 1e-4f);
    EXPECT_GT(outer.x, corner.x);

    // A width of 0 leaves an outline with no vertices, and the original quad is gone as well.
    // Spokes keep their six vertices each at the same width.
    chart->SetLineWidth(0);
    UnitSquare thin;
    chart->ModifyMesh(thin.mesh);
    EXPECT_EQ(thin.mesh.Count(), 0);
    chart->SetDrawType(MeshType::Skeleton);
    UnitSquare spokes;
    chart->ModifyMesh(spokes.mesh);
    EXPECT_EQ(spokes.mesh.Count(), 4 * 6);
}

TEST_F(ChartVertices, ASpokeToZeroAndAStraightCornerStayNumbers) {
    const Ref<CustomMesh> mesh = Add<CustomMesh>();
    mesh->drawType = MeshType::Skeleton;
    mesh->parameters = Array<float>(std::vector<float>{1, 0, 1, 0});
    UnitSquare square;
    mesh->ModifyMesh(square.mesh);
    const auto finite = [](const VertexList& list) {
        return std::ranges::all_of(list.Vertices(), [](const Vertex& vertex) {
            return std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y) &&
                   std::isfinite(vertex.uv0.x) && std::isfinite(vertex.uv0.y);
        });
    };
    EXPECT_TRUE(finite(square.mesh));
    // The spoke to the right corner at the centre lies across the ray to the right: it is vertical.
    const std::span<const Vertex> spoke = square.mesh.Vertices().subspan(6, 6);
    EXPECT_NEAR(spoke[0].position.x, 50, 1e-3f);
    EXPECT_NEAR(std::abs(spoke[0].position.y - 50), 5, 1e-3f);

    // The middle corner of three on a line takes the outward normal of its edges.
    mesh->drawType = MeshType::Outline;
    mesh->verticeType = VerticeType::CustomPositions;
    mesh->parameters = Array<float>(std::vector<float>{1, 1, 1, 1});
    // The last position lies midway between the third and the first. The directions to its two
    // neighbours cancel out, so their sum gives no bisector to offset along.
    mesh->positions = List<Vector2>({{0, 0.5f}, {0.5f, 1}, {1, 0.5f}, {0.5f, 0.5f}});
    UnitSquare line;
    mesh->ModifyMesh(line.mesh);
    EXPECT_TRUE(finite(line.mesh));
    EXPECT_EQ(line.mesh.Count(), 24);

    // Two positions cannot serve four parameters, and that is an error, not a shorter outline.
    mesh->positions = List<Vector2>({{0, 0}, {1, 1}});
    UnitSquare few;
    EXPECT_THROW(mesh->ModifyMesh(few.mesh), Error);
}

}  // namespace
}  // namespace vorn
