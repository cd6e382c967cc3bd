// The shipped blooms with their shaders replaced by ones that do not compile: the frame stays as the camera
// drew it, not the smallest level of the bloom scaled up.
#include "base/files.h"
#include "graphics/camera.h"
#include "graphics/pipeline/quality_settings.h"
#include "render/post_process_handing.h"
#include "render/post_process_layer.h"
#include "support/packed_source.h"
#include "support/project_files.h"
#include "support/script_world.h"
#include "support/test_quads.h"
#include "support/test_screen.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr Color kRed{1, 0, 0, 1};

// The shipped shader with a fault in the code that its fragment passes share.
std::string BrokenCopyOf(std::string_view name) {
    std::string text = ReadFile(ProjectFile(fmt::format("app/resources/Shaders/{}.shader", name)));
    const std::size_t fragment = text.find("#fragment\n");
    text.insert(fragment + std::string_view("#fragment\n").size(), "wrong;\n");
    return text;
}

// A camera named as the fast bloom wants, seeing a red left half on black, one unit to a pixel.
class BrokenBloom : public testing::Test {
protected:
    BrokenBloom() {
        InstallUnchecked(
            {{"Resources/Shaders/Hidden/Vorn3PostEffect.shader", BrokenCopyOf("Hidden/Vorn3PostEffect")},
             {"Resources/Shaders/Hidden/FastBloom.shader", BrokenCopyOf("Hidden/FastBloom")}});
        camera->orthographic = true;
        camera->orthographicSize = 360;
        camera->hdr = true;
        camera->GetTransform().SetPosition({640, 360, -10});
        AddQuad({0, 0, 640, 720}, kRed);
        AddQuad({900, 300, 4, 4}, Color{4, 4, 4, 1});
    }

    void ExpectTheFrameAsDrawn() {
        world.Step();
        TestScreen::Keep("broken_bloom.png");
        EXPECT_EQ(screen.Pixel(320, 360), Color32::From(kRed));
        EXPECT_EQ(screen.Pixel(960, 360), (Color32{0, 0, 0, 255}));
        EXPECT_EQ(screen.Pixel(902, 302), (Color32{255, 255, 255, 255}));
        // Neither the red half's edge nor the spot is spread.
        EXPECT_EQ(TestScreen::CountPixels({0, 0, 1280, 720},
                                          [](Color32 pixel) {
                                              return (pixel.r > 0 && pixel.r < 255) ||
                                                     (pixel.g > 0 && pixel.g < 255);
                                          }),
                  0);
        EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
    }

    ScriptWorld world;
    TestScreen screen{1280, 720};
    const Ref<Camera> camera = SceneObject::Create("FrontCamera")->AddComponent<Camera>();
};

TEST_F(BrokenBloom, TheCameraBloomLeavesTheFrame) {
    SceneObject::Create("Settings")->AddComponent<PostProcessSettings>();
    camera->GetSceneObject().AddComponent<PostProcessLayer>();
    ExpectTheFrameAsDrawn();
    EXPECT_THAT(world.log.Errors(), Contains(HasSubstr("Hidden/Vorn3PostEffect")));
}

TEST_F(BrokenBloom, TheFastBloomLeavesTheFrame) {
    QualitySettings::SetQualityLevel(2);
    QualitySettings::RenderPipeline()->hdr = true;
    ExpectTheFrameAsDrawn();
    EXPECT_THAT(world.log.Errors(), Contains(HasSubstr("Hidden/FastBloom")));
}

}  // namespace
}  // namespace vorn
