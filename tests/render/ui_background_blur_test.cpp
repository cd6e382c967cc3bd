#include "render/ui_background_blur.h"

#include "graphics/renderer.h"
#include "render/post_processing_utils.h"
#include "scene/scene_manager.h"
#include "support/packed_source.h"
#include "support/script_world.h"
#include "support/test_input.h"
#include "support/test_quads.h"
#include "support/test_screen.h"
#include "support/widgets.h"
#include "uikit/canvas/canvas.h"
#include "uikit/drawing/image.h"
#include "uikit/drawing/raw_image.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A main camera that sees white with a black left half, and a UI camera whose canvas has a red square at the
// top right. The pictures are taken at the working resolution, half the screen's, and blurred at a quarter of
// that: a texel of the blur is 8 pixels.
class UIBlur : public testing::Test {
protected:
    UIBlur() {
        main->orthographic = true;
        main->orthographicSize = 128;
        main->GetTransform().SetPosition({128, 128, -10});
        main->backgroundColor = kWhite;
        main->GetSceneObject().SetTag("MainCamera");
        ui->clear = CameraClear::Depth;
        ui->depth = 1;
        ui->cullingMask = -1;
        ui->GetSceneObject().SetTag("UICamera");
        canvas->SetRenderMode(RenderMode::ScreenCamera);
        canvas->SetWorldCamera(ui);
        // By anchors, so that it stays in place on the canvas of a smaller target.
        const Ref<Image> square = AddWidget<Image>(*canvas, {0, 0, 0, 0});
        square->GetRectTransform().SetAnchors({0.75f, 0.75f}, {0.95f, 0.95f});
        square->SetColor(Color{1, 0, 0, 1});
    }

    // A full-screen raw image with the component, not yet enabled.
    template <class T>
    Ref<T> AddPanel() {
        const Ref<RawImage> image = AddWidget<RawImage>(*canvas, {0, 0, 0, 0});
        image->GetRectTransform().SetAnchors({0, 0}, {1, 1});
        image->GetSceneObject().SetActive(false);
        const Ref<T> panel = image->GetSceneObject().AddComponent<T>();
        return panel;
    }

    ScriptWorld world;
    TestScreen screen{256, 256};
    const Ref<Camera> main = SceneObject::Create("Main")->AddComponent<Camera>();
    const Ref<Camera> ui = SceneObject::Create("UI")->AddComponent<Camera>();
    const Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    const Ref<MeshRenderer> left = AddQuad({0, 0, 128, 256}, kBlack);
};

TEST_F(UIBlur, TheFirstPanelShowsABlurredFrozenFrameAndASecondRendersNothing) {
    world.Step();
    EXPECT_EQ(screen.Pixel(127, 10).g, 0);
    EXPECT_EQ(screen.Pixel(128, 10).g, 255);
    EXPECT_EQ(screen.Pixel(216, 216), (Color32{255, 0, 0, 255}));

    const Ref<UIBackgroundBlur> first = AddPanel<UIBackgroundBlur>();
    first->GetSceneObject().SetActive(true);
    EXPECT_EQ(PostProcessingUtils::m_UITargetRef, 1);
    world.Step();
    TestScreen::Keep("ui-blur.png");
    // The edge is spread over several pixels each way, and the far sides keep their colours.
    for (const int x : {118, 124, 132, 138}) {
        EXPECT_GT(screen.Pixel(x, 10).g, 8) << x;
        EXPECT_LT(screen.Pixel(x, 10).g, 247) << x;
    }
    EXPECT_LT(screen.Pixel(124, 10).g, screen.Pixel(132, 10).g);
    EXPECT_LT(screen.Pixel(8, 10).g, 20);
    EXPECT_GT(screen.Pixel(248, 10).g, 235);
    // The UI was taken too, blurred: the red square's middle is reddish, its corner softened.
    EXPECT_GT(screen.Pixel(216, 216).r, 200);
    EXPECT_LT(screen.Pixel(216, 216).g, 150);

    // Frozen: the scene changes underneath and the panel does not.
    left->GetSceneObject().SetActive(false);
    world.Step();
    EXPECT_LT(screen.Pixel(8, 10).g, 20);

    const std::size_t blurs = world.log.Lines().size();
    const Ref<UIBackgroundBlur> second = AddPanel<UIBackgroundBlur>();
    second->GetSceneObject().SetActive(true);
    EXPECT_EQ(world.log.Lines().size(), blurs);
    EXPECT_FALSE(second->m_UseRender);
    EXPECT_EQ(second->GetSceneObject().GetComponent<RawImage>()->GetTexture(),
              first->GetSceneObject().GetComponent<RawImage>()->GetTexture());
    EXPECT_EQ(PostProcessingUtils::m_UITargetRef, 1);

    second->GetSceneObject().SetActive(false);
    first->GetSceneObject().SetActive(false);
    EXPECT_EQ(PostProcessingUtils::m_UITargetRef, 0);
    // Once the count is back at 0 the next one renders the scene as it is now.
    second->GetSceneObject().SetActive(true);
    world.Step();
    EXPECT_GT(screen.Pixel(8, 10).g, 235);
    EXPECT_THAT(world.log.Errors(), IsEmpty());
}

TEST_F(UIBlur, SpaceGivesUpAReferenceAndRendersAnew) {
    const Ref<UIBackgroundBlur> first = AddPanel<UIBackgroundBlur>();
    first->GetSceneObject().SetActive(true);
    const Ref<UIBackgroundBlur> second = AddPanel<UIBackgroundBlur>();
    second->GetSceneObject().SetActive(true);
    world.Step();
    // The second holds none, but lowers the first's and renders: both then render, one after the other.
    left->GetSceneObject().SetActive(false);
    TestInput::Key(KeyCode::Space);
    EXPECT_TRUE(second->m_UseRender);
    EXPECT_GE(PostProcessingUtils::m_UITargetRef, 1);
    world.Step();
    EXPECT_GT(screen.Pixel(8, 10).g, 235);
}

TEST_F(UIBlur, APanelDisabledAfterItsImageWasClearedStillGivesUpItsReference) {
    const Ref<UIBackgroundBlur> panel = AddPanel<UIBackgroundBlur>();
    panel->GetSceneObject().SetActive(true);
    panel->GetSceneObject().GetComponent<RawImage>()->SetTexture(nullptr);
    panel->GetSceneObject().SetActive(false);
    EXPECT_EQ(PostProcessingUtils::m_UITargetRef, 0);
    left->GetSceneObject().SetActive(false);
    panel->GetSceneObject().SetActive(true);
    world.Step();
    EXPECT_GT(screen.Pixel(8, 10).g, 235);
}

TEST_F(UIBlur, WithoutCamerasTheImageStaysInvisibleAndNothingIsLogged) {
    main->GetSceneObject().SetTag("Untagged");
    ui->GetSceneObject().SetTag("Untagged");
    const Ref<UIBackgroundBlur> blur = AddPanel<UIBackgroundBlur>();
    const Ref<UISnapShot> snap = AddPanel<UISnapShot>();
    const Ref<UIBackgroundBluFixed> fixed = AddPanel<UIBackgroundBluFixed>();
    for (const Ref<Behaviour>& panel : std::vector<Ref<Behaviour>>{blur, snap, fixed}) {
        const std::size_t lines = world.log.Lines().size();
        panel->GetSceneObject().SetActive(true);
        EXPECT_EQ(world.log.Lines().size(), lines);
        const Ref<RawImage> image = panel->GetSceneObject().GetComponent<RawImage>();
        EXPECT_EQ(image->GetColor().a, 0);
        EXPECT_FALSE(image->GetTexture());
    }
    EXPECT_EQ(PostProcessingUtils::m_UITargetRef, 0);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 1);  // the shared target alone
}

TEST_F(UIBlur, TheFixedPanelRendersItsCamerasGreyedAndGivesBackOnlyItsOwnTarget) {
    main->GetSceneObject().SetTag("CharacterCamera");
    const Ref<UIBackgroundBluFixed> fixed = AddPanel<UIBackgroundBluFixed>();
    const Ref<RawImage> image = fixed->GetSceneObject().GetComponent<RawImage>();
    const Ref<Texture2D> authored = New<Texture2D>(4, 4);
    image->SetTexture(authored);
    fixed->useblur = false;
    fixed->GetSceneObject().SetActive(true);
    EXPECT_FLOAT_EQ(fixed->interpolation, 0.1f);
    ASSERT_TRUE(fixed->m_Target);
    EXPECT_EQ(image->GetTexture(), fixed->m_Target);
    EXPECT_EQ(image->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    world.Step();
    TestScreen::Keep("ui-blur-fixed.png");
    // Grey over the sharp picture: black stays black, white is half, and the red square is there.
    EXPECT_EQ(screen.Pixel(127, 10).g, 0);
    EXPECT_NEAR(screen.Pixel(129, 10).g, 128, 2);
    EXPECT_NEAR(screen.Pixel(216, 216).r, 128, 2);
    EXPECT_EQ(screen.Pixel(216, 216).g, 0);

    const int onLoan = RenderTexture::TemporariesInUse();
    fixed->bUpdate = true;
    world.Step(3);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), onLoan);
    fixed->GetSceneObject().SetActive(false);
    EXPECT_FALSE(fixed->m_Target);
    EXPECT_FALSE(image->GetTexture());
    EXPECT_EQ(RenderTexture::TemporariesInUse(), onLoan - 1);
    EXPECT_EQ(authored->Width(), 4);
}

TEST_F(UIBlur, ASnapshotOverwritesTheSharedPictureWithoutBlurOrReference) {
    main->GetSceneObject().SetTag("SceneUICamera");
    const Ref<UISnapShot> snap = AddPanel<UISnapShot>();
    snap->GetSceneObject().SetActive(true);
    EXPECT_EQ(snap->image->GetTexture(), PostProcessingUtils::m_UIBlurTarget);
    EXPECT_EQ(PostProcessingUtils::m_UITargetRef, 0);
    world.Step();
    EXPECT_EQ(screen.Pixel(127, 10).g, 0);
    EXPECT_NEAR(screen.Pixel(129, 10).g, 128, 2);
    snap->GetSceneObject().SetActive(false);
    EXPECT_FALSE(snap->image->GetTexture());
}

TEST_F(UIBlur, TheBattleCameraAtItsPathWinsOverTheTaggedOne) {
    const Ref<SceneObject> root = SceneObject::Create("Scene Root");
    const Ref<Camera> byPath = SceneObject::Create("Battle Camera")->AddComponent<Camera>();
    byPath->GetSceneObject().SetParent(root);
    main->GetSceneObject().SetTag("BattleCamera");
    CameraCaches caches;
    EXPECT_EQ(caches.BattleCamera(), byPath);
    byPath->GetSceneObject().Destroy();
    world.Step();
    EXPECT_EQ(caches.BattleCamera(), main);
}

// Sizes that shift to nothing still blur, into a side of at least 1.
TEST_F(UIBlur, IterationCountsAndTinySourcesFollowTheChain) {
    // A sharp edge, blurred anew from the same picture for each count.
    const Ref<Texture2D> edge = New<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 32; x < 64; ++x) edge->SetPixel32(x, y, {255, 255, 255, 255});
    }
    edge->Apply();
    const auto blurred = [&](int iterations) {
        const Ref<RenderTexture> picture = New<RenderTexture>(64, 64);
        Graphics::Blit(edge, picture);
        PostProcessingUI::UIBlur(picture, picture, 0.2f, iterations, 2);
        EXPECT_EQ(RenderTexture::TemporariesInUse(), 0) << iterations;
        return picture->Read({0, 0, 64, 64});
    };
    const std::vector<Color32> none = blurred(1);
    EXPECT_EQ(blurred(0), none);
    EXPECT_EQ(blurred(-3), none);
    EXPECT_NE(blurred(3), none);
    EXPECT_NE(blurred(4), blurred(3));
    EXPECT_EQ(blurred(20), blurred(8));
    const Ref<RenderTexture> tiny = New<RenderTexture>(3, 5);
    Graphics::Blit(&Texture2D::White(), tiny);
    PostProcessingUI::UIBlur(tiny, tiny, 0.025f, 8, 4);
    RenderTexture::SetActive(tiny);
    EXPECT_THAT(tiny->Read({0, 0, 3, 5}), Each(Color32{255, 255, 255, 255}));
    EXPECT_THAT(world.log.Errors(), IsEmpty());
}

// The fixed panel's own target has no depth; what is nearer still covers what lies behind it.
TEST_F(UIBlur, ACameraRenderedIntoATargetWithoutDepthTestsDepth) {
    AddQuad({0, 0, 256, 256}, Color{0, 0, 1, 1}, 5);
    const Ref<RenderTexture> target = PostProcessingUtils::CreateRenderTarget();
    ASSERT_FALSE(target->HasDepth());
    main->targetTexture = target;
    main->Render();
    EXPECT_EQ(target->Read({2, 2, 1, 1})[0], (Color32{0, 0, 0, 255}));
    EXPECT_EQ(target->Read({100, 2, 1, 1})[0], (Color32{0, 0, 255, 255}));
}

TEST(UIBlurAlone, MissingMaterialsAreLoggedOnEveryBlurAndTheSourceIsCopied) {
    ScriptWorld world;
    InstallUnchecked({{"Resources/Materials/UIBloom.mat", "not a material"}});
    const Ref<RenderTexture> source = New<RenderTexture>(8, 8);
    const Ref<RenderTexture> destination = New<RenderTexture>(8, 8);
    Graphics::Blit(&Texture2D::White(), source);
    PostProcessingUI::UIBlur(source, destination, 0.025f, 4, 2);
    PostProcessingUI::UIBlur(source, destination, 0.025f, 4, 2);
    EXPECT_EQ(std::ranges::count_if(world.log.Errors(),
                                    [](const std::string& line) {
                                        return line.find("UIBloom mat not found (UIBloom.mat)") !=
                                               std::string::npos;
                                    }),
              2);
    EXPECT_THAT(destination->Read({0, 0, 8, 8}), Each(Color32{255, 255, 255, 255}));
}

}  // namespace
}  // namespace vorn
