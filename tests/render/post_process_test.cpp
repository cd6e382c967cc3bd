#include "graphics/renderer.h"
#include "host/screen.h"
#include "luahost/lua_helper.h"
#include "render/post_blur_only.h"
#include "render/post_process_handing.h"
#include "render/post_processing_utils.h"
#include "support/script_world.h"
#include "support/test_screen.h"

namespace vorn {
namespace {

using testing::HasSubstr;

// A camera that sees x and y from 0 to the screen's size, one unit to a pixel, with HDR available.
class CameraImage : public testing::Test {
protected:
    explicit CameraImage(int width = 1280, int height = 720) : screen(width, height) {
        camera->orthographic = true;
        camera->orthographicSize = height / 2.0f;
        camera->GetTransform().SetPosition({width / 2.0f, height / 2.0f, -10});
        QualitySettings::RenderPipeline()->supportsHDR = true;
    }

    static Ref<MeshRenderer> AddQuad(Rect rect, Color color) {
        const Ref<Material> material = New<Material>(Shader::Require("Unlit/Texture"));
        material->SetColor(kMainColor, color);
        const Ref<MeshRenderer> quad = SceneObject::Create("Quad")->AddComponent<MeshRenderer>();
        quad->mesh = Mesh::UnitQuad();
        quad->SetSharedMaterial(material);
        quad->GetTransform().SetPosition(ToVector3(rect.Min(), 0));
        quad->GetTransform().SetLocalScale(ToVector3(rect.Size(), 1));
        return quad;
    }

    std::int64_t DrawsOfAFrame() {
        const std::int64_t before = Graphics::DrawCount();
        world.Step();
        return Graphics::DrawCount() - before;
    }

    ScriptWorld world;
    TestScreen screen;
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
};

// The rational filmic curve of the tone mapping, with the default parameters.
float Filmic(float x) {
    return x * (3.11f * x + 0.33f) / (x * (3.11f * x + 1.32f) + 0.43f);
}

class Bloom : public CameraImage {
protected:
    Bloom() {
        SceneObject::Create("Settings")->AddComponent<PostProcessSettings>();
        layer = camera->GetSceneObject().AddComponent<PostProcessLayer>();
        AddQuad({630, 350, 20, 20}, Color{4, 4, 4, 1});
    }

    Ref<PostProcessLayer> layer;
};

TEST_F(Bloom, ABrightSpotGetsAHaloThatTheScriptsCanSwitchOff) {
    const std::int64_t plain = DrawsOfAFrame();
    world.Step();
    TestScreen::Keep("bloom.png");
    EXPECT_EQ(PostProcessHanding::resolutionX, 1280);
    EXPECT_EQ(PostProcessHanding::resolutionY, 720);
    const Color32 centre = screen.Pixel(640, 360), near = screen.Pixel(640, 390),
                  far = screen.Pixel(640, 700);
    EXPECT_GT(near.r, 8);
    EXPECT_GT(near.r, screen.Pixel(640, 450).r);
    EXPECT_LT(far.r, 3);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);

    world.Eval("PostProcessHanding.EnableBloom = false");
    const std::int64_t withoutBloom = DrawsOfAFrame();
    TestScreen::Keep("tone_mapped.png");
    EXPECT_LT(screen.Pixel(640, 390).r, 2);
    EXPECT_NEAR(screen.Pixel(640, 360).r, 255 * Filmic(4), 2);
    EXPECT_LT(screen.Pixel(640, 360).r, centre.r);
    // A prefilter, 5 levels down, 4 up and the composite, against the composite alone.
    EXPECT_EQ(plain - withoutBloom, 1 + 5 + 4);
}

TEST_F(Bloom, LevelsFollowTheWorkingHeightAndTheRadius) {
    const std::pair<float, int> kCases[] = {{4, 5}, {-4, 1}, {30, 16}, {4.6f, 6}};
    world.Step();
    world.Eval("PostProcessHanding.EnableBloom = false");
    const std::int64_t composite = DrawsOfAFrame();
    world.Eval("PostProcessHanding.EnableBloom = true");
    for (const auto& [radius, levels] : kCases) {
        PostProcessSettings::Instance()->m_bloomParam._Radius = radius;
        EXPECT_EQ(DrawsOfAFrame() - composite, 1 + levels + levels - 1) << radius;
    }
}

TEST(WorkingSize, CapsTheHeightAndKeepsTheAspect) {
    struct Case {
        int width, height;
        RenderResolution resolution;
        int x, y;
    };
    const Case kCases[] = {{800, 600, RenderResolution::ELow, 800, 600},
                           {1920, 1080, RenderResolution::EMedium, 1280, 720},
                           {1920, 1080, RenderResolution::ELow, 1137, 640},
                           {1920, 1080, RenderResolution::EHigh, 1920, 1080}};
    for (const Case& test : kCases) {
        Screen::SetSize(test.width, test.height);
        PostProcessHanding::getRenderTargetResolution(test.resolution);
        EXPECT_EQ(PostProcessHanding::resolutionX, test.x);
        EXPECT_EQ(PostProcessHanding::resolutionY, test.y);
    }
    PostProcessHanding::getRenderTargetResolution(static_cast<RenderResolution>(7));
    EXPECT_EQ(PostProcessHanding::resolutionX, 1920);
    EXPECT_EQ(PostProcessHanding::getScreenWidth(720), 1280);
}

class Layers : public CameraImage {
protected:
    Layers() {
        SceneObject::Create("Settings")->AddComponent<PostProcessSettings>();
        // A layer registers before its first frame, which only an enabled one reaches.
        for (const char* name : {"A", "B", "C"}) {
            const Ref<PostProcessLayer> layer = SceneObject::Create(name)->AddComponent<PostProcessLayer>();
            layers.push_back(layer);
            world.SetGlobal(name, layer);
            world.Step();
        }
    }

    std::string Enabled() const {
        std::string names;
        for (const Ref<PostProcessLayer>& layer : layers) {
            if (layer->Enabled()) names += layer->GetSceneObject().Name();
        }
        return names;
    }

    std::vector<Ref<PostProcessLayer>> layers;
};

TEST_F(Layers, OneIsCurrentAndUseComesBackOnIt) {
    EXPECT_EQ(PostProcessHanding::Layers(), layers);
    EXPECT_EQ(Enabled(), "C");
    EXPECT_EQ(PostProcessHanding::LastLayer(), layers[2]);

    layers[0]->SetEnabled(true);
    EXPECT_EQ(Enabled(), "A");
    world.Eval("PostProcessHanding.Use = false");
    EXPECT_EQ(Enabled(), "");
    world.Eval("PostProcessHanding.Use = true");
    EXPECT_EQ(Enabled(), "A");

    // The current one hands over to the one registered last.
    layers[0]->SetEnabled(false);
    EXPECT_EQ(Enabled(), "C");
    EXPECT_EQ(PostProcessHanding::LastLayer(), layers[2]);

    world.Eval("PostProcessHanding.DeActiveLayer(C)");
    EXPECT_EQ(Enabled(), "B");
    // Handing over from one that is not current leaves only one enabled.
    world.Eval("PostProcessHanding.DeActiveLayer(A)");
    EXPECT_EQ(Enabled(), "C");

    world.Eval("PostProcessHanding.Use = false");
    layers[0]->SetEnabled(true);
    EXPECT_EQ(Enabled(), "");
    world.Eval("PostProcessHanding.Use = true");
    EXPECT_EQ(Enabled(), "A");
}

TEST_F(Layers, WithUseOffTheImagePassesUnchanged) {
    layers[2]->GetSceneObject().AddComponent<Camera>()->backgroundColor = Color{0.2f, 0.4f, 0.6f, 1};
    world.Eval("PostProcessHanding.Use = false");
    world.Step();
    EXPECT_TRUE(IsNear(screen.Pixel(5, 5), Color32::From(Color{0.2f, 0.4f, 0.6f, 1})));
    EXPECT_EQ(world.Eval("return PostProcessHanding.EnableHDR").As<bool>(), true);
    world.Eval("PostProcessHanding.EnableHDR = false");
    EXPECT_EQ(world.Eval("return PostProcessHanding.EnableHDR").As<bool>(), false);
}

class BlurOnly : public CameraImage {
protected:
    BlurOnly() : CameraImage(64, 64) {}
};

// The blur of the effect, worked out here: a quarter-size copy, then the 5-tap Gaussian across and up,
// clamped at the edges, and the result scaled back up bilinearly.
std::vector<float> ReferenceBlur(const std::vector<float>& quarter, int side, int fullSide) {
    constexpr float kWeights[] = {0.0545f, 0.2442f, 0.4026f, 0.2442f, 0.0545f};
    const auto at = [&](const std::vector<float>& image, int x, int y) {
        return image[Clamp(y, 0, side - 1) * side + Clamp(x, 0, side - 1)];
    };
    std::vector<float> across(quarter.size()), up(quarter.size());
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            for (int k = -2; k <= 2; ++k) across[y * side + x] += kWeights[k + 2] * at(quarter, x + k, y);
        }
    }
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            for (int k = -2; k <= 2; ++k) up[y * side + x] += kWeights[k + 2] * at(across, x, y + k);
        }
    }
    std::vector<float> full(fullSide * fullSide);
    const float scale = static_cast<float>(side) / fullSide;
    for (int y = 0; y < fullSide; ++y) {
        for (int x = 0; x < fullSide; ++x) {
            const float u = (x + 0.5f) * scale - 0.5f, v = (y + 0.5f) * scale - 0.5f;
            const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
            const float fx = u - x0, fy = v - y0;
            full[y * fullSide + x] = (1 - fy) * ((1 - fx) * at(up, x0, y0) + fx * at(up, x0 + 1, y0)) +
                                     fy * ((1 - fx) * at(up, x0, y0 + 1) + fx * at(up, x0 + 1, y0 + 1));
        }
    }
    return full;
}

TEST_F(BlurOnly, TheScriptsBlurTheFrameAsTheReferenceDoes) {
    // White squares of 8 pixels, so that the quarter-size copy is exact: 2 by 2 texels each.
    AddQuad({8, 8, 8, 8}, kWhite);
    AddQuad({40, 24, 8, 16}, kWhite);
    EXPECT_THAT(world.ErrorOf("LuaHelper.SetBlurOnlyEnable(true)"), HasSubstr("no PostBlurOnly"));
    camera->GetSceneObject().AddComponent<PostBlurOnly>();
    world.Step();
    EXPECT_EQ(screen.Pixel(12, 12).r, 255);

    world.Eval("LuaHelper.SetBlurOnlyEnable(true)");
    world.Step();
    TestScreen::Keep("blur_only.png");
    std::vector<float> quarter(16 * 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool lit = (x >= 2 && x < 4 && y >= 2 && y < 4) || (x >= 10 && x < 12 && y >= 6 && y < 10);
            quarter[y * 16 + x] = lit ? 1 : 0;
        }
    }
    const std::vector<float> expected = ReferenceBlur(quarter, 16, 64);
    const std::vector<Color32> seen = RenderTexture::OfScreen().Read({0, 0, 64, 64});
    int worst = 0;
    for (std::size_t pixel = 0; pixel < seen.size(); ++pixel) {
        worst = std::max(worst, std::abs(seen[pixel].r - RoundToInt(expected[pixel] * 255)));
    }
    EXPECT_LE(worst, 3);
    EXPECT_LT(screen.Pixel(12, 12).r, 200);

    world.Eval("LuaHelper.SetBlurOnlyEnable(false)");
    world.Step();
    EXPECT_EQ(screen.Pixel(12, 12).r, 255);
}

TEST_F(BlurOnly, TheKernelChoosesItsPasses) {
    const Ref<PostBlurOnly> blur = camera->GetSceneObject().AddComponent<PostBlurOnly>();
    EXPECT_FALSE(blur->Enabled());
    blur->kernelSize = BlurKernelSize::Big;
    blur->setKernel();
    EXPECT_EQ(blur->m_kernel, 4);
    blur->kernelSize = static_cast<BlurKernelSize>(9);
    blur->setKernel();
    EXPECT_EQ(blur->m_kernel, 0);
}

TEST(Utilities, TrackedTemporariesAndTheWorkingResolution) {
    ScriptWorld world;
    TestScreen screen(1920, 1080);
    PostProcessingUtils::InitializeIds();
    EXPECT_EQ(PostProcessingUtils::resolutionX, 960);
    EXPECT_EQ(PostProcessingUtils::resolutionY, 540);
    EXPECT_EQ(PostProcessingUtils::CurrentRTFormat, RenderFormat::PackedFloat);

    const Ref<RenderTexture> tracked = PostProcessingUtils::GetTempRenderTarget(0, 4);
    EXPECT_EQ(tracked->Width(), 1);
    const Ref<RenderTexture> foreign = RenderTexture::GetTemporary(4, 4);
    PostProcessingUtils::ReleaseTempRenderTarget(foreign);
    EXPECT_TRUE(foreign->IsTemporary());
    PostProcessingUtils::ReleaseTempRenderTarget(tracked);
    EXPECT_FALSE(tracked->IsTemporary());
    PostProcessingUtils::ReleaseTempRenderTarget(tracked);
    PostProcessingUtils::GetTempRenderTarget(4, 4);
    PostProcessingUtils::ReleaseAllRT();
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 1);

    const Ref<Shader> unlit = Shader::Find("Unlit/Texture"), copy = Shader::Find("Hidden/Copy");
    const Ref<Material> material = New<Material>(*unlit);
    EXPECT_EQ(PostEffectUtils::CheckShaderAndCreateMaterial(unlit, material), material);
    const Ref<Material> other = PostEffectUtils::CheckShaderAndCreateMaterial(copy, material);
    EXPECT_NE(other, material);
    EXPECT_EQ(other->GetShader(), copy);
    EXPECT_EQ(material->GetShader(), unlit);
    EXPECT_FALSE(PostEffectUtils::CheckShaderAndCreateMaterial(nullptr));
}

}  // namespace
}  // namespace vorn
