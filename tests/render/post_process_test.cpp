/*
 * Renders small scenes in a headless world and checks the bloom, the tone mapping, the switching
 * between layers, the blur-only effect and the helpers that own render targets. Fixtures build a
 * world, a screen and a camera, then a test changes settings directly or through script, steps a
 * frame, and reads pixels, draw counts or logs. Much of the state is static: the current layer,
 * the working resolution, the tracked targets and the draw counter. Order therefore matters, since
 * a setting has to be in place before the frame or the first initialisation that reads it. Several
 * tests also count the temporary targets in use, so that a frame which keeps one shows up.
 */
#include "base/scope_exit.h"
#include "content/asset_source.h"
#include "graphics/renderer.h"
#include "host/screen.h"
#include "luahost/lua_helper.h"
#include "render/post_blur_only.h"
#include "render/post_process_handing.h"
#include "render/post_processing_manager.h"
#include "render/post_processing_utils.h"
#include "scene/cloning.h"
#include "support/packed_source.h"
#include "support/script_world.h"
#include "support/test_quads.h"
#include "support/test_screen.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// A camera that sees x and y from 0 to the screen's size, one unit to a pixel, with HDR available.
class CameraImage : public testing::Test {
protected:
    // orthographicSize is half the visible height, so with 720 rows it is 360, and a camera
    // centred on (640, 360) sees exactly 0 to 1280 by 0 to 720. Tests rely on this to use the same
    // numbers for quad positions and for pixels.
    explicit CameraImage(int width = 1280, int height = 720) : screen(width, height) {
        camera->orthographic = true;
        camera->orthographicSize = height / 2.0f;
        camera->GetTransform().SetPosition({width / 2.0f, height / 2.0f, -10});
        QualitySettings::RenderPipeline()->hdr = true;
    }

    // The draw counter runs on from frame to frame, so one frame's cost is the difference around a
    // step. Compare two such results rather than asserting one, because the scene's own quads and
    // cameras are counted too.
    std::int64_t DrawsOfAFrame() {
        const std::int64_t before = Graphics::DrawCount();
        world.Step();
        return Graphics::DrawCount() - before;
    }

    // Members are built in this order and destroyed in reverse, so the world exists before the
    // screen and the camera and outlives them both. Keep it first.
    ScriptWorld world;
    TestScreen screen;
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
};

// The rational filmic curve of the tone mapping, with the default parameters.
float Filmic(float x) {
    // Runs from 0 at x = 0 towards 1 for large x, as both leading factors are 3.11. For x = 4 it
    // is 51.08 / 55.47, about 0.921, or 235 of 255.
    return x * (3.11f * x + 0.33f) / (x * (3.11f * x + 1.32f) + 0.43f);
}

// Adds the settings, a layer on the camera and one bright square, which is enough for a frame to
// go through the whole chain of bloom and tone mapping.
class Bloom : public CameraImage {
protected:
    Bloom() {
        SceneObject::Create("Settings")->AddComponent<PostProcessSettings>();
        layer = camera->GetSceneObject().AddComponent<PostProcessLayer>();
        // Covers x 630 to 650 and y 350 to 370 around the screen's centre. A brightness of 4 is
        // well above the linear threshold of about 1.243, so the square feeds the bloom while the
        // rest of the image does not.
        AddQuad({630, 350, 20, 20}, Color{4, 4, 4, 1});
    }

    Ref<PostProcessLayer> layer;
};

// Measures the same scene with bloom and then without it, so pixels and draw counts can be
// compared. The first part also pins the values that the layer hands to its material.
TEST_F(Bloom, ABrightSpotGetsAHaloThatTheScriptsCanSwitchOff) {
    const std::int64_t plain = DrawsOfAFrame();
    world.Step();
    TestScreen::Keep("bloom.png");
    EXPECT_EQ(PostProcessHanding::resolutionX, 1280);
    EXPECT_EQ(PostProcessHanding::resolutionY, 720);
    // The near pixel is 20 rows above the square's edge at 370, so any light there is halo. The
    // far one is 330 rows above it, where the halo has to have died away.
    const Color32 centre = screen.Pixel(640, 360), near = screen.Pixel(640, 390),
                  far = screen.Pixel(640, 700);
    EXPECT_GT(near.r, 8);
    EXPECT_GT(near.r, screen.Pixel(640, 450).r);
    EXPECT_LT(far.r, 3);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
    // 1.1 in linear space, with a knee of half of it.
    const Ref<Material> material = PostProcessHanding::mtlPostProcess();
    EXPECT_NEAR(material->GetFloat("_Threshold"), 1.24277f, 1e-4);
    // With the threshold t and the knee k = t / 2, about 0.6214, the three values are t - k, 2k
    // and 0.25 / k: 0.6214, 1.2428 and 0.4023. They describe the soft start of the bloom below the
    // threshold.
    const Vector4 curve = material->GetVector("_Curve");
    EXPECT_NEAR(curve.x, 0.62138f, 1e-4);
    EXPECT_NEAR(curve.y, 1.24279f, 1e-4);
    EXPECT_NEAR(curve.z, 0.40232f, 1e-4);
    // The value agrees with log2(720) + 4 - 8 = 5.49185, where 4 is the radius: the whole part
    // gives the 5 levels and the fraction plus 0.5 gives 0.99185. The blur thus widens smoothly
    // between two level counts.
    EXPECT_NEAR(material->GetFloat("_SampleScale"), 0.99185f, 1e-4);
    EXPECT_EQ(material->GetFloat("_Intensity"), 0.5f);
    EXPECT_TRUE(material->IsKeywordEnabled("BLOOM"));
    // The pool hands out the last level again, 40 x 22, with the halo's start still in it.
    const Ref<RenderTexture> last = RenderTexture::Borrow(40, 22, 0, RenderFormat::PackedFloat);
    // Five halvings take 1280 to 40 and 720 to 22.5, cut to 22. Size and format must match that
    // level exactly, or the pool would hand out some other target. Texel (20, 11) lies at its
    // middle, under the bright square.
    EXPECT_GT(last->Read({20, 11, 1, 1}).front().r, 0);
    RenderTexture::GiveBack(last);
    EXPECT_TRUE(camera->hdr);

    world.Eval("PostProcessHanding.EnableBloom = false");
    const std::int64_t withoutBloom = DrawsOfAFrame();
    TestScreen::Keep("tone_mapped.png");
    EXPECT_LT(screen.Pixel(640, 390).r, 2);
    // With bloom off only the curve acts on the square, so its red can be predicted: about 235,
    // and lower than the centre was when the bloom was added to it.
    EXPECT_NEAR(screen.Pixel(640, 360).r, 255 * Filmic(4), 2);
    EXPECT_LT(screen.Pixel(640, 360).r, centre.r);
    // A prefilter, 5 levels down, 4 up and the composite, against the composite alone.
    EXPECT_EQ(plain - withoutBloom, 1 + 5 + 4);
    EXPECT_FALSE(PostProcessHanding::mtlPostProcess()->IsKeywordEnabled("BLOOM"));

    // The camera's HDR flag follows the layer: it was on while the layer was enabled and goes off
    // with it.
    layer->SetEnabled(false);
    EXPECT_FALSE(camera->hdr);
}

// A screen larger than the working size of the bloom, 720 rows high, a spark on a row of the screen that lies
// between two of the working size, and its brightness: enough for a halo from a box of the texels that a
// pixel of the working size covers, but not from a tap that barely reaches it.
struct Shrinking {
    int width, height, row;
    float brightness;
};

// Gives each parameter its own screen size through the fixture's constructor. The settings stay at
// their defaults, so only the shrinking from the screen to the working size differs between the
// cases.
class BloomOfASmallerSize : public CameraImage, public testing::WithParamInterface<Shrinking> {
protected:
    BloomOfASmallerSize() : CameraImage(GetParam().width, GetParam().height) {
        SceneObject::Create("Settings")->AddComponent<PostProcessSettings>();
        camera->GetSceneObject().AddComponent<PostProcessLayer>();
    }

    // The red about a pixel, less its own.
    static int HaloAbout(int x, int y) {
        // The square read is 41 by 41 pixels, so the caller has to stay at least 20 pixels from
        // every edge of the screen.
        constexpr int kReach = 20;
        // Starts at minus the middle pixel, which the loop adds back with the others. What remains
        // is the light around the spark, whatever the brightness of the spark itself.
        int sum = -TestScreen::Pixel(x, y).r;
        for (const Color32 pixel :
             RenderTexture::OfScreen().Read({x - kReach, y - kReach, 2 * kReach + 1, 2 * kReach + 1})) {
            sum += pixel.r;
        }
        return sum;
    }
};

// Walks a one-pixel light over six columns and three neighbouring rows, so that it meets the grid
// of the working size in different ways. A downsample that skips texels would make the halo
// flicker or vanish on some of these steps.
TEST_P(BloomOfASmallerSize, ASparkMovingAPixelAFrameKeepsItsHalo) {
    const int row = GetParam().row, column = GetParam().width / 2;
    const float brightness = GetParam().brightness;
    const Ref<MeshRenderer> spark = AddQuad({static_cast<float>(column), static_cast<float>(row), 1, 1},
                                            Color{brightness, brightness, brightness, 1});
    std::vector<int> halos;
    for (int step = 0; step < 6; ++step) {
        // The row offset runs 0, 1, 2, 0, 1, 2 while the column moves on by one each time. On a
        // screen of 1080 rows the first centre, 541.5 / 1.5 = 361, falls exactly on the border
        // between two working rows.
        spark->GetTransform().SetPosition(
            {static_cast<float>(column + step), static_cast<float>(row + step % 3), 0});
        world.Step();
        if (step == 1) TestScreen::Keep(fmt::format("moving_spark_{}.png", GetParam().height));
        EXPECT_GT(screen.Pixel(column + step, row + step % 3).r, 200);
        halos.push_back(HaloAbout(column + step, row + step % 3));
    }
    // It changes as the spark meets the pixels differently, but never goes out.
    EXPECT_GT(std::ranges::min(halos), std::ranges::max(halos) / 4) << testing::PrintToString(halos);
}

// A texel and a half of the image to a pixel of the working size, and three, where one pixel's middle is a
// texel's.
INSTANTIATE_TEST_SUITE_P(Screens, BloomOfASmallerSize,
                         testing::Values(Shrinking{1920, 1080, 541, 9}, Shrinking{1920, 2160, 1080, 100}),
                         [](const testing::TestParamInfo<Shrinking>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

TEST_F(CameraImage, WithoutSettingsTheImagePassesUnchanged) {
    camera->GetSceneObject().AddComponent<PostProcessLayer>();
    AddQuad({630, 350, 20, 20}, Color{4, 4, 4, 1});
    world.Step(2);
    // Neither tone mapped nor haloed.
    EXPECT_EQ(screen.Pixel(640, 360).r, 255);
    EXPECT_EQ(screen.Pixel(640, 390).r, 0);
    // Two frames were drawn and ElementsAre accepts exactly one entry, so the missing settings are
    // reported once and not on each frame.
    EXPECT_THAT(world.log.Warnings(), ElementsAre(HasSubstr("no PostProcessSettings")));
}

TEST_F(Bloom, LevelsFollowTheWorkingHeightAndTheRadius) {
    // Pairs of radius and expected levels at a working height of 720. The counts fit the whole
    // part of log2(720) + radius - 8, kept within 1 and 16: 4.6 gives 6.09 and so 6, while -4
    // gives a negative number and so 1. The radius of 1e10 is beyond the range of an int and still
    // has to end at 16.
    const std::pair<float, int> kCases[] = {{4, 5}, {-4, 1}, {30, 16}, {4.6f, 6}, {1e10f, 16}};
    world.Step();
    world.Eval("PostProcessHanding.EnableBloom = false");
    // The frame without bloom is the baseline. Taking it away leaves the draws of the prefilter
    // and of the levels.
    const std::int64_t composite = DrawsOfAFrame();
    world.Eval("PostProcessHanding.EnableBloom = true");
    for (const auto& [radius, levels] : kCases) {
        PostProcessSettings::Instance()->m_bloomParam._Radius = radius;
        // One prefilter, a draw down for each level and one up for each but the last, which comes
        // to twice the levels: 10 for 5 and 2 for a single one.
        EXPECT_EQ(DrawsOfAFrame() - composite, 1 + levels + levels - 1) << radius;
    }
}

TEST(WorkingSize, CapsTheHeightAndKeepsTheAspect) {
    struct Case {
        int width, height;
        RenderResolution resolution;
        int x, y;
    };
    // A screen lower than the cap keeps its size, as 600 is below the 640 of ELow. Otherwise the
    // width follows the aspect and is cut, not rounded: 1920 * 640 / 1080 = 1137.8 becomes 1137.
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
    // A value outside the enum must not shrink the image: the width stays 1920, that of the screen
    // since the last case.
    PostProcessHanding::getRenderTargetResolution(static_cast<RenderResolution>(7));
    EXPECT_EQ(PostProcessHanding::resolutionX, 1920);
    EXPECT_EQ(PostProcessHanding::getScreenWidth(720), 1280);
    // At 16:9 this height would need a width of about 3.56 billion, more than an int holds, so the
    // result stops at the largest int instead of wrapping round.
    EXPECT_EQ(PostProcessHanding::getScreenWidth(2'000'000'000), std::numeric_limits<int>::max());
}

// Registers three layers one after another, each newcomer taking over from the one before, so that
// C is the enabled one when a test begins. The scripts know them by the globals A, B and C.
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

    // Joins the names of the enabled layers in order of registration. Comparing the string checks
    // at once which layer is on and that no other is.
    std::string Enabled() const {
        std::string names;
        for (const Ref<PostProcessLayer>& layer : layers) {
            if (layer->Enabled()) names += layer->GetSceneObject().Name();
        }
        return names;
    }

    std::vector<Ref<PostProcessLayer>> layers;
};

// Follows one rule through a chain of steps: at most one layer is enabled, and the current one is
// remembered while Use is off. Each step starts from the state that the last one left, so they
// can't be reordered.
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

    // C is both current and registered last, so the hand-over passes it by and falls to B.
    world.Eval("PostProcessHanding.DeActiveLayer(C)");
    EXPECT_EQ(Enabled(), "B");
    // Handing over from one that is not current leaves only one enabled.
    world.Eval("PostProcessHanding.DeActiveLayer(A)");
    // B was current here. The choice again goes to the last one registered other than the layer
    // named, which is C, and B has to be switched off for it.
    EXPECT_EQ(Enabled(), "C");

    world.Eval("PostProcessHanding.Use = false");
    // Enabling a layer while Use is off doesn't turn it on, but still makes it the current one.
    // That is why A and not C comes back below.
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
    // The HDR switch keeps its own value and can be read and set by scripts even while Use is off.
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
    // The weights add up to 1, so an evenly lit area keeps its brightness and the blur only
    // spreads light.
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
            // Maps the middle of a full-size pixel to texel coordinates. At a quarter, pixel 12
            // gives 12.5 * 0.25 - 0.5 = 2.625, which mixes texels 2 and 3 with weights 0.375 and
            // 0.625.
            const float u = (x + 0.5f) * scale - 0.5f, v = (y + 0.5f) * scale - 0.5f;
            // Pixel 0 maps to -0.375, which floor takes to -1, leaving a fraction of 0.625. A
            // plain cast would give 0 and a negative fraction. The index of -1 is then clamped by
            // the lookup.
            const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
            const float fx = u - x0, fy = v - y0;
            full[y * fullSide + x] = (1 - fy) * ((1 - fx) * at(up, x0, y0) + fx * at(up, x0 + 1, y0)) +
                                     fy * ((1 - fx) * at(up, x0, y0 + 1) + fx * at(up, x0 + 1, y0 + 1));
        }
    }
    return full;
}

// Checks the switch from script in both directions as well as the blur: an error without the
// component, an unchanged image while it is off, the blurred one, and the sharp one again.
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
            // The two squares divided by 4: pixels 8 to 15 become texels 2 and 3, pixels 40 to 47
            // become 10 and 11, and rows 24 to 39 become 6 to 9.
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
    // Guards against both images being unblurred. In the small square each direction keeps 0.4026
    // + 0.2442 = 0.6468 of the light, so pixel (12, 12) drops to 0.418, about 107.
    EXPECT_LT(screen.Pixel(12, 12).r, 200);

    world.Eval("LuaHelper.SetBlurOnlyEnable(false)");
    world.Step();
    EXPECT_EQ(screen.Pixel(12, 12).r, 255);
}

// Each pass adds the radius, in 32nds, to red and its own number, in 64ths, to green.
Ref<Material> PassProbe() {
    std::string source = "#shader Test/BlurPasses\n";
    for (int pass = 0; pass <= 6; ++pass) {
        source += fmt::format(R"(#pass
VARYING vec2 v_uv;
#vertex
void main() {{ v_uv = a_uv0; gl_Position = _ModelViewProjection * vec4(a_position, 1.0); }}
#fragment
uniform sampler2D _MainTex;
uniform float _Radius;
void main() {{ o_color = texture(_MainTex, v_uv) + vec4(_Radius / 32.0, {}.0 / 64.0, 0.0, 0.0); }}
)",
                              pass);
    }
    return New<Material>(*New<Shader>(source));
}

TEST_F(BlurOnly, EachIterationWidensTheRadiusAndBlursWhatTheLastMade) {
    // Starting from black, the sums in red and green come from the passes alone and stay below 1,
    // so nothing is clipped.
    camera->backgroundColor = kBlack;
    const Ref<PostBlurOnly> blur = camera->GetSceneObject().AddComponent<PostBlurOnly>();
    blur->m_BlurMaterial = PassProbe();
    blur->SetEnabled(true);
    // The sums add up only if each pass reads the result of the one before. Had the second
    // iteration of the Big case started again from the frame, red would show 4 / 32 instead of 6 /
    // 32.
    struct Case {
        BlurKernelSize size;
        int iterations;
        float interpolation, red, green;
    };
    const Case kCases[] = {
        {BlurKernelSize::Small, 1, 1, (1 + 1) / 32.0f, (1 + 2) / 64.0f},
        // Passes 5 and 6, at the radius and then at twice it.
        {BlurKernelSize::Big, 2, 1, (1 + 1 + 2 + 2) / 32.0f, (5 + 6 + 5 + 6) / 64.0f},
        // Fewer than one iteration count as one.
        {BlurKernelSize::Medium, 0, 2, (2 + 2) / 32.0f, (3 + 4) / 64.0f},
    };
    for (const Case& test : kCases) {
        blur->kernelSize = test.size;
        // The size alone doesn't choose the passes. setKernel turns it into m_kernel, so it has to
        // follow each change of kernelSize.
        blur->setKernel();
        blur->m_iterations = test.iterations;
        blur->m_interpolation = test.interpolation;
        world.Step();
        const Color32 seen = screen.Pixel(32, 32);
        EXPECT_NEAR(seen.r, 255 * test.red, 2) << test.iterations;
        EXPECT_NEAR(seen.g, 255 * test.green, 2) << test.iterations;
    }
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
}

// The material's shader lacks the passes that the blur asks for. Each of the three frames logs one
// error, and the targets borrowed before the failure must still go back, both to the pool and off
// the list of tracked ones.
TEST_F(BlurOnly, AShaderWithoutItsPassesFailsEachFrameAndKeepsNoTarget) {
    const Ref<PostBlurOnly> blur = camera->GetSceneObject().AddComponent<PostBlurOnly>();
    blur->m_BlurMaterial = New<Material>(Shader::Require("Hidden/Copy"));
    blur->SetEnabled(true);
    world.Step(3);
    EXPECT_THAT(world.log.Errors(), SizeIs(3));
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
    EXPECT_THAT(PostProcessingUtils::_allocatedRT, IsEmpty());
}

TEST_F(BlurOnly, TheKernelChoosesItsPasses) {
    const Ref<PostBlurOnly> blur = camera->GetSceneObject().AddComponent<PostBlurOnly>();
    EXPECT_FALSE(blur->Enabled());
    blur->kernelSize = BlurKernelSize::Big;
    blur->setKernel();
    // The passes used are the two after m_kernel: 4 leads to 5 and 6 for Big. A size outside the
    // enum falls back to 0, the passes of Small.
    EXPECT_EQ(blur->m_kernel, 4);
    blur->kernelSize = static_cast<BlurKernelSize>(9);
    blur->setKernel();
    EXPECT_EQ(blur->m_kernel, 0);
}

TEST(BlurOnlyAlone, WithoutAGraphicsDeviceItSaysSoAndNeverDraws) {
    ScriptWorld world;
    // A machine without a driver to draw with, for this process alone.
    setenv("LIBGL_DRIVERS_PATH", (world.folder.Path() + "/no drivers").c_str(), 1);
    // Runs however the test ends, including the early return of the ASSERT below, so that later
    // tests in this process find the driver again.
    const ScopeExit restore([] { unsetenv("LIBGL_DRIVERS_PATH"); });
    // The software driver that the package list installs is loaded from that path.
    ASSERT_FALSE(Graphics::HasDevice()) << "the driver was found elsewhere";
    const Ref<PostBlurOnly> blur = SceneObject::Create("Camera")->AddComponent<PostBlurOnly>();
    EXPECT_TRUE(blur->silentError);
    EXPECT_FALSE(blur->m_BlurMaterial);
    EXPECT_THAT(world.log.Errors(), ElementsAre("找不到显卡"));
    world.Eval("LuaHelper.SetBlurOnlyEnable(true)");
    // The scripts can still enable the component, though it has no material to draw with.
    EXPECT_TRUE(blur->Enabled());
}

// The broken shader has to be installed before the component is added, because the error is
// expected without a single frame. The whole camera object is deactivated, not just the effect.
TEST(BlurOnlyAlone, WithoutItsShaderItSaysSoAndPutsItsCameraAway) {
    ScriptWorld world;
    // The package replaces the shader with something that is no shader.
    InstallUnchecked({{"Resources/Shaders/Hidden/PostBlur.shader", "no shader at all"}});
    TestScreen screen(64, 64);
    const Ref<SceneObject> camera = SceneObject::Create("Camera");
    camera->AddComponent<Camera>();
    camera->AddComponent<PostBlurOnly>();
    EXPECT_THAT(world.log.Errors(), Contains("PostBlur shader not found!"));
    EXPECT_FALSE(camera->ActiveFlag());
}

TEST(Utilities, TrackedTemporariesAndTheWorkingResolution) {
    ScriptWorld world;
    TestScreen screen(1920, 1080);
    PostProcessingUtils::InitializeIds();
    // Half of the 1920 by 1080 screen in each direction, worked out by InitializeIds.
    EXPECT_EQ(PostProcessingUtils::resolutionX, 960);
    EXPECT_EQ(PostProcessingUtils::resolutionY, 540);
    EXPECT_EQ(PostProcessingUtils::CurrentRTFormat, RenderFormat::PackedFloat);

    // A width of 0 is raised to 1, so a chain of halvings can't ask for an empty target.
    const Ref<RenderTexture> tracked = PostProcessingUtils::GetTempRenderTarget(0, 4);
    EXPECT_EQ(tracked->Width(), 1);
    EXPECT_EQ(tracked->Format(), RenderFormat::PackedFloat);
    EXPECT_FALSE(tracked->HasDepth());
    EXPECT_EQ(tracked->Filter(), FilterMode::Bilinear);
    EXPECT_EQ(tracked->Wrap(), WrapMode::Clamp);
    const Ref<RenderTexture> foreign = RenderTexture::Borrow(4, 4);
    // Only targets that GetTempRenderTarget handed out are given back here. One borrowed straight
    // from the pool is left with its owner, and releasing a tracked one twice changes nothing.
    PostProcessingUtils::ReleaseTempRenderTarget(foreign);
    EXPECT_TRUE(foreign->IsTemporary());
    PostProcessingUtils::ReleaseTempRenderTarget(tracked);
    EXPECT_FALSE(tracked->IsTemporary());
    PostProcessingUtils::ReleaseTempRenderTarget(tracked);
    PostProcessingUtils::GetTempRenderTarget(4, 4);
    PostProcessingUtils::ReleaseAllRT();
    // ReleaseAllRT returned the tracked target made just before, so the one still in use is the
    // foreign one.
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 1);

    const Ref<Shader> unlit = Shader::Find("Unlit/Texture"), copy = Shader::Find("Hidden/Copy");
    const Ref<Material> material = New<Material>(*unlit);
    // A material that already has the wanted shader is returned as it is. For another shader a new
    // one is made and the old one keeps its own, and without a shader the result is null.
    EXPECT_EQ(PostEffectUtils::CheckShaderAndCreateMaterial(unlit, material), material);
    const Ref<Material> other = PostEffectUtils::CheckShaderAndCreateMaterial(copy, material);
    EXPECT_NE(other, material);
    EXPECT_EQ(other->GetShader(), copy);
    EXPECT_EQ(material->GetShader(), unlit);
    EXPECT_FALSE(PostEffectUtils::CheckShaderAndCreateMaterial(nullptr));

    PostProcessingUtils::EnsureKeywordEnabled(material, "BLOOM", true);
    EXPECT_TRUE(material->IsKeywordEnabled("BLOOM"));
    PostProcessingUtils::EnsureKeywordEnabled(material, "BLOOM", false);
    EXPECT_FALSE(material->IsKeywordEnabled("BLOOM"));
    PostProcessingUtils::EnsureKeywordEnabled(nullptr, "BLOOM", true);
}

TEST(Utilities, ATargetOfTheWorkingSizeIsItsCallersOwn) {
    ScriptWorld world;
    TestScreen screen(1920, 1080);
    // Must be set before CreateRT, which works out the size when it first initialises: a quarter
    // of 1920 by 1080 is 480 by 270.
    PostProcessingUtils::m_mainThresholdSize = MainThresholdSizeEnum::Quarter;
    const Ref<RenderTexture> target = PostProcessingUtils::CreateRT();
    EXPECT_TRUE(PostProcessingUtils::IsInitialized);
    EXPECT_EQ(target->Size(), (Vector2{480, 270}));
    EXPECT_EQ(target->Format(), RenderFormat::PackedFloat);
    EXPECT_EQ(target->Filter(), FilterMode::Point);
    EXPECT_EQ(target->Wrap(), WrapMode::Clamp);
    // Targets from CreateRT aren't on the tracked list, so ReleaseAllRT passes them by and the
    // caller has to hand each one to ReleaseRT.
    PostProcessingUtils::ReleaseAllRT();
    EXPECT_TRUE(target->IsTemporary());
    PostProcessingUtils::ReleaseRT(target);
    EXPECT_FALSE(target->IsTemporary());

    // The working size is worked out once, however the screen changes later.
    Screen::SetSize(800, 600);
    const Ref<RenderTexture> later = PostProcessingUtils::CreateRT();
    EXPECT_EQ(later->Size(), (Vector2{480, 270}));
    PostProcessingUtils::ReleaseRT(later);
    PostProcessingUtils::m_mainThresholdSize = MainThresholdSizeEnum::Full;
    // Only this explicit call takes up the new screen and the new fraction: Full of 800 by 600.
    PostProcessingUtils::GetRenderTargetResolution();
    EXPECT_EQ(PostProcessingUtils::resolutionX, 800);
    EXPECT_EQ(PostProcessingUtils::resolutionY, 600);
}

TEST(SettingsHolders, TheManagerKeepsItsValuesInBoundsAndIsPublished) {
    ScriptWorld world;
    AssetSource source;
    // The fields named in the prefab override the defaults, with the enum given by its name. Those
    // left out, such as the quality and the overall threshold, keep their defaults, which are
    // checked below.
    source.Add("Bloom.prefab", [] {
        return R"({"components": {"PostProcessingManager": {"m_softMaxdownscales": 4, "m_downsampleCount": 3,
                   "m_upscaleWeights": [0.5, 0.5], "m_mainThresholdSize": "Quarter"}}})";
    });
    const Ref<SceneObject> loaded = source.Load("Bloom.prefab", TypeOf<SceneObject>()).As<SceneObject>();
    // A template's component is not yet one that a scene holds.
    EXPECT_FALSE(PostProcessingManager::Instance());
    const Ref<SceneObject> scene = Instantiate(*loaded);
    const Ref<PostProcessingManager> manager = scene->GetComponent<PostProcessingManager>();
    ASSERT_TRUE(manager);
    EXPECT_EQ(PostProcessingManager::Instance(), manager);
    EXPECT_EQ(manager->DownsampleCount(), 3);
    EXPECT_EQ(manager->MainThresholdSize(), MainThresholdSizeEnum::Quarter);
    EXPECT_THAT(manager->m_upscaleWeights, ElementsAre(0.5f, 0.5f));
    EXPECT_EQ(manager->UpscaleQuality(), UpscaleQualityEnum::Natural);
    EXPECT_EQ(manager->OverallThreshold(), 0.53f);

    // The upper bound isn't fixed: it is the m_softMaxdownscales of 4 that the prefab sets. The
    // lower bound is 1, so there is always a level to work on.
    manager->SetDownsampleCount(9);
    EXPECT_EQ(manager->DownsampleCount(), 4);
    manager->SetDownsampleCount(0);
    EXPECT_EQ(manager->DownsampleCount(), 1);
    manager->SetDownsampleCount(3);
    manager->SetFeaturesSourceId(5);
    // Ids are kept within 0 and 2.
    EXPECT_EQ(manager->FeaturesSourceId(), 2);
    manager->SetFeaturesSourceId(-1);
    EXPECT_EQ(manager->FeaturesSourceId(), 0);
    // Threshold, intensity and range stop at 0, while the blur radius is stored as given, even
    // when negative.
    manager->SetOverallThreshold(-0.5f);
    manager->SetOverallIntensity(-1);
    manager->SetBloomRange(-2);
    manager->SetUpscaleBlurRadius(-3);
    EXPECT_EQ(manager->OverallThreshold(), 0);
    EXPECT_EQ(manager->OverallIntensity(), 0);
    EXPECT_EQ(manager->BloomRange(), 0);
    EXPECT_EQ(manager->UpscaleBlurRadius(), -3);
    manager->SetCurrentPrecisionMode(PrecisionModes::High);
    EXPECT_TRUE(manager->m_highPrecision);
    EXPECT_EQ(manager->CurrentPrecisionMode(), PrecisionModes::High);

    scene->Destroy();
    world.Step();
    // The published instance must not outlive its object: one frame after the object is destroyed
    // it is empty again.
    EXPECT_FALSE(PostProcessingManager::Instance());
}

}  // namespace
}  // namespace vorn
