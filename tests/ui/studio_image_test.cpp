/*
 * Checks the image widget at two levels: the vertices it hands to its canvas renderer and the
 * pixels that reach a 200 by 200 screen. A test sets properties from C++ or through a script,
 * steps the world so that the canvas rebuilds, and then reads the mesh, the screen or the
 * material. Fields assigned directly are followed by an explicit request for a rebuild where the
 * mesh has to pick them up, while the setters ask for it themselves. Mesh positions are measured
 * from the middle of the rectangle, but screen pixels from the bottom left.
 */
#include <gmock/gmock.h>

#include "graphics/material.h"
#include "graphics/shader.h"
#include "graphics/sprite.h"
#include "support/script_world.h"
#include "support/test_screen.h"
#include "support/widgets.h"
#include "ui/graphics/ui_visual_globals.h"
#include "ui/graphics/vorn_image.h"
#include "uikit/canvas/canvas.h"

namespace vorn {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

using Flip = VornImage::FlipDirection;
using Gradient = VornImage::ImageGradientMode;

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// A texture of 2 × 2 texels, red at the top left and dark elsewhere, shown texel by texel.
Ref<Sprite> CornerSprite(int width = 2, int height = 2) {
    const auto texture = New<Texture2D>(width, height);
    // Point filtering keeps the border between texels hard, so that red areas can be counted to
    // the exact pixel.
    texture->SetFilter(FilterMode::Point);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) texture->SetPixel32(x, y, {40, 40, 40, 255});
    }
    // Rows count upwards from the bottom, so the top left texel is at y = height - 1.
    texture->SetPixel32(0, height - 1, kRed);
    texture->Apply();
    return New<Sprite>(*texture, Rect{0, 0, static_cast<float>(width), static_cast<float>(height)});
}

// The bounds leave room for rounding but reject the dark texels (40, 40, 40), white, and the
// purple in the middle of a red to blue gradient.
bool IsRed(Color32 pixel) {
    return pixel.r > 200 && pixel.g < 60 && pixel.b < 60;
}

std::vector<Vector3> Positions(const VertexList& mesh) {
    std::vector<Vector3> positions;
    for (const Vertex& vertex : mesh.Vertices()) positions.push_back(vertex.position);
    return positions;
}

// A screen of 200 with a canvas over it.
class StudioImage : public testing::Test {
protected:
    Ref<VornImage> Add(Rect area) { return AddWidget<VornImage>(*canvas, area); }
    static const VertexList& MeshOf(const VornImage& image) { return image.GetCanvasRenderer().GetMesh(); }

    // Members are constructed in this order and destroyed in reverse, so the world and the screen
    // exist before the canvas is created and outlast the fixture's reference to it.
    ScriptWorld world;
    TestScreen screen{200, 200};
    Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
};

TEST_F(StudioImage, FourCornerSetByAScriptDrawsSixteenVerticesInFourMirroredQuarters) {
    const auto image = Add({20, 20, 160, 160});
    image->SetSprite(CornerSprite());
    world.SetGlobal("image", Box(image));
    world.Eval("image.flipDirection = VornImage.FlipDirection.FourCorner");
    world.Step();
    TestScreen::Keep("vorn_image_four_corner.png");

    const VertexList& mesh = MeshOf(*image);
    ASSERT_EQ(mesh.Count(), 16);
    // Four quads of two triangles each: 4 * 6 = 24. The quads share no vertices, which is why the
    // middle (0, 0) appears four times below.
    EXPECT_EQ(mesh.Indices().size(), 24u);
    // Top left as drawn, then top right, bottom left and bottom right; the rectangle's origin is its middle.
    EXPECT_THAT(Positions(mesh),
                ElementsAre(Vector3(-80, 0, 0), Vector3(-80, 80, 0), Vector3(0, 80, 0), Vector3(0, 0, 0),
                            Vector3(80, 0, 0), Vector3(80, 80, 0), Vector3(0, 80, 0), Vector3(0, 0, 0),
                            Vector3(-80, 0, 0), Vector3(-80, -80, 0), Vector3(0, -80, 0), Vector3(0, 0, 0),
                            Vector3(80, 0, 0), Vector3(80, -80, 0), Vector3(0, -80, 0), Vector3(0, 0, 0)));
    // The red texel is at each outer corner, and nowhere near the middle.
    for (const auto& [x, y] :
         {std::pair(30, 170), std::pair(170, 170), std::pair(30, 30), std::pair(170, 30)}) {
        EXPECT_TRUE(IsRed(TestScreen::Pixel(x, y))) << x << ", " << y;
    }
    for (const auto& [x, y] :
         {std::pair(90, 90), std::pair(110, 110), std::pair(90, 110), std::pair(110, 90)}) {
        EXPECT_FALSE(IsRed(TestScreen::Pixel(x, y))) << x << ", " << y;
    }
    // Each quarter is 80 by 80 and shows the whole sprite, whose red texel fills a quarter of it:
    // 40 * 40 = 1600 pixels, and 6400 for all four.
    EXPECT_EQ(TestScreen::CountPixels({0, 0, 200, 200}, IsRed), 4 * 80 * 80 / 4);
}

// The plain flips draw the sprite twice, each copy in half the rectangle, and so need 8 vertices.
// The NotCopy flips mirror the single quad in place and stay at 4; there the red block only moves
// to another corner.
TEST_F(StudioImage, EachFlipGivesItsVertexCountAndItsMirror) {
    struct Case {
        Flip flip;
        int vertices;
        Rect red;
    };
    // The image covers (0, 0) to (200, 200); the red texel is a quarter of what is drawn.
    const Case cases[] = {
        {Flip::None, 4, {0, 100, 100, 100}},          {Flip::Horziontal, 8, {0, 150, 200, 50}},
        {Flip::Vertical, 8, {0, 0, 100, 200}},        {Flip::HorizontalNotCopy, 4, {100, 100, 100, 100}},
        {Flip::VerticalNotCopy, 4, {0, 0, 100, 100}}, {Flip::DiagonalNotCopy, 4, {100, 0, 100, 100}}};
    const auto image = Add({0, 0, 200, 200});
    image->SetSprite(CornerSprite());
    for (const Case& given : cases) {
        image->SetFlipDirection(given.flip);
        world.Step();
        EXPECT_EQ(MeshOf(*image).Count(), given.vertices) << static_cast<int>(given.flip);
        const Rect red = TestScreen::BoundsOf({0, 0, 200, 200}, IsRed);
        // Each copy fills half of the 200 by 200 image, so its red quarter measures 50 by 100 or
        // 100 by 50. Two of them make 10,000 pixels, whichever way the mirror runs.
        if (given.flip == Flip::Horziontal || given.flip == Flip::Vertical) {
            // Two red blocks, at the two far corners of the mirror.
            EXPECT_EQ(TestScreen::CountPixels({0, 0, 200, 200}, IsRed), 2 * 50 * 50 * 2)
                << static_cast<int>(given.flip);
            continue;
        }
        EXPECT_EQ(red, given.red) << static_cast<int>(given.flip);
    }
}

TEST_F(StudioImage, HalfGradientsGiveColourAAtTheEdgesAndColourBOnTheMirrorLine) {
    const auto image = Add({0, 0, 200, 100});
    image->SetColorA({1, 0, 0, 1});
    image->SetColorB({0, 0, 1, 1});
    // A half mode grades from the edge to the mirror line, so it depends on a flip along the same
    // axis. With the flip still at None, the vertices keep plain white.
    image->SetGradientMode(Gradient::HorziontalHalf);
    world.Step();
    // Without its mirror the mode covers nothing.
    EXPECT_THAT(MeshOf(*image).Vertices(), Each(Field(&Vertex::color, Color32{255, 255, 255, 255})));

    image->SetFlipDirection(Flip::Horziontal);
    world.Step();
    TestScreen::Keep("vorn_image_half_gradient.png");
    // The rectangle's origin is its middle, so the mirror line lies at exactly x = 0 and the
    // comparison needs no tolerance.
    for (const Vertex& vertex : MeshOf(*image).Vertices()) {
        EXPECT_EQ(vertex.color, vertex.position.x == 0 ? kBlue : kRed) << vertex.position.x;
    }
    // The tolerance covers the distance from the edge: the centre of pixel 1 is 1.5 of the 100
    // units to the mirror line, which shifts the colour by about 4 of 255.
    EXPECT_TRUE(IsNear(TestScreen::Pixel(1, 50), kRed, 6));
    EXPECT_TRUE(IsNear(TestScreen::Pixel(198, 50), kRed, 6));
    EXPECT_TRUE(IsNear(TestScreen::Pixel(100, 50), kBlue, 6));
    // Pixel 50 is halfway between the red edge and the blue mirror line, hence half of each.
    EXPECT_TRUE(IsNear(TestScreen::Pixel(50, 50), {128, 0, 128, 255}, 6));
}

TEST_F(StudioImage, GradientModesGradeTheirOwnStretch) {
    struct Case {
        Gradient mode;
        Flip flip;
        // At x 0, 100 and 200 along the middle, or at y 0, 100, 200 down the middle.
        std::array<Color32, 3> colors;
    };
    constexpr Color32 kWhite32{255, 255, 255, 255};
    const Case cases[] = {
        {Gradient::HorziontalFull, Flip::None, {kRed, {127, 0, 127, 255}, kBlue}},
        {Gradient::HorziontalThreeSegement, Flip::Horziontal, {kRed, kBlue, kGreen}},
        {Gradient::OnlyFlipPart, Flip::Horziontal, {kWhite32, kBlue, kRed}},
        // Down from the top.
        {Gradient::VerticalFull, Flip::None, {kRed, {127, 0, 127, 255}, kBlue}},
        {Gradient::VerticalThreeSegement, Flip::Vertical, {kRed, kBlue, kGreen}},
        {Gradient::VerticalHalf, Flip::FourCorner, {kRed, kBlue, kRed}},
        {Gradient::OnlyFlipPart, Flip::Vertical, {kWhite32, kBlue, kRed}},
    };
    const auto image = Add({0, 0, 200, 200});
    // One call sets colours A, B and C, in that order: red, blue and green. The three-segment
    // modes run from A through B on the mirror line to C, and the full modes use just A and B.
    image->SetColor({{1, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}});
    for (const Case& given : cases) {
        image->SetGradientMode(given.mode);
        image->SetFlipDirection(given.flip);
        world.Step();
        // OnlyFlipPart has no axis of its own and follows the flip, so the flip has to be looked
        // at as well as the mode.
        const bool down = given.mode == Gradient::VerticalFull ||
                          given.mode == Gradient::VerticalThreeSegement ||
                          given.mode == Gradient::VerticalHalf || given.flip == Flip::Vertical;
        for (int at = 0; at < 3; ++at) {
            // Samples fall at x 1, 101 and 198, or at y 198, 99 and 1. The middle one must lie
            // just past the mirror line, on the side of the copy: under OnlyFlipPart the colour
            // jumps there from white to blue, and a sample just before the line would find white.
            const int x = down ? 100 : std::clamp(at * 100 + 1, 1, 198);
            const int y = down ? std::clamp(199 - at * 100, 1, 198) : 100;
            EXPECT_TRUE(IsNear(TestScreen::Pixel(x, y), given.colors[at], 6))
                << static_cast<int>(given.mode) << " at " << x << ", " << y << ": "
                << testing::PrintToString(TestScreen::Pixel(x, y));
        }
    }
}

TEST_F(StudioImage, AFeatheredEdgeFadesOutFromTheDrawnRectangle) {
    const auto image = Add({50, 50, 100, 100});
    image->SetColor(Color{1, 1, 1, 1});
    image->SetAntiAliasing(true);
    // With the blur inside, the quad gives up 10 units on each side: its corners move from 50 to
    // 40, and the strips fade over the freed space without enlarging the image.
    image->SetAntiAliasingSize(10);
    world.Step();
    TestScreen::Keep("vorn_image_feather.png");

    const VertexList& mesh = MeshOf(*image);
    // Four of the quad, and two for each edge.
    ASSERT_EQ(mesh.Count(), 12);
    // Each strip adds only its two outer vertices and uses the quad's own corners as its inner
    // side, so 4 + 4 * 2 = 12 vertices carry five quads of six indices.
    EXPECT_EQ(mesh.Indices().size(), 6u + 4 * 6);
    EXPECT_EQ(mesh.Vertices()[0].position, Vector3(-40, -40, 0));
    // The left strip, bottom to top, reaches the element's edge with no alpha.
    EXPECT_EQ(mesh.Vertices()[4].position, Vector3(-50, -40, 0));
    EXPECT_EQ(mesh.Vertices()[5].position, Vector3(-50, 40, 0));
    EXPECT_EQ(mesh.Vertices()[4].color, (Color32{255, 255, 255, 0}));
    // The threshold must stay below the faintest pixel of the strip. The centre of the outermost
    // pixel is 0.5 of 10 units in, so its brightness is about 255 * 0.05 = 13.
    const auto lit = [](Color32 pixel) { return pixel.r > 10; };
    EXPECT_EQ(TestScreen::BoundsOf({0, 0, 200, 200}, lit), (Rect{50, 50, 100, 100}));
    // Fading across the strip: the open corners stay dark.
    EXPECT_GT(TestScreen::Pixel(58, 100).r, TestScreen::Pixel(52, 100).r);
    // The strips run along the edges and do not meet, so the 10 by 10 squares at the corners are
    // covered by nothing.
    EXPECT_LT(TestScreen::Pixel(52, 52).r, 10);

    // With the blur outside, the quad keeps its full 50 units each way and the strips reach 60, so
    // the lit area grows from 100 to 120.
    image->SetBlurInside(false);
    world.Step();
    EXPECT_EQ(MeshOf(*image).Vertices()[4].position, Vector3(-60, -50, 0));
    EXPECT_EQ(TestScreen::BoundsOf({0, 0, 200, 200}, lit), (Rect{40, 40, 120, 120}));
}

TEST_F(StudioImage, OnlyVerticesExactlyOnAnEdgeAreFeathered) {
    const auto image = Add({0, 0, 100, 100});
    image->SetAntiAliasing(true);
    // Corners on two edges each, and the sliced centre lines on one.
    const auto texture = New<Texture2D>(30, 30);
    // Borders of 10 on a sprite of 30 cut the rectangle of 100 at 10 and 90. An edge then has
    // vertices at 0, 10, 90 and 100, most of them doubled because neighbouring cells do not share.
    image->SetSprite(
        New<Sprite>(*texture, Rect{0, 0, 30, 30}, Vector2{0.5f, 0.5f}, 100.0f, Vector4{10, 10, 10, 10}));
    image->SetImageType(ImageType::Sliced);
    world.Step();
    // 36 of the nine cells; on each edge six vertices at four places, so three quads of strip.
    EXPECT_EQ(MeshOf(*image).Count(), 36 + 4 * 4);

    // A rotation makes edges that are near the rectangle's but not on it.
    image->SetImageType(ImageType::Filled);
    image->SetFillAmount(0.3f);
    world.Step();
    // This is an upper bound, not an exact count: two quads plus the 16 strip vertices of the
    // sliced case make 24, and the filled shape must stay below that.
    const int drawn = 4 * 2;
    EXPECT_LT(MeshOf(*image).Count(), drawn + 4 * 4);
    EXPECT_THAT(world.log.Errors(), IsEmpty());
}

TEST_F(StudioImage, TheChannelsCarryTheEffectSwitchAndTheOverlay) {
    const auto image = Add({0, 0, 100, 100});
    // Feathering is on so that the loops also visit the strip vertices, which must carry the same
    // channel values as the quad.
    image->SetAntiAliasing(true);
    world.Step();
    for (const Vertex& vertex : MeshOf(*image).Vertices()) {
        EXPECT_EQ(std::tuple(vertex.normal, vertex.tangent, vertex.uv2, vertex.uv3),
                  std::tuple(Vector3(0, 0, 1), Vector4(0, 0, 0, 0), Vector2(1, 1), Vector2(0, 0)));
    }
    image->enableOrmelUIEffect = true;
    image->enableOverlayTexture = true;
    image->overlayTexTile = {3, 4};
    image->overlayMipLevel = 2;
    image->overlayBlend = 0.5f;
    // The fields above are assigned directly and the values travel in the vertices, so a rebuild
    // has to be requested. Afterwards uv2 holds the tiling, and uv3 the mip level and the blend.
    image->SetVerticesDirty();
    world.Step();
    for (const Vertex& vertex : MeshOf(*image).Vertices()) {
        EXPECT_EQ(std::tuple(vertex.normal, vertex.tangent, vertex.uv2, vertex.uv3),
                  std::tuple(VornImage::s_DefaultNormal, VornImage::s_DefaultTangent, Vector2(3, 4),
                             Vector2(2, 0.5f)));
    }
}

TEST_F(StudioImage, Uv1IsThePlaceInTheLayout) {
    const auto image = Add({0, 0, 100, 100});
    const auto texture = New<Texture2D>(20, 20);
    // A clamped texture cannot repeat by itself, so tiling takes a quad for each tile, as the
    // count of 4 * 25 below expects.
    texture->SetWrap(WrapMode::Clamp);
    image->SetSprite(
        New<Sprite>(*texture, Rect{0, 0, 20, 20}, Vector2{0.5f, 0.5f}, 100.0f, Vector4{5, 5, 5, 5}));
    image->SetImageType(ImageType::Sliced);
    world.Step();
    // The span only views the mesh's vertices, so a new one is taken after each rebuild.
    const std::span<const Vertex> sliced = MeshOf(*image).Vertices();
    ASSERT_EQ(sliced.size(), 36u);
    EXPECT_EQ(sliced[0].uv1, Vector2(0, 0));
    // Cells run up the first column, four vertices each, so vertex 4 opens the second cell. It
    // sits above a border of 5 in a height of 100, hence 0.05. Vertex 35 closes the last cell at
    // its bottom right corner: (1, 0.95).
    EXPECT_EQ(sliced[4].uv1, Vector2(0, 0.05f));
    EXPECT_EQ(sliced[35].uv1, Vector2(1, 0.95f));

    // Tiles of 20 in a rectangle of 100: each tile's corners are fifths.
    image->SetSprite(New<Sprite>(*texture, Rect{0, 0, 20, 20}));
    image->SetImageType(ImageType::Tiled);
    world.Step();
    const std::span<const Vertex> tiled = MeshOf(*image).Vertices();
    ASSERT_EQ(tiled.size(), 4u * 25);
    for (const Vertex& vertex : tiled) {
        // Positions start at -50, so adding 50 and dividing by 100 gives the share of the
        // rectangle: a vertex at x = -30 has 0.2.
        EXPECT_NEAR(vertex.uv1.x, (vertex.position.x + 50) / 100, 1e-5);
        EXPECT_NEAR(vertex.uv1.y, (vertex.position.y + 50) / 100, 1e-5);
    }

    image->SetImageType(ImageType::Filled);
    image->SetFillAmount(0.6f);
    world.Step();
    const std::span<const Vertex> filled = MeshOf(*image).Vertices();
    ASSERT_EQ(filled.size() % 4, 0u);
    // Unlike the other types, a filled image gives every quad the full range from 0 to 1, whatever
    // part of the rectangle that quad covers.
    for (std::size_t index = 0; index < filled.size(); index += 4) {
        EXPECT_THAT((std::vector{filled[index].uv1, filled[index + 1].uv1, filled[index + 2].uv1,
                                 filled[index + 3].uv1}),
                    ElementsAre(Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)));
    }
}

TEST_F(StudioImage, AClippedImageHasNoMeshAndAsksForNoMaterialLayoutOrPush) {
    const auto image = Add({0, 0, 100, 100});
    image->SetColor(Color{1, 0, 0, 1});
    world.Step();
    world.SetGlobal("image", Box(image));
    // Animation is switched on together with the clip: without the clip it would lead to a
    // material copy, so a copy that stays null shows that the clip prevented it.
    world.Eval("image.clip = true; image.enableAnimation = true; image._Color = Engine.Color(0, 1, 0, 1)");
    image->SetVerticesDirty();
    world.Step();
    EXPECT_EQ(MeshOf(*image).Count(), 0);
    EXPECT_EQ(TestScreen::CountPixels({0, 0, 200, 200}, IsRed), 0);
    // The material stays the shared one: no copy was made, and nothing is pushed.
    image->SetMaterial(New<Material>(Shader::Require(UIVisualGlobals::canvasShader)));
    world.Step(2);
    EXPECT_EQ(image->m_ModifiedMaterial, nullptr);
    // The renderer has not received the new material either, since the clipped image did not ask
    // for a material update.
    EXPECT_NE(image->GetCanvasRenderer().GetMaterial(), image->GetMaterial());

    // Lifting the clip brings back both the mesh and the material work. As animation is still on,
    // the renderer gets the image's own copy and not the material that was set.
    world.Eval("image.clip = false");
    image->SetVerticesDirty();
    world.Step();
    EXPECT_EQ(MeshOf(*image).Count(), 4);
    ASSERT_NE(image->m_ModifiedMaterial, nullptr);
    EXPECT_EQ(image->GetCanvasRenderer().GetMaterial(), image->m_ModifiedMaterial);
}

// Both images share one material. The tint goes into a copy owned by the animated image, so
// neither the neighbour nor the shared material may change.
TEST_F(StudioImage, AnAnimatedColourTintsOnlyThatImage) {
    const auto material = New<Material>(Shader::Require(UIVisualGlobals::canvasShader));
    const auto plain = Add({0, 0, 100, 100});
    const auto tinted = Add({100, 0, 100, 100});
    plain->SetMaterial(material);
    tinted->SetMaterial(material);
    world.SetGlobal("image", Box(tinted));
    // GetMaterialProps comes first because it fills the image's fields from the material; the
    // assignment to _Color then changes that one value and leaves the others as the material has
    // them.
    world.Eval(R"(
        image:GetMaterialProps()
        image.enableAnimation = true
        image._Color = Engine.Color(1, 0, 0, 1)
    )");
    world.Step();
    TestScreen::Keep("vorn_image_tint.png");
    EXPECT_TRUE(IsNear(TestScreen::Pixel(50, 50), {255, 255, 255, 255}));
    EXPECT_TRUE(IsNear(TestScreen::Pixel(150, 50), kRed));
    EXPECT_EQ(material->GetColor("_Color"), kWhite);

    // Switching animation off is enough to return to the shared material's white; the script does
    // not have to reset _Color.
    world.Eval("image.enableAnimation = false");
    world.Step();
    EXPECT_TRUE(IsNear(TestScreen::Pixel(150, 50), {255, 255, 255, 255}));
}

TEST_F(StudioImage, MaterialValuesGoOutAndComeBackInDegrees) {
    const auto material = New<Material>(Shader::Require(UIVisualGlobals::canvasShader));
    // The material stores radians and the image degrees: pi / 2 is read as 90, and the 180 set
    // further down is written as pi.
    material->SetFloat("_MainTexRotation", kPi / 2);
    material->SetVector("_SubTex_ST", {2, 3, 0.25f, 0.5f});
    const auto image = Add({0, 0, 100, 100});
    image->SetMaterial(material);
    image->GetMaterialProps();
    EXPECT_NEAR(image->_MainTexRotation, 90, 1e-3);
    // An _ST vector splits into scale and offset: (2, 3, 0.25, 0.5) becomes S = (2, 3) and T =
    // (0.25, 0.5). The untouched main texture reads as scale 1 and offset 0.
    EXPECT_EQ(std::pair(image->_SubTex_S, image->_SubTex_T), std::pair(Vector2(2, 3), Vector2(0.25f, 0.5f)));
    EXPECT_EQ(std::pair(image->_MainTex_S, image->_MainTex_T), std::pair(Vector2(1, 1), Vector2(0, 0)));
    EXPECT_EQ(image->_Color, kWhite);

    // Nothing is bound yet, so nothing is pushed.
    image->enableAnimation = true;
    image->UpdateMaterialProps();
    image->_MaskTexRotation = 180;
    image->_MaskTex_S = {4, 4};
    world.Step();
    const Ref<Material>& copy = image->m_ModifiedMaterial;
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(copy->GetFloat("_MaskTexRotation"), kPi, 1e-5);
    EXPECT_EQ(copy->GetVector("_MaskTex_ST"), Vector4(4, 4, 0, 0));
    // The pushed values reach only the copy; the material that was assigned keeps its rotation of
    // 0.
    EXPECT_EQ(material->GetFloat("_MaskTexRotation"), 0);
    // A material without the properties takes none of them.
    const auto bare = New<Material>(Shader::Require("UI/Default"));
    image->SetMaterial(bare);
    world.Step();
    EXPECT_EQ(image->m_ModifiedMaterial->Find("_MaskTexRotation"), nullptr);
}

TEST_F(StudioImage, TheOverlayAndTheEffectTexturesChangeThePicture) {
    const auto material = New<Material>(Shader::Require(UIVisualGlobals::canvasShader));
    // Clear on its left half.
    const auto mask = New<Texture2D>(2, 1);
    mask->SetFilter(FilterMode::Point);
    mask->SetPixel32(0, 0, {255, 255, 255, 0});
    mask->SetPixel32(1, 0, {255, 255, 255, 255});
    mask->Apply();
    material->SetTexture("_MaskTex", mask);
    // The keyword and the mask are not sufficient alone. The effect is also switched by the
    // vertices, so the first picture is still white across all 200 * 100 pixels.
    material->EnableKeyword("ORMEL_EFFECTS");
    const auto image = Add({0, 0, 200, 100});
    image->SetMaterial(material);
    world.Step();
    EXPECT_EQ(TestScreen::CountPixels({0, 0, 200, 100}, [](Color32 pixel) { return pixel.r > 200; }),
              200 * 100);

    image->enableOrmelUIEffect = true;
    image->enableOverlayTexture = true;
    image->overlayTexture = New<Texture2D>(1, 1);
    image->overlayTexture.As<Texture2D>()->SetPixel32(0, 0, kGreen);
    image->overlayTexture.As<Texture2D>()->Apply();
    image->overlayTexTile = {1, 1};
    image->overlayBlend = 1;
    // The overlay is bound to the image's own copy, which animation makes. The animated values start from
    // the material's.
    image->GetMaterialProps();
    image->enableAnimation = true;
    image->SetVerticesDirty();
    world.Step();
    TestScreen::Keep("vorn_image_effects.png");
    // The mask clears the left half for the overlay too: red would give away the white image and
    // green the overlay, so both are summed.
    EXPECT_LT(TestScreen::Pixel(50, 50).r + TestScreen::Pixel(50, 50).g, 20);
    EXPECT_TRUE(IsNear(TestScreen::Pixel(150, 50), kGreen, 3))
        << testing::PrintToString(TestScreen::Pixel(150, 50));
}

TEST_F(StudioImage, SettersAskForARebuildOnlyForAChange) {
    const auto image = Add({0, 0, 100, 100});
    world.Step();
    int rebuilds = 0;
    // The counter is attached after the first step, so the requests made while creating the image
    // are not included.
    image->verticesDirtied = [&rebuilds] { ++rebuilds; };
    image->SetAntiAliasing(false);
    image->SetAntiAliasingSize(1);
    image->SetBlurInside(true);
    image->SetFlipDirection(Flip::None);
    image->SetGradientMode(Gradient::None);
    image->SetColorA(kWhite);
    // The fourth colour differs, yet no rebuild is requested. The SetColorC call below, with the
    // same red, still counts as a change, so the value was not taken for C.
    image->SetColor({kWhite, kWhite, kWhite, {1, 0, 0, 1}});
    EXPECT_EQ(rebuilds, 0);
    image->SetColorC({1, 0, 0, 1});
    // One request, although the call passes two colours: A is already white and only B changes.
    image->SetColor({kWhite, {0, 1, 0, 1}});
    image->SetFlipDirection(Flip::Vertical);
    EXPECT_EQ(rebuilds, 3);
}

TEST_F(StudioImage, TheNativeSizeOfAMirroredImageHoldsItsCopies) {
    const auto image = Add({0, 0, 10, 10});
    // Without a sprite there is no native size to take, and the rectangle stays as it is.
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform().GetRect().Size(), Vector2(10, 10));
    image->SetSprite(CornerSprite(30, 20));
    image->SetFlipDirection(Flip::FourCorner);
    image->SetNativeSize();
    // Each mirrored axis doubles: 30 by 20 becomes 60 by 40 with four corners, and 60 by 20 with
    // the horizontal flip alone.
    EXPECT_EQ(image->GetRectTransform().GetRect().Size(), Vector2(60, 40));
    image->SetFlipDirection(Flip::Horziontal);
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform().GetRect().Size(), Vector2(60, 20));
}

// A layout coordinate is a position divided by the rectangle's size, and 0 / 0 would give NaN.
// Feathering, flip, gradient and tiling are all switched on so that each meets the empty
// rectangle; a mesh without vertices passes as well.
TEST_F(StudioImage, AnImageWithoutAreaIsHarmless) {
    const auto image = Add({0, 0, 0, 0});
    image->SetAntiAliasing(true);
    image->SetFlipDirection(Flip::FourCorner);
    image->SetGradientMode(Gradient::VerticalHalf);
    image->SetImageType(ImageType::Tiled);
    image->SetSprite(CornerSprite());
    world.Step();
    for (const Vertex& vertex : MeshOf(*image).Vertices()) {
        EXPECT_FALSE(std::isnan(vertex.uv1.x) || std::isnan(vertex.position.x));
    }
    EXPECT_THAT(world.log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace vorn
