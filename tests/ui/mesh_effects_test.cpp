/*
 * Tests the gradient and trapezoid effects in two ways: on an Image whose drawn pixels are read
 * back, and by handing a small vertex list straight to ModifyMesh. The drawn tests need a step
 * after each change, because the mesh is rebuilt there; the direct ones need neither canvas nor
 * step and can compare exact values. A counting effect beside the others shows when a rebuild
 * happens, and how an ordinary effect behaves when it is disabled.
 */
#include <gmock/gmock.h>

#include "support/script_world.h"
#include "support/test_screen.h"
#include "support/widgets.h"
#include "ui/effects/ui_mesh_effects.h"
#include "uikit/canvas/canvas.h"
#include "uikit/drawing/image.h"

namespace vorn {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};
constexpr Color32 kRed32{255, 0, 0, 255}, kBlue32{0, 0, 255, 255};

// Counts the rebuilds of the graphic's mesh.
class RebuildCounter final : public MeshEffect {
public:
    // Leaves the mesh untouched, so it can sit beside the effects under test without changing
    // their result.
    void ModifyMesh(VertexList&) override { ++count; }
    int count = 0;
};

// A white square of 100 in the middle of a screen of 200.
class MeshEffects : public testing::Test {
protected:
    template <class Effect>
    Ref<Effect> AddToSquare() {
        return square->GetSceneObject().AddComponent<Effect>();
    }

    // Rows count from the bottom of the screen: 50 is the lowest row of the square and 149 the
    // highest. The tolerance of 60 lets slightly blended pixels at the edges count as white.
    static int WhiteInRow(int y) {
        return TestScreen::CountPixels({0, static_cast<float>(y), 200, 1}, [](Color32 pixel) {
            return IsNear(pixel, {255, 255, 255, 255}, 60);
        });
    }

    ScriptWorld world;
    TestScreen screen{200, 200};
    Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    Ref<Image> square = AddWidget<Image>(*canvas, {50, 50, 100, 100});
};

TEST_F(MeshEffects, AVerticalGradientIsRedAtTheBottomAndBlueAtTheTop) {
    const auto gradient = AddToSquare<UIGradient>();
    // A plain field, unlike the colours, which have setters that can ask for a rebuild.
    gradient->gradientMode = UIImageGradientMode::Vertical;
    gradient->SetColorA(kRed);
    gradient->SetColorB(kBlue);
    world.Step();
    TestScreen::Keep("vertical_gradient.png");
    // The centre of row 50 lies half a pixel into the square, at 0.005 of its height, so the
    // colour is almost but not quite pure red. The tolerance covers that.
    EXPECT_TRUE(IsNear(TestScreen::Pixel(100, 50), kRed32, 6))
        << testing::PrintToString(TestScreen::Pixel(100, 50));
    EXPECT_TRUE(IsNear(TestScreen::Pixel(100, 149), kBlue32, 6));
    EXPECT_TRUE(IsNear(TestScreen::Pixel(100, 100), {127, 0, 127, 255}, 6));
    // Across, it does not change.
    EXPECT_EQ(TestScreen::Pixel(52, 120), TestScreen::Pixel(147, 120));
}

// The counter's number is taken after the first step, so that the first build of the mesh does not
// count as a change.
TEST_F(MeshEffects, AColourSetToWhatItIsAsksForNoRebuild) {
    const auto gradient = AddToSquare<UIGradient>();
    const auto counter = AddToSquare<RebuildCounter>();
    world.Step();
    const int before = counter->count;
    gradient->SetColorA(kWhite);
    // The red is a fifth colour and there are four to set, so it is ignored. The four whites are
    // what the gradient already has.
    gradient->SetColor({kWhite, kWhite, kWhite, kWhite, kRed});
    world.Step();
    EXPECT_EQ(counter->count, before);
    // Two colours fill A and B and leave the rest. Just B differs, and the call costs one rebuild.
    gradient->SetColor({kWhite, kRed});
    world.Step();
    EXPECT_EQ(counter->count, before + 1);
    EXPECT_EQ(gradient->colorB, kRed);
}

TEST_F(MeshEffects, RaisingTheTopScaleHalvesTheTopEdgeAroundItsCentre) {
    const auto trapezoid = AddToSquare<UITrapezoidDeform>();
    trapezoid->deformUp = true;
    trapezoid->upScale = 0.5f;
    // The trapezoid's settings are plain fields that tell no one of a change, so the rebuild is
    // asked for by hand.
    square->SetVerticesDirty();
    world.Step();
    TestScreen::Keep("trapezoid_up.png");
    // The top edge shrinks from 100 to 50 and the bottom keeps its 100, so half way up the width
    // is (100 + 50) / 2 = 75.
    EXPECT_NEAR(WhiteInRow(149), 50, 2);
    EXPECT_EQ(WhiteInRow(50), 100);
    EXPECT_NEAR(WhiteInRow(100), 75, 2);
    // Centred: as much to each side.
    const auto white = [](Color32 pixel) { return pixel.r > 128; };
    // The same ten rows just below the top, left and right of the middle at x = 100.
    EXPECT_EQ(TestScreen::CountPixels({0, 140, 100, 10}, white),
              TestScreen::CountPixels({100, 140, 100, 10}, white));
}

// The gradient and the trapezoid shape the mesh whether enabled or not, while the counter follows
// the usual rule and is passed over. Code that wants to switch off one of the first two cannot do
// it with SetEnabled.
TEST_F(MeshEffects, DisabledGradientsAndTrapezoidsStillActWhereOtherEffectsStop) {
    const auto gradient = AddToSquare<UIGradient>();
    gradient->gradientMode = UIImageGradientMode::Vertical;
    gradient->SetColor({kRed, kBlue});
    const auto trapezoid = AddToSquare<UITrapezoidDeform>();
    trapezoid->deformUp = true;
    trapezoid->upScale = 0.5f;
    const auto counter = AddToSquare<RebuildCounter>();
    for (const Ref<MeshEffect>& effect :
         std::initializer_list<Ref<MeshEffect>>{gradient, trapezoid, counter}) {
        effect->SetEnabled(false);
    }
    world.Step();
    TestScreen::Keep("disabled_effects.png");
    EXPECT_EQ(counter->count, 0);
    EXPECT_TRUE(IsNear(TestScreen::Pixel(100, 50), kRed32, 6));
    EXPECT_TRUE(IsNear(TestScreen::Pixel(100, 149), kBlue32, 6));
    const auto drawn = [](int y) {
        return TestScreen::CountPixels({0, static_cast<float>(y), 200, 1},
                                       [](Color32 pixel) { return pixel.r > 100 || pixel.b > 100; });
    };
    EXPECT_EQ(drawn(50), 100);
    EXPECT_NEAR(drawn(149), 50, 2);

    // Enabling the counter again lets it see the next rebuild, which the other two still shape.
    counter->SetEnabled(true);
    // No one calls SetVerticesDirty here: enabling the counter is what brings the rebuild, and
    // exactly one.
    world.Step();
    EXPECT_EQ(counter->count, 1);
    EXPECT_NEAR(drawn(149), 50, 2);
}

// The vertices of a square from (0, 0) to (100, 100), bottom left, top left, top right, bottom right.
struct Square {
    Square() { mesh.AddQuad(Rect{0, 0, 100, 100}, {255, 255, 255, 255}, {}); }

    Vector3 At(int corner) { return mesh.Vertices()[corner].position; }
    Color32 ColorAt(int corner) { return mesh.Vertices()[corner].color; }

    VertexList mesh;
};

class MeshEffectVertices : public testing::Test {
protected:
    template <class Effect>
    Ref<Effect> Add(Rect area = {0, 0, 100, 100}) {
        const Ref<RectTransform> rect = RectTransform::Create("Square");
        rect->SetAnchors({}, {});
        // With the pivot in the lower left corner the rectangle starts at (0, 0) in its own space,
        // where the vertices of Square start too. A centred pivot would give -50 to 50, and the
        // two would not match.
        rect->SetPivot({0, 0});
        rect->SetOffsets(area.Min(), area.Max());
        return rect->GetSceneObject().AddComponent<Effect>();
    }

    ScriptWorld world;
};

TEST_F(MeshEffectVertices, TheLeftScaleGathersTheLeftEdgeAtTheCentreAndTheOffsetMovesIt) {
    const auto trapezoid = Add<UITrapezoidDeform>();
    trapezoid->deformLeft = true;
    trapezoid->leftScale = 0;
    Square square;
    trapezoid->ModifyMesh(square.mesh);
    // A scale of 0 draws both left corners to the middle of the edge, y = 50. The right edge keeps
    // its length.
    EXPECT_EQ(square.At(0), (Vector3{0, 50, 0}));
    EXPECT_EQ(square.At(1), (Vector3{0, 50, 0}));
    EXPECT_EQ(square.At(2), (Vector3{100, 100, 0}));
    EXPECT_EQ(square.At(3), (Vector3{100, 0, 0}));

    trapezoid->leftScale = 1;
    trapezoid->leftOffset = 10;
    trapezoid->deformDown = true;
    trapezoid->downOffset = -4;
    Square moved;
    trapezoid->ModifyMesh(moved.mesh);
    // This corner belongs to both edges and gets both shifts: the left offset moves it up by 10,
    // the lower one moves it by -4 across.
    EXPECT_EQ(moved.At(0), (Vector3{-4, 10, 0}));
    EXPECT_EQ(moved.At(2), (Vector3{100, 100, 0}));
}

TEST_F(MeshEffectVertices, GradientsMeasureOverTheReferenceRectangleAndActEvenWhenDisabled) {
    const auto gradient = Add<UIGradient>();
    gradient->SetEnabled(false);
    // The fields are set directly, since ModifyMesh is called by hand and no rebuild has to be
    // asked for.
    gradient->colorA = kRed;
    gradient->colorB = kBlue;
    Square square;
    gradient->ModifyMesh(square.mesh);
    EXPECT_EQ(square.ColorAt(0), kRed32);
    EXPECT_EQ(square.ColorAt(2), kBlue32);

    // Twice as wide as the square: the square's right edge is half way.
    gradient->customRectTransform = Add<UIGradient>({0, 0, 200, 100})->GetRectTransform();
    Square partial;
    gradient->ModifyMesh(partial.mesh);
    EXPECT_EQ(partial.ColorAt(0), kRed32);
    // Half of 255 is 127.5, and the fraction is dropped for red and blue alike.
    EXPECT_EQ(partial.ColorAt(3), (Color32{127, 0, 127, 255}));

    // Outside the rectangle, the end colours.
    gradient->customRectTransform = Add<UIGradient>({20, 20, 60, 60})->GetRectTransform();
    // The rectangle is 60 high, and the square's corners at 0 and 100 lie beyond it below and
    // above. The position is held to the range from 0 to 1, so the colours do not run past the
    // ends.
    gradient->gradientMode = UIImageGradientMode::Vertical;
    Square beyond;
    gradient->ModifyMesh(beyond.mesh);
    EXPECT_EQ(beyond.ColorAt(0), kRed32);
    EXPECT_EQ(beyond.ColorAt(1), kBlue32);
}

TEST_F(MeshEffectVertices, FourCornersPutEachColourAtItsCornerAndWhiteChangesNothing) {
    const auto gradient = Add<UIGradient>();
    gradient->gradientMode = UIImageGradientMode::FourCorner;
    Square white;
    // A vertex colour of its own, alpha included, has to come through a white gradient unchanged,
    // so the gradient does not simply replace what is there.
    white.mesh.Vertices()[2].color = {10, 20, 30, 40};
    gradient->ModifyMesh(white.mesh);
    EXPECT_EQ(white.ColorAt(0), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(white.ColorAt(2), (Color32{10, 20, 30, 40}));

    // The colours go in the order of the vertices: bottom left, top left, top right, bottom right.
    gradient->SetColor({kRed, {0, 1, 0, 1}, kBlue, {0, 0, 0, 1}});
    Square corners;
    gradient->ModifyMesh(corners.mesh);
    EXPECT_EQ(corners.ColorAt(0), kRed32);
    EXPECT_EQ(corners.ColorAt(1), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(corners.ColorAt(2), kBlue32);
    EXPECT_EQ(corners.ColorAt(3), (Color32{0, 0, 0, 255}));
}

// Finding a vertex's place along a side means dividing by its length, which a length of 0 does not
// allow. Each effect has to skip that direction alone and still act along the other.
TEST_F(MeshEffectVertices, ASideOfNoLengthStopsOnlyWhatMeasuresAlongItAndIsLoggedOnce) {
    // No width: what fades across leaves the mesh, what fades up still acts.
    const auto across = Add<UIGradient>({0, 0, 0, 100});
    across->colorA = kRed;
    const auto up = Add<UIGradient>({0, 0, 0, 100});
    up->gradientMode = UIImageGradientMode::Vertical;
    up->SetColor({kRed, kBlue});
    const auto trapezoid = across->GetSceneObject().AddComponent<UITrapezoidDeform>();
    // The left edge is found by measuring across, which has no width here, while the top is found
    // by measuring upwards and still works.
    trapezoid->deformLeft = trapezoid->deformUp = true;
    trapezoid->leftScale = trapezoid->upScale = 0;
    // No height: four corners measure along both sides, so they leave the mesh.
    const auto flat = Add<UIGradient>({0, 0, 100, 0});
    flat->gradientMode = UIImageGradientMode::FourCorner;
    flat->colorA = kRed;
    const auto flatAcross = Add<UIGradient>({0, 0, 100, 0});
    flatAcross->SetColor({kRed, kBlue});
    for (int time = 0; time < 3; ++time) {
        Square square, vertical, corners, horizontal;
        across->ModifyMesh(square.mesh);
        trapezoid->ModifyMesh(square.mesh);
        up->ModifyMesh(vertical.mesh);
        flat->ModifyMesh(corners.mesh);
        flatAcross->ModifyMesh(horizontal.mesh);
        // The passes before the last are there to give a repeated warning the chance to appear.
        if (time < 2) continue;
        EXPECT_EQ(square.ColorAt(0), (Color32{255, 255, 255, 255}));
        // The left edge stays; the top gathers at the centre, which is x = 0 here.
        EXPECT_EQ(square.At(0), (Vector3{0, 0, 0}));
        // The top right corner goes from x = 100 to the centre at 0, because a scale of 0 leaves
        // no width.
        EXPECT_EQ(square.At(2), (Vector3{0, 100, 0}));
        EXPECT_EQ(square.At(3), (Vector3{100, 0, 0}));
        EXPECT_EQ(vertical.ColorAt(0), kRed32);
        EXPECT_EQ(vertical.ColorAt(2), kBlue32);
        EXPECT_EQ(corners.ColorAt(1), (Color32{255, 255, 255, 255}));
        // Flat in height but 100 wide, so a fade across still runs from red to blue.
        EXPECT_EQ(horizontal.ColorAt(1), kRed32);
        EXPECT_EQ(horizontal.ColorAt(2), kBlue32);
    }
    // Three effects are stopped in each of three passes, yet there are three lines, not nine. They
    // stand in the order of the first pass, and the two effects that could act log nothing.
    EXPECT_THAT(
        world.log.Warnings(),
        testing::ElementsAre(
            "UIGradient on Square leaves the mesh as it is along x: its reference rectangle has no width",
            testing::HasSubstr("UITrapezoidDeform on Square leaves the mesh as it is along x"),
            testing::HasSubstr("UIGradient on Square leaves the mesh as it is along y")));
}

}  // namespace
}  // namespace vorn
