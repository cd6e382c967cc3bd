#include "bench.h"
#include "graphics/camera.h"
#include "graphics/renderer.h"
#include "render/post_processing_utils.h"
#include "render/ui_background_blur.h"
#include "support/test_screen.h"
#include "support/test_world.h"
#include "support/widgets.h"
#include "uikit/canvas/canvas.h"
#include "uikit/drawing/raw_image.h"

namespace vorn {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

void Finish(RenderTexture& target) {
    target.Read({0, 0, 1, 1});
}

// A main camera over 200 quads and a UI camera with a canvas of its own, tagged as the blur looks for them.
struct Stage {
    Stage() {
        main->GetTransform().SetPosition({0, 0, -10});
        main->GetSceneObject().SetTag("MainCamera");
        ui->clear = CameraClear::Depth;
        ui->depth = 1;
        ui->GetSceneObject().SetTag("UICamera");
        canvas->SetRenderMode(RenderMode::ScreenCamera);
        canvas->SetWorldCamera(ui);
        const Ref<Material> material = New<Material>(Shader::Require("Unlit/Texture"));
        for (int index = 0; index < 200; ++index) {
            const Ref<MeshRenderer> quad = SceneObject::Create("Quad")->AddComponent<MeshRenderer>();
            quad->mesh = Mesh::UnitQuad();
            quad->SetSharedMaterial(material);
            quad->GetTransform().SetPosition(
                {index % 10 - 5.0f, index / 10 - 5.0f, static_cast<float>(index % 7)});
        }
    }

    Ref<RawImage> AddImage() const {
        const Ref<RawImage> image = AddWidget<RawImage>(*canvas, {0, 0, 0, 0});
        image->GetRectTransform().SetAnchors({0, 0}, {1, 1});
        return image;
    }

    const Ref<Camera> main = SceneObject::Create("Main")->AddComponent<Camera>();
    const Ref<Camera> ui = SceneObject::Create("UI")->AddComponent<Camera>();
    const Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
};

// Opening renders the two cameras once and blurs once; the baseline does just that by hand, with a raw image
// like the panel's shown and hidden again.
const Suite kOpen("render/UI blur, opening", [] {
    const TestWorld world;
    const TestScreen screen(kWidth, kHeight);
    const Stage stage;
    const Ref<RawImage> image = stage.AddImage();
    image->GetSceneObject().SetActive(false);
    image->GetSceneObject().AddComponent<UIBackgroundBlur>();
    // The same image without the component, drawn invisibly in the cameras' render as the panel's is.
    const Ref<RawImage> bare = stage.AddImage();
    bare->SetColor(Color{1, 1, 1, 0});
    bare->GetSceneObject().SetActive(false);
    const Ref<RenderTexture> target = PostProcessingUtils::GetUITargetIfNullCreate();
    const auto open = [&] {
        image->GetSceneObject().SetActive(true);
        image->GetSceneObject().SetActive(false);
        Finish(*target);
    };
    const auto byHand = [&] {
        bare->GetSceneObject().SetActive(true);
        for (const Ref<Camera>& camera : {stage.main, stage.ui}) {
            camera->targetTexture = target;
            camera->Render();
            camera->targetTexture = nullptr;
        }
        PostProcessingUI::UIBlur(target, target, 0.025f, 4, 2);
        bare->SetTexture(target);
        bare->GetSceneObject().SetActive(false);
        bare->SetTexture(nullptr);
        Finish(*target);
    };
    Report("opening a blurred panel, to one render of its cameras and one blur", RatioOfPairs(open, byHand),
           1.1);
});

// Once open, a frame draws the picture as any raw image would, and renders and blurs nothing.
const Suite kOpenFrames("render/UI blur, frames", [] {
    TestWorld world;
    const TestScreen screen(kWidth, kHeight);
    const Stage stage;
    const Ref<RawImage> blurred = stage.AddImage();
    blurred->GetSceneObject().SetActive(false);
    blurred->GetSceneObject().AddComponent<UIBackgroundBlur>();
    blurred->GetSceneObject().SetActive(true);
    const Ref<RawImage> plain = stage.AddImage();
    plain->SetTexture(blurred->GetTexture());
    const Side withPanel([&] { world.Step(); },
                         [&] {
                             plain->GetSceneObject().SetActive(false);
                             blurred->SetEnabled(true);
                         });
    const Side withImage([&] { world.Step(); },
                         [&] {
                             blurred->SetEnabled(false);
                             plain->GetSceneObject().SetActive(true);
                         });
    Report("a frame with a blurred panel open, to one with a plain image of its picture",
           RatioOfPairs(withPanel, withImage), 1.05);
});

}  // namespace
}  // namespace vorn
