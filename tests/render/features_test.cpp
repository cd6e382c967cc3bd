#include <set>

#include "base/types/class.h"
#include "content/asset_source.h"
#include "graphics/pipeline/quality_settings.h"
#include "graphics/pipeline/render_pipeline.h"
#include "graphics/pipeline/volume.h"
#include "graphics/renderer.h"
#include "render/features/depth_normals_feature.h"
#include "render/features/fast_bloom.h"
#include "render/features/image_effect_feature.h"
#include "render/features/kawase_blur.h"
#include "render/features/outline_features.h"
#include "render/features/template_custom_feature.h"
#include "support/script_world.h"
#include "support/test_screen.h"

namespace vorn {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// A sphere of radius 1 about the origin, its normals pointing out.
Ref<Mesh> Sphere() {
    const Ref<Mesh> mesh = New<Mesh>();
    constexpr int kRings = 24, kSegments = 48;
    for (int ring = 0; ring <= kRings; ++ring) {
        const float polar = kPi * ring / kRings;
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float around = 2 * kPi * segment / kSegments;
            const Vector3 point{std::sin(polar) * std::cos(around), std::cos(polar),
                                std::sin(polar) * std::sin(around)};
            mesh->EditVertices().push_back({.position = point, .normal = point});
        }
    }
    for (int ring = 0; ring < kRings; ++ring) {
        for (int segment = 0; segment < kSegments; ++segment) {
            const int a = ring * (kSegments + 1) + segment, b = a + kSegments + 1;
            for (const int index : {a, a + 1, b, a + 1, b + 1, b}) mesh->EditIndices().push_back(index);
        }
    }
    return mesh;
}

// A camera at 1280 x 720 that sees a plane 10 units away.
class Features : public testing::Test {
protected:
    Features() {
        camera->GetTransform().SetPosition({0, 0, -10});
        camera->hdr = true;
        QualitySettings::RenderPipeline()->renderer = renderer;
    }

    static Ref<MeshRenderer> AddRenderer(const Ref<Mesh>& mesh, Vector3 position, Vector3 scale,
                                         Color color) {
        const Ref<Material> material = New<Material>(Shader::Require("Unlit/Texture"));
        material->SetColor(kMainColor, color);
        const Ref<MeshRenderer> renderer = SceneObject::Create("Thing")->AddComponent<MeshRenderer>();
        renderer->mesh = mesh;
        renderer->SetSharedMaterial(material);
        renderer->GetTransform().SetPosition(position);
        renderer->GetTransform().SetLocalScale(scale);
        return renderer;
    }

    template <class Feature>
    Ref<Feature> Add() {
        const Ref<Feature> feature = New<Feature>();
        std::vector<Ref<RendererFeature>> features = renderer->Features();
        features.push_back(feature);
        renderer->SetFeatures(features);
        return feature;
    }

    std::int64_t DrawsOfAFrame() {
        const std::int64_t before = Graphics::DrawCount();
        world.Step();
        return Graphics::DrawCount() - before;
    }

    ScriptWorld world;
    TestScreen screen{1280, 720};
    const Ref<Camera> camera = SceneObject::Create("FrontCamera")->AddComponent<Camera>();
    const Ref<RendererConfiguration> renderer = New<RendererConfiguration>();
};

MATCHER_P(Shows, color, "") {
    return IsNear(arg, Color32::From(color), 3);
}

TEST_F(Features, FastBloomHalosTheFrontCameraOnly) {
    QualitySettings::SetQualityLevel(2);
    QualitySettings::RenderPipeline()->hdr = true;
    AddRenderer(Mesh::UnitQuad(), {-0.1f, -0.1f, 0}, {0.2f, 0.2f, 1}, Color{4, 4, 4, 1});
    world.Step();
    TestScreen::Keep("fast_bloom.png");
    const int halo = screen.Pixel(640, 370).r;
    EXPECT_GT(halo, 10);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);

    camera->GetSceneObject().SetName("Battle FrontCamera (1)");
    world.Step();
    EXPECT_EQ(screen.Pixel(640, 370).r, halo);

    camera->GetSceneObject().SetName("frontcamera");
    world.Step();
    EXPECT_LT(screen.Pixel(640, 370).r, 2);
    EXPECT_THAT(world.log.Warnings(), IsEmpty());
}

// Renders another camera inside its own camera's frame, after its first step if it has one, then passes
// the image on.
class RendersAnotherCamera final : public ImageEffect {
public:
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override {
        if (first) first();
        inner->Render();
        Graphics::Blit(source, destination);
    }

    Ref<Camera> inner;
    std::function<void()> first;
};

const Described<RendersAnotherCamera> kRendersAnotherCamera("Test.RendersAnotherCamera");

TEST_F(Features, ACameraRenderedInsideAnothersFrameLeavesItsPassesAlone) {
    QualitySettings::RenderPipeline()->hdr = true;
    AddRenderer(Mesh::UnitQuad(), {-0.1f, -0.1f, 0}, {0.2f, 0.2f, 1}, Color{4, 4, 4, 1});
    Add<DepthNormalsFeature>();
    // After the image effects, so that the inner camera renders between the pass's set-up and its run.
    const Ref<FastBloom> bloom = Add<FastBloom>();
    bloom->settings.shader = Shader::Find("Hidden/FastBloom");
    bloom->settings.renderPassEvent = RenderPassEvent::AfterRendering;
    world.Step();
    const int alone = screen.Pixel(640, 370).r;
    ASSERT_GT(alone, 10);

    // Of the same name, and so small that its chain is shorter.
    const Ref<Camera> inner = SceneObject::Create("FrontCamera inside")->AddComponent<Camera>();
    inner->targetTexture = New<RenderTexture>(64, 8);
    inner->SetEnabled(false);
    const Ref<RendersAnotherCamera> nesting = camera->GetSceneObject().AddComponent<RendersAnotherCamera>();
    nesting->inner = inner;
    world.Step();
    EXPECT_EQ(screen.Pixel(640, 370).r, alone);
    EXPECT_THAT(world.log.Warnings(), IsEmpty());
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);

    // Settings changed in the middle of the frame make the feature anew for the inner camera; the outer one
    // keeps the pass that it was given, as it was given it.
    nesting->first = [&] { bloom->settings.intensity = 2; };
    world.Step();
    EXPECT_EQ(screen.Pixel(640, 370).r, alone);
    world.Step();
    EXPECT_GT(screen.Pixel(640, 370).r, alone);
    EXPECT_THAT(world.log.Warnings(), IsEmpty());
}

TEST_F(Features, FastBloomStopsItsChainAtFourPixelsHigh) {
    const Ref<FastBloom> bloom = Add<FastBloom>();
    const std::int64_t plain = DrawsOfAFrame();
    EXPECT_THAT(world.log.Warnings(), ElementsAre("Missing Material"));
    bloom->settings.shader = Shader::Find("Hidden/FastBloom");
    // The camera's image is copied to the screen once passes draw into it. Then the bloom takes a copy, the
    // prefilter, a blit down and one up for each further level, and the blit that lays it over.
    constexpr int kCameraCopy = 1;
    const std::pair<int, int> kLevels[] = {{3, 3}, {8, 8}, {10, 8}, {1, 1}};
    for (const auto& [iterations, levels] : kLevels) {
        bloom->settings.iterations = iterations;
        EXPECT_EQ(DrawsOfAFrame() - plain, kCameraCopy + 1 + 1 + 2 * (levels - 1) + 1) << iterations;
        EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
    }
    // Without a level the image is left alone.
    AddRenderer(Mesh::UnitQuad(), {-1, -1, 0}, {2, 2, 1}, kRed);
    bloom->settings.iterations = 0;
    EXPECT_EQ(DrawsOfAFrame(), plain + kCameraCopy + 1);
    EXPECT_THAT(screen.Pixel(640, 360), Shows(kRed));
    // The debug pass shows the bloom alone, which a red of 1 under a threshold of 1 barely has.
    bloom->settings.iterations = 3;
    bloom->settings.debug = true;
    world.Step();
    EXPECT_LT(screen.Pixel(640, 360).r, 128);
    EXPECT_GT(screen.Pixel(640, 360).r, 0);
}

// Where the ray of a pixel of the camera meets the sphere of radius 3 about the origin: its normal there,
// encoded as the depth-normals texture holds it, by the stereographic projection scaled by 1 / 1.7777.
std::optional<Vector2> EncodedNormalAt(int x, int y) {
    const float tanHalf = std::tan(kPi / 6), aspect = 1280.0f / 720;
    const Vector3 direction =
        Normalized(Vector3{((x + 0.5f) / 640 - 1) * aspect * tanHalf, ((y + 0.5f) / 360 - 1) * tanHalf, 1});
    const Vector3 origin{0, 0, -10};
    const float half = Dot(origin, direction), discriminant = half * half - (Dot(origin, origin) - 9);
    if (discriminant < 0) return std::nullopt;
    const Vector3 normal = (origin + direction * (-half - std::sqrt(discriminant))) / 3;
    return Vector2{normal.x, normal.y} / (1 - normal.z) / 1.7777f * 0.5f + Vector2{0.5f, 0.5f};
}

TEST_F(Features, TheDepthNormalsPrepassShowsASphereFacingTheCamera) {
    Add<DepthNormalsFeature>();
    const Ref<ImageEffectFeature> show = Add<ImageEffectFeature>();
    show->settings.imageEffectMaterial = New<Material>(*New<Shader>(R"(#shader Test/ShowDepthNormals
#pass
VARYING vec2 v_uv;
#vertex
void main() { v_uv = a_uv0; gl_Position = _ModelViewProjection * vec4(a_position, 1.0); }
#fragment
uniform sampler2D _CameraDepthNormalsTexture;
void main() { o_color = texture(_CameraDepthNormalsTexture, v_uv); }
)"));
    AddRenderer(Sphere(), {}, {3, 3, 3}, kRed);
    // Its shader has no pass tagged "DepthOnly", so it is left out.
    const Ref<MeshRenderer> untagged = AddRenderer(Mesh::UnitQuad(), {-5, -5, 1}, {1, 1, 1}, kRed);
    untagged->SharedMaterial()->SetShader(Shader::Find("Hidden/Copy"));
    // The models' shader has a pass named so.
    AddRenderer(Mesh::UnitQuad(), {3, -5, 1}, {1, 1, 1}, kRed)
        ->SharedMaterial()
        ->SetShader(Shader::Find("Model/Lit"));
    world.Step();
    // Each quad's middle is 4.5 units off the axis at 11 units, where 6.35 units fill half the height.
    EXPECT_EQ(screen.Pixel(385, 105).r, 0);
    EXPECT_NEAR(screen.Pixel(838, 105).r, 128, 2);
    TestScreen::Keep("depth_normals.png");

    // Facing the camera: (0, 0, -1) encodes as the middle; depth 7 of 1000 as blue 7/1000 of 255.
    const Color32 middle = screen.Pixel(640, 360);
    EXPECT_NEAR(middle.r, 128, 2);
    EXPECT_NEAR(middle.g, 128, 2);
    EXPECT_NEAR(middle.b, 2, 1);
    // Further right the normal turns right; further up, up.
    EXPECT_GT(screen.Pixel(800, 360).r, 145);
    EXPECT_NEAR(screen.Pixel(800, 360).g, 128, 2);
    EXPECT_GT(screen.Pixel(640, 520).g, 145);
    EXPECT_LT(screen.Pixel(640, 200).g, 111);
    const Color32 nothing = screen.Pixel(100, 100);
    EXPECT_EQ(nothing.r + nothing.g + nothing.b, 0);
    // Across the sphere, as the rays meet it.
    for (const auto& [x, y] :
         {std::pair{700, 360}, {780, 360}, {825, 360}, {640, 540}, {580, 240}, {760, 460}}) {
        const std::optional<Vector2> expected = EncodedNormalAt(x, y);
        ASSERT_TRUE(expected);
        EXPECT_NEAR(screen.Pixel(x, y).r, 255 * expected->x, 3) << x << ", " << y;
        EXPECT_NEAR(screen.Pixel(x, y).g, 255 * expected->y, 3) << x << ", " << y;
    }
}

TEST_F(Features, TheDepthOutlineFollowsTheSilhouette) {
    QualitySettings::SetQualityLevel(4);
    camera->backgroundColor = kWhite;
    AddRenderer(Sphere(), {}, {3, 3, 3}, kWhite);
    world.Step();
    TestScreen::Keep("depth_outline.png");
    // The sphere's edge, 3 / 10 of the half-height out at the field of view of 60 degrees.
    const int edge = 360 + RoundToInt(360 * 3 / (10 * std::tan(kPi / 6) * std::sqrt(1 - 0.09f)));
    int dark = 0;
    for (int y = edge - 3; y <= edge + 3; ++y) dark += screen.Pixel(640, y).r < 64;
    EXPECT_GE(dark, 1);
    EXPECT_THAT(screen.Pixel(640, 360), Shows(kWhite));
    EXPECT_THAT(screen.Pixel(640, 600), Shows(kWhite));

    camera->GetSceneObject().SetName("frontcamera");
    world.Step();
    for (int y = edge - 3; y <= edge + 3; ++y) EXPECT_GT(screen.Pixel(640, y).r, 240) << y;
}

// The outline asks the pipeline for the depth-normals that it reads, so it draws the same without the
// prepass feature; with it, the pipeline leaves the feature's picture and draws none of its own.
TEST_F(Features, TheOutlinesAskForTheDepthNormalsTheyRead) {
    camera->backgroundColor = kWhite;
    AddRenderer(Sphere(), {}, {3, 3, 3}, kWhite);
    Add<OutlineWithDepthBound>()->settings.shader = Shader::Find("Hidden/OutlineWithDepthBound");
    const int edge = 360 + RoundToInt(360 * 3 / (10 * std::tan(kPi / 6) * std::sqrt(1 - 0.09f)));
    const auto column = [&] {
        world.Step();
        std::vector<int> reds;
        for (int y = edge - 10; y <= edge + 10; ++y) reds.push_back(screen.Pixel(640, y).r);
        return reds;
    };
    const std::vector<int> alone = column();
    EXPECT_THAT(alone, testing::Contains(testing::Lt(64)));
    const std::int64_t draws = DrawsOfAFrame();

    std::vector<Ref<RendererFeature>> features = renderer->Features();
    features.insert(features.begin(), New<DepthNormalsFeature>());
    renderer->SetFeatures(features);
    EXPECT_EQ(column(), alone);
    EXPECT_EQ(DrawsOfAFrame(), draws);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
    EXPECT_THAT(world.log.Warnings(), IsEmpty());
}

TEST_F(Features, TheDepthOutlineTakesEachOfItsSettings) {
    camera->backgroundColor = kBlue;
    camera->GetSceneObject().SetName("UI FrontCamera 2");
    AddRenderer(Sphere(), {}, {3, 3, 3}, kRed);
    Add<DepthNormalsFeature>();
    const Ref<OutlineWithDepthBound> outline = Add<OutlineWithDepthBound>();
    outline->settings.shader = Shader::Find("Hidden/OutlineWithDepthBound");
    const int edge = 360 + RoundToInt(360 * 3 / (10 * std::tan(kPi / 6) * std::sqrt(1 - 0.09f)));
    // The pixels about the top of the silhouette that show the colour.
    const auto outlined = [&](Color color) {
        world.Step();
        int count = 0;
        for (int y = edge - 10; y <= edge + 10; ++y)
            count += IsNear(screen.Pixel(640, y), Color32::From(color), 8);
        return count;
    };
    const int thin = outlined(kBlack);
    EXPECT_GE(thin, 1);
    EXPECT_THAT(screen.Pixel(640, 360), Shows(kRed));
    EXPECT_THAT(screen.Pixel(640, 700), Shows(kBlue));

    outline->settings.outlineThickness = 4;
    EXPECT_GT(outlined(kBlack), thin + 2);
    outline->settings.outlineColor = Color{0, 1, 0, 1};
    EXPECT_GE(outlined(Color{0, 1, 0, 1}), thin + 2);
    outline->settings.heightBound = 100;
    EXPECT_EQ(outlined(Color{0, 1, 0, 1}), 0);
    outline->settings.heightBound = 0.1f;
    outline->settings.depthSensitivity = 0;
    EXPECT_EQ(outlined(Color{0, 1, 0, 1}), 0);

    outline->settings.depthSensitivity = 1;
    outline->settings.edgesOnly = 1;
    EXPECT_GE(outlined(Color{0, 1, 0, 1}), thin + 2);
    TestScreen::Keep("depth_outline_edges_only.png");
    EXPECT_THAT(screen.Pixel(640, 360), Shows(kWhite));
    EXPECT_THAT(screen.Pixel(640, 700), Shows(kWhite));
    EXPECT_THAT(world.log.Warnings(), IsEmpty());
}

TEST_F(Features, WithoutAMaterialAFeatureWarnsOnceAndLeavesTheImage) {
    AddRenderer(Mesh::UnitQuad(), {-1, -1, 0}, {2, 2, 1}, kRed);
    // The outline of another camera's name asks for nothing.
    Add<OutlineWithDepthBound>();
    camera->GetSceneObject().SetName("frontcamera");
    world.Step();
    EXPECT_THAT(world.log.Warnings(), IsEmpty());

    // Each feature says it once, whatever the cameras and frames that it misses in.
    Add<TemplateCustomFeature>();
    Add<KawaseBlur>();
    const Ref<Camera> overlay = SceneObject::Create("Overlay")->AddComponent<Camera>();
    overlay->role = CameraRole::Overlay;
    overlay->GetTransform().SetPosition({0, 0, -10});
    world.Step(3);
    EXPECT_THAT(world.log.Warnings(), ElementsAre("Missing Material", "Missing Material"));
    world.log.Clear();
    camera->GetSceneObject().SetName("FrontCamera");
    world.Step(3);
    EXPECT_THAT(world.log.Warnings(), ElementsAre("Missing Outline Material"));
    EXPECT_THAT(screen.Pixel(640, 360), Shows(kRed));
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
}

TEST_F(Features, TheColourOutlineIsForBaseCamerasAndItsMaterialIsChecked) {
    const Ref<OutlineWithDepthNormalColor> outline = Add<OutlineWithDepthNormalColor>();
    AddRenderer(Mesh::UnitQuad(), {0, -5, 0}, {5, 10, 1}, kWhite);
    world.Step();
    EXPECT_THAT(world.log.Warnings(), ElementsAre("Missing Outline Material"));
    outline->settings.shader = Shader::Find("Hidden/OutlineWithDepthNormalColor");
    outline->settings.outlineColor = kRed;
    world.Step();
    TestScreen::Keep("colour_outline.png");
    // The white edge against black stands out in the colour alone.
    EXPECT_THAT(screen.Pixel(640, 360), Shows(kRed));
    EXPECT_THAT(screen.Pixel(900, 360), Shows(kWhite));

    camera->role = CameraRole::Overlay;
    world.Step();
    EXPECT_THAT(screen.Pixel(640, 360), Shows(kWhite));
}

TEST_F(Features, KawaseSetsItsOffsetBeforeEachBlit) {
    const Ref<KawaseBlur> blur = Add<KawaseBlur>();
    // Adds each blit's offset, in sixteenths, to red.
    blur->settings.shader = New<Shader>(R"(#shader Test/Offsets
#pass
VARYING vec2 v_uv;
#vertex
void main() { v_uv = a_uv0; gl_Position = _ModelViewProjection * vec4(a_position, 1.0); }
#fragment
uniform sampler2D _MainTex;
uniform float _offset;
void main() { o_color = texture(_MainTex, v_uv) + vec4(_offset / 16.0, 0.0, 0.0, 0.0); }
)");
    const std::pair<int, float> kPasses[] = {{2, 1.5f + 1.5f}, {4, 1.5f + 1.5f + 2.5f + 3.5f}};
    for (const auto& [passes, sum] : kPasses) {
        blur->settings.blurPasses = passes;
        world.Step();
        EXPECT_NEAR(screen.Pixel(640, 360).r, 255 * sum / 16, 2) << passes;
    }

    blur->settings.copyToFramebuffer = false;
    blur->settings.downsample = 0;
    world.Step();
    EXPECT_EQ(screen.Pixel(640, 360).r, 0);
    const Ref<Texture> published = Shader::Globals().GetTexture("_blurTexture");
    ASSERT_TRUE(published);
    EXPECT_EQ(published->Width(), 1280);
    EXPECT_NEAR(published.As<RenderTexture>()->Read({5, 5, 1, 1}).front().r, 255 * 9.0f / 16, 2);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
}

// The groups of lit pixels about a point that touch along their sides.
int LitGroupsAbout(int x, int y, int reach) {
    std::set<std::pair<int, int>> lit, seen;
    for (int row = y - reach; row <= y + reach; ++row) {
        for (int column = x - reach; column <= x + reach; ++column) {
            const Color32 pixel = TestScreen::Pixel(column, row);
            if (pixel.r + pixel.g + pixel.b > 0) lit.emplace(column, row);
        }
    }
    int groups = 0;
    for (const auto& start : lit) {
        if (!seen.insert(start).second) continue;
        ++groups;
        std::vector<std::pair<int, int>> open{start};
        while (!open.empty()) {
            const auto [column, row] = open.back();
            open.pop_back();
            for (const auto& next :
                 {std::pair{column + 1, row}, {column - 1, row}, {column, row + 1}, {column, row - 1}}) {
                if (lit.contains(next) && seen.insert(next).second) open.push_back(next);
            }
        }
    }
    return groups;
}

TEST_F(Features, TheKawaseBlurSpreadsADotIntoOneBlob) {
    const Ref<KawaseBlur> blur = Add<KawaseBlur>();
    blur->settings.shader = Shader::Find("Hidden/KawaseBlur");
    camera->orthographic = true;
    camera->orthographicSize = 360;
    // One pixel, the one whose lower left corner is the middle of the screen.
    AddRenderer(Mesh::UnitQuad(), {0, 0, 0}, {1, 1, 1}, kWhite);
    for (const int passes : {2, 4}) {
        blur->settings.blurPasses = passes;
        world.Step();
        TestScreen::Keep(fmt::format("kawase_dot_{}.png", passes));
        EXPECT_EQ(LitGroupsAbout(640, 360, 30), 1) << passes;
        EXPECT_GT(screen.Pixel(640, 360).r, 0) << passes;
        EXPECT_LT(screen.Pixel(640, 360).r, 255) << passes;
    }
}

TEST_F(Features, TheKawaseBlurSpreadsAPoint) {
    const Ref<KawaseBlur> blur = Add<KawaseBlur>();
    blur->settings.shader = Shader::Find("Hidden/KawaseBlur");
    blur->settings.blurPasses = 4;
    blur->settings.downsample = 2;
    camera->orthographic = true;
    camera->orthographicSize = 360;
    AddRenderer(Mesh::UnitQuad(), {-8, -8, 0}, {16, 16, 1}, kWhite);
    world.Step();
    TestScreen::Keep("kawase.png");
    EXPECT_LT(screen.Pixel(640, 360).r, 200);
    EXPECT_GT(screen.Pixel(640, 380).r, 5);
    EXPECT_EQ(screen.Pixel(640, 460).r, 0);
}

TEST_F(Features, TheImageEffectAndTheTemplateRunTheirMaterials) {
    AddRenderer(Mesh::UnitQuad(), {-20, -20, 0}, {40, 40, 1}, kRed);
    const Ref<ImageEffectFeature> vignette = Add<ImageEffectFeature>();
    world.Step();
    EXPECT_THAT(world.log.Warnings(), ElementsAre("Missing ImageEffect Material"));
    vignette->settings.imageEffectMaterial = New<Material>(Shader::Require("Hidden/ImageEffect"));
    world.Step();
    EXPECT_THAT(screen.Pixel(640, 360), Shows(kRed));
    EXPECT_LT(screen.Pixel(2, 2).r, 120);

    const Ref<TemplateCustomFeature> grey = Add<TemplateCustomFeature>();
    grey->settings.shader = Shader::Find("Hidden/TemplateCustom");
    world.Step();
    TestScreen::Keep("vignette_grey.png");
    const Color32 middle = screen.Pixel(640, 360);
    EXPECT_NEAR(middle.r, middle.g, 1);
    EXPECT_NEAR(middle.r, 255 * 0.2126f, 2);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
}

TEST(PipelineContent, AWrongKeyNamesTheFileAndTheKey) {
    ScriptWorld world;
    AssetSource source;
    const std::pair<std::string, std::string> kFiles[] = {
        {"Bad.renderer", R"({"features": [{"$type": "FastBloom", "settings": {"iteration": 3}}]})"},
        {"Bad.volume", R"({"bloom": {"treshold": {"overrides": true, "value": 1}}})"},
        {"Bad.quality", R"({"levels": [{"name": "Low", "setings": null}]})"},
    };
    for (const auto& [path, text] : kFiles) source.Add(path, [text = text] { return text; });
    const auto failureOf = [&](std::string_view path, const Type& type) -> std::string {
        try {
            source.Load(path, type);
        } catch (const std::exception& failure) {
            return failure.what();
        }
        return "";
    };
    using testing::AllOf;
    using testing::HasSubstr;
    EXPECT_THAT(failureOf("Bad.renderer", TypeOf<RendererConfiguration>()),
                AllOf(HasSubstr("Bad.renderer"), HasSubstr("iteration")));
    EXPECT_THAT(failureOf("Bad.volume", TypeOf<EffectProfile>()),
                AllOf(HasSubstr("Bad.volume"), HasSubstr("treshold")));
    EXPECT_THAT(failureOf("Bad.quality", TypeOf<QualityTable>()),
                AllOf(HasSubstr("Bad.quality"), HasSubstr("setings")));
}

}  // namespace
}  // namespace vorn
