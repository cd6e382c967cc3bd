/*
 * Renders small scenes of coloured quads through the render pipeline and reads pixels back, to
 * check how renderer features, image effects, overlays, volumes and quality levels act on a
 * camera's frame. A feature enqueues its passes for a camera; a pass is then configured, executed
 * and cleaned up, while image effects take their turn between the passes. The helpers append these
 * steps to one shared list, so a test can compare their order as well as the picture. Most
 * expected colours follow from inverting, swapping or scaling the quad's colour by hand.
 */
#include "graphics/pipeline/render_pipeline.h"

#include "base/scope_exit.h"
#include "base/types/class.h"
#include "content/asset_source.h"
#include "graphics/camera.h"
#include "graphics/pipeline/render_context.h"
#include "graphics/pipeline/volume.h"
#include "graphics/renderer.h"
#include "support/packed_source.h"
#include "support/script_world.h"
#include "support/test_quads.h"
#include "support/test_screen.h"

namespace vorn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// Writes one minus each colour channel with an alpha of 1, so two passes of it give the colours
// back.
constexpr std::string_view kInvert = R"(#shader Test/Invert
#pass
VARYING vec2 v_uv;
#vertex
void main() { v_uv = a_uv0; gl_Position = _ModelViewProjection * vec4(a_position, 1.0); }
#fragment
uniform sampler2D _MainTex;
void main() { o_color = vec4(1.0 - texture(_MainTex, v_uv).rgb, 1.0); }
)";

// Shared by the passes, features and effects below, which append to it as they are called. The
// Pipeline constructor empties it; within a test it grows over the steps unless the test clears
// it.
std::vector<std::string> s_heard;

// Inverts the camera's image at its point, through a temporary of its own.
class InvertPass final : public RenderPass {
public:
    explicit InvertPass(RenderPassEvent point) { renderPassEvent = point; }

    // The temporary is as large as the camera's target, so inverting into it and copying back
    // keeps pixels in place. FrameCleanup returns it under the same name.
    void Configure(CommandBuffer& commands, const RenderTextureDescriptor& target) override {
        commands.BorrowTemporary("_Inverted", target.width, target.height);
        s_heard.push_back(fmt::format("configure {}", static_cast<int>(renderPassEvent)));
    }

    // Goes through the temporary because a texture cannot be reliably sampled while it is being
    // drawn to: the first blit inverts into it, the second copies the result back without a
    // material. The command buffer is released only after the context has been handed it.
    void Execute(RenderContext& context, const CameraData&) override {
        s_heard.push_back(fmt::format("execute {}", static_cast<int>(renderPassEvent)));
        const Ref<CommandBuffer> commands = CommandBuffer::Get("Invert");
        commands->Blit(TargetName(), PropertyId("_Inverted"), material);
        commands->Blit(PropertyId("_Inverted"), TargetName());
        context.ExecuteCommandBuffer(*commands);
        CommandBuffer::Release(commands);
    }

    void FrameCleanup(CommandBuffer& commands) override {
        commands.GiveBackTemporary("_Inverted");
        s_heard.push_back(fmt::format("clean up {}", static_cast<int>(renderPassEvent)));
    }

    Ref<Material> material = New<Material>(*New<Shader>(kInvert));
};

struct InvertSettings {
    static void Describe(Class<InvertSettings>& type) {
        type.Field("point", &InvertSettings::point, Stored)
            .Field("cameraName", &InvertSettings::cameraName, Stored);
    }
    // Compares member by member, so a field added to the settings takes part by itself.
    bool operator==(const InvertSettings&) const = default;

    RenderPassEvent point = RenderPassEvent::AfterTransparents;
    std::string cameraName;
};

class InvertFeature final : public FeatureWith<InvertSettings> {
public:
    static void Describe(Class<InvertFeature, RendererFeature>& type) {
        type.Field("settings", &InvertFeature::settings, Stored);
    }

    // The pass keeps the point it was built with, so a change of settings.point takes effect only
    // through another Create, which replaces the old pass.
    void Create() override {
        s_heard.push_back("create");
        m_pass = std::make_unique<InvertPass>(settings.point);
    }

    void AddRenderPasses(CameraRenderer& renderer, const CameraData& camera) override {
        // An empty cameraName is found in any name at position 0, so such a feature serves
        // whichever camera asks. The name is read anew on each call, so renaming a camera is
        // enough to change the choice.
        if (camera.camera->GetSceneObject().Name().find(settings.cameraName) == std::string::npos) return;
        renderer.EnqueuePass(*m_pass);
    }

private:
    // Owned here and enqueued by reference, so it has to stay alive while the renderer uses it.
    std::unique_ptr<InvertPass> m_pass;
};

// Objects of one source file are built in the order of their definitions, so the settings are
// described before the feature that has a field of their type.
const Described<InvertSettings> kInvertSettings("Test.InvertSettings");
const Described<InvertFeature> kInvertFeature("Test.InvertFeature");

// Writes the image with its red and blue swapped, and hears the camera's renders.
class SwapEffect final : public ImageEffect {
public:
    void OnPreRender() override { s_heard.push_back("pre-render"); }
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override {
        s_heard.push_back("image");
        Graphics::Blit(source, destination, material);
    }

    // The swizzle exchanges red and blue and keeps green and alpha. Tests also put other materials
    // here, to use the class as a plain effect with a shader of their choice.
    Ref<Material> material = New<Material>(*New<Shader>(R"(#shader Test/Swap
#pass
VARYING vec2 v_uv;
#vertex
void main() { v_uv = a_uv0; gl_Position = _ModelViewProjection * vec4(a_position, 1.0); }
#fragment
uniform sampler2D _MainTex;
void main() { o_color = texture(_MainTex, v_uv).bgra; }
)"));
};

const Described<SwapEffect> kSwapEffect("Test.SwapEffect");

// Renders another camera inside its own camera's frame, then passes its image on.
class NestingEffect final : public ImageEffect {
public:
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override {
        // Runs while the outer frame is still under way. Copying the source only afterwards shows
        // whether the inner render has disturbed the outer image or its targets.
        inner->Render();
        Graphics::Blit(source, destination);
    }

    // Has to be set before the first frame, as OnRenderImage calls it without a check.
    Ref<Camera> inner;
};

const Described<NestingEffect> kNestingEffect("Test.NestingEffect");

// The directives are well formed and the mistake is in the GLSL, an undeclared name, so the text
// can be read as a shader but not compiled.
constexpr std::string_view kBroken = "#shader Test/Broken\n#pass\n#fragment\nvoid main() { wrong; }";

// A bloom's way with the camera's image: down to an eighth of its size and back, through one material.
class ShrinkAndBackPass final : public RenderPass {
public:
    explicit ShrinkAndBackPass(Ref<Material> material) : m_material(std::move(material)) {
        renderPassEvent = RenderPassEvent::BeforePostProcessing;
    }

    void Configure(CommandBuffer& commands, const RenderTextureDescriptor& target) override {
        // Whole-number division: a frame of 100 by 100 gets a copy of 12 by 12. Stretched back, so
        // coarse a copy would show at once.
        commands.BorrowTemporary(kSmall, target.width / 8, target.height / 8);
    }

    // Both blits use the same material. If its shader fails and either blit fell back to a plain
    // copy or left its target unwritten, the frame would come back blurred or wrong instead of
    // untouched.
    void Execute(RenderContext& context, const CameraData&) override {
        const Ref<CommandBuffer> commands = CommandBuffer::Get("Shrink");
        commands->Blit(TargetName(), kSmall, m_material);
        commands->Blit(kSmall, TargetName(), m_material);
        context.ExecuteCommandBuffer(*commands);
        CommandBuffer::Release(commands);
    }

    void FrameCleanup(CommandBuffer& commands) override { commands.GiveBackTemporary(kSmall); }

private:
    // One id for Configure, Execute and FrameCleanup, which must agree on the temporary they
    // borrow, use and give back.
    static inline const PropertyId kSmall{"_Small"};
    Ref<Material> m_material;
};

class ShrinkAndBackFeature final : public RendererFeature {
public:
    // Nothing to build: the pass is a member, made with the feature and living as long as it.
    void Create() override {}
    void AddRenderPasses(CameraRenderer& renderer, const CameraData&) override { renderer.EnqueuePass(pass); }

    ShrinkAndBackPass pass{New<Material>(*New<Shader>(kBroken))};

protected:
    // The feature has no settings that could differ.
    bool SettingsChanged() override { return false; }
};

// Likewise as an image effect, which may also fail on its own.
class ShrinkAndBackEffect final : public ImageEffect {
public:
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override {
        const Ref<RenderTexture> small = RenderTexture::Borrow(source->Width() / 8, source->Height() / 8);
        // Gives the texture back on each way out, the throw below included.
        const ScopeExit giveBack([&] { RenderTexture::GiveBack(small); });
        Graphics::Blit(source, small, material);
        // Thrown when the small copy has been dealt with and the destination has not yet been
        // written, the point at which a half-finished chain would show.
        if (fails) throw Error("the effect fails");
        Graphics::Blit(small, destination, material);
    }

    Ref<Material> material = New<Material>(*New<Shader>(kBroken));
    bool fails = false;
};

const Described<ShrinkAndBackFeature> kShrinkAndBackFeature("Test.ShrinkAndBackFeature");
const Described<ShrinkAndBackEffect> kShrinkAndBackEffect("Test.ShrinkAndBackEffect");

// Sets up an orthographic camera whose view matches the 100 by 100 screen and a renderer
// configuration without features. The world is declared first, so it exists before the camera is
// created in it and is destroyed after the other members.
class Pipeline : public testing::Test {
protected:
    Pipeline() {
        s_heard.clear();
        camera->orthographic = true;
        // Half the height of the view, which therefore spans 100 units around 50, 50: one unit is
        // one pixel. A quad of {0, 0, 50, 100} fills the left half, so x 25 lies on it and x 75
        // beside it.
        camera->orthographicSize = 50;
        camera->GetTransform().SetPosition({50, 50, -10});
        QualitySettings::RenderPipeline()->renderer = renderer;
    }

    Ref<InvertFeature> AddFeature(RenderPassEvent point, std::string cameraName = "") {
        const Ref<InvertFeature> feature = New<InvertFeature>();
        feature->settings = {point, std::move(cameraName)};
        // Adds to a copy of the list and sets the whole list again, so features added earlier
        // stay, in the order of the calls.
        std::vector<Ref<RendererFeature>> features = renderer->Features();
        features.push_back(feature);
        renderer->SetFeatures(features);
        return feature;
    }

    ScriptWorld world;
    TestScreen screen{100, 100};
    const Ref<Camera> camera = SceneObject::Create("FrontCamera")->AddComponent<Camera>();
    const Ref<RendererConfiguration> renderer = New<RendererConfiguration>();
};

// Converts the expected colour to bytes and compares it with the default tolerance of IsNear.
MATCHER_P(Shows, color, "") {
    return IsNear(arg, Color32::From(color));
}

TEST_F(Pipeline, PassesRunAtTheirPointsAndGiveTemporariesBack) {
    AddQuad({0, 0, 50, 100}, kRed);
    AddFeature(RenderPassEvent::AfterTransparents);
    world.Step();
    // Red (1, 0, 0) inverts to (0, 1, 1), and the black background to white.
    EXPECT_THAT(screen.Pixel(25, 50), Shows(Color{0, 1, 1, 1}));
    EXPECT_THAT(screen.Pixel(75, 50), Shows(kWhite));
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
    EXPECT_THAT(s_heard, ElementsAre("create", "configure 500", "execute 500", "clean up 500"));

    // Before the opaque renderers, the inverted background is drawn over.
    s_heard.clear();
    // Changes the settings in place, without SetFeatures, so the renderer has to notice the
    // difference by itself.
    renderer->Features()[0].As<InvertFeature>()->settings.point = RenderPassEvent::AfterPrepasses;
    world.Step();
    EXPECT_THAT(screen.Pixel(25, 50), Shows(kRed));
    EXPECT_THAT(screen.Pixel(75, 50), Shows(kWhite));
    // The list was emptied before this step, so its first entry shows that the feature was rebuilt
    // before any pass was configured.
    EXPECT_EQ(s_heard.front(), "create");
}

// Draws the visible renderers again over a cleared image, from a view moved by its distance to the left, or
// from the camera's own.
class RedrawPass final : public RenderPass {
public:
    void Execute(RenderContext& context, const CameraData& camera) override {
        const Ref<CommandBuffer> commands = CommandBuffer::Get("Redraw");
        // Wipes what the frame has drawn so far, so the pixels show this pass's draws alone.
        commands->ClearRenderTarget(true, true, kBlack);
        // At 0 the matrices are left alone and the draw uses whatever is in force, which is how
        // the test sees whether an earlier pass's matrices linger.
        if (shift != 0) {
            commands->SetViewProjectionMatrices(
                Matrix4x4::TRS({shift, 0, 0}, {}, {1, 1, 1}) * camera.camera->WorldToView(),
                camera.camera->Projection());
        }
        commands->DrawVisibleRenderers({});
        context.ExecuteCommandBuffer(*commands);
        CommandBuffer::Release(commands);
    }

    float shift = 0;
};

class RedrawFeature final : public PlainFeature {
public:
    void Create() override {}
    void AddRenderPasses(CameraRenderer& renderer, const CameraData&) override {
        // By reference, since a copy made by the loop would be gone before the renderer runs it.
        for (RedrawPass& pass : passes) renderer.EnqueuePass(pass);
    }

    std::array<RedrawPass, 2> passes;
};

const Described<RedrawFeature> kRedrawFeature("Test.RedrawFeature");

TEST_F(Pipeline, APassSetsTheViewAndProjectionOfItsDrawsAlone) {
    AddQuad({0, 0, 50, 100}, kRed);
    const Ref<RedrawFeature> feature = New<RedrawFeature>();
    renderer->SetFeatures({feature});
    // Puts the second pass at a later point than the first, which keeps the default one.
    feature->passes[1].renderPassEvent = RenderPassEvent::AfterRendering;
    feature->passes[0].shift = 50;
    feature->passes[1].shift = 50;
    world.Step();
    EXPECT_THAT(screen.Pixel(25, 50), Shows(kBlack));
    // The shift is applied after the camera's view, so the quad at 0 to 50 lands at 50 to 100. The
    // second pass starts from the same camera view, so the two shifts do not add up.
    EXPECT_THAT(screen.Pixel(75, 50), Shows(kRed));
    // The next pass starts from the camera's view.
    feature->passes[1].shift = 0;
    world.Step();
    EXPECT_THAT(screen.Pixel(25, 50), Shows(kRed));
    EXPECT_THAT(screen.Pixel(75, 50), Shows(kBlack));
}

TEST_F(Pipeline, FeaturesAndImageEffectsRunInOneSequence) {
    AddQuad({0, 0, 50, 100}, kRed);
    // Added before the feature with the earlier point, so the order heard below must come from the
    // points and not from the list.
    AddFeature(RenderPassEvent::AfterRendering);
    AddFeature(RenderPassEvent::BeforePostProcessing);
    camera->GetSceneObject().AddComponent<SwapEffect>();
    world.Step();
    // Inverted, swapped, inverted: red becomes blue.
    EXPECT_THAT(screen.Pixel(25, 50), Shows(kBlue));
    // Step by step (1, 0, 0) becomes (0, 1, 1), then (1, 1, 0), then (0, 0, 1). Both passes are
    // configured before either executes, the effect runs between them, and the temporaries go back
    // only at the end.
    EXPECT_THAT(s_heard,
                ElementsAre("pre-render", "create", "create", "configure 550", "configure 1000",
                            "execute 550", "image", "execute 1000", "clean up 550", "clean up 1000"));
}

TEST_F(Pipeline, AFeatureChoosesItsCameras) {
    AddQuad({0, 0, 50, 100}, kRed);
    AddFeature(RenderPassEvent::AfterTransparents, "Back");
    world.Step();
    EXPECT_THAT(screen.Pixel(25, 50), Shows(kRed));
    // The feature is not touched: \"Back\" is missing from \"FrontCamera\" but found in the new
    // name.
    camera->GetSceneObject().SetName("BackCamera");
    world.Step();
    EXPECT_THAT(screen.Pixel(25, 50), Shows(Color{0, 1, 1, 1}));
}

TEST_F(Pipeline, AnOverlayDrawsOverTheBaseAndTheRenderScaleKeepsThePicture) {
    AddQuad({0, 0, 50, 100}, kRed);
    camera->backgroundColor = kBlue;
    const Ref<Camera> overlay = SceneObject::Create("Overlay")->AddComponent<Camera>();
    overlay->role = CameraRole::Overlay;
    overlay->depth = 1;
    // The overlay draws no layer of its own, so a change in the picture can come only from its
    // effect.
    overlay->cullingMask = 0;
    overlay->GetSceneObject().AddComponent<SwapEffect>();
    QualitySettings::RenderPipeline()->SetRenderScale(0.5f);
    world.Step();
    // The overlay's effect swaps what the base camera left: the red quad turns blue and the blue
    // background red. The samples keep away from the edge at x 50, which the half-size rendering
    // may soften.
    EXPECT_THAT(screen.Pixel(20, 50), Shows(kBlue));
    EXPECT_THAT(screen.Pixel(80, 50), Shows(kRed));
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
}

TEST_F(Pipeline, ACameraOfNoSizeDrawsNothingAndAnOverlayKeepsWhatIsBelow) {
    AddQuad({0, 0, 50, 100}, kRed);
    // Matches the camera that is about to lose its size and not the overlay, so no pass may run
    // into a target of no size.
    AddFeature(RenderPassEvent::AfterTransparents, "Front");
    const Ref<Camera> overlay = SceneObject::Create("Overlay")->AddComponent<Camera>();
    overlay->role = CameraRole::Overlay;
    overlay->depth = 1;
    overlay->cullingMask = 0;
    overlay->backgroundColor = kBlue;
    // A width and height of 0 at the middle of the screen.
    camera->rect = {0.5f, 0.5f, 0, 0};
    world.Step();
    // Neither the quad nor its inverse appears, and the overlay's blue background has not been
    // used to clear.
    EXPECT_THAT(screen.Pixel(25, 50), Shows(kBlack));
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
    EXPECT_TRUE(world.log.Errors().empty());
}

TEST_F(Pipeline, WhatComesAfterTheOpaqueRenderersReadsTheSceneDepth) {
    AddQuad({0, 0, 50, 100}, kRed);
    // The image becomes the depth: small where the quad is, 1 where nothing was drawn.
    camera->GetSceneObject().AddComponent<SwapEffect>()->material =
        New<Material>(*New<Shader>(R"(#shader Test/Depth
#pass
VARYING vec2 v_uv;
#vertex
void main() { v_uv = a_uv0; gl_Position = _ModelViewProjection * vec4(a_position, 1.0); }
#fragment
uniform sampler2D _DepthTexture;
void main() { o_color = vec4(texture(_DepthTexture, v_uv).rrr, 1.0); }
)"));
    world.Step();
    // An orthographic depth is linear: 9.7 of the 999.7 between the planes.
    EXPECT_NEAR(screen.Pixel(25, 50).r, 255 * 9.7f / 999.7f, 1);
    EXPECT_EQ(screen.Pixel(75, 50).r, 255);
}

TEST_F(Pipeline, ACameraRendersAnotherInsideItsFrame) {
    AddQuad({0, 0, 50, 100}, kRed);
    // Without a camera name the feature serves both cameras, so the same pass object and the same
    // temporary name are used again inside the outer frame.
    AddFeature(RenderPassEvent::AfterTransparents);
    const Ref<Camera> inner = SceneObject::Create("Inner")->AddComponent<Camera>();
    inner->orthographic = true;
    inner->orthographicSize = 50;
    inner->GetTransform().SetPosition({50, 50, -10});
    inner->targetTexture = New<RenderTexture>(100, 100);
    inner->GetSceneObject().AddComponent<SwapEffect>();
    // Disabled, so that it is drawn by the Render call of the outer camera's effect and not as a
    // camera of its own.
    inner->SetEnabled(false);
    camera->GetSceneObject().AddComponent<NestingEffect>()->inner = inner;
    world.Step();
    // Both inverted by the feature; the inner one also swapped red and blue.
    EXPECT_THAT(screen.Pixel(25, 50), Shows(Color{0, 1, 1, 1}));
    // Red inverts to (0, 1, 1), which the swap turns into (1, 1, 0).
    EXPECT_THAT(inner->targetTexture->Read({25, 50, 1, 1}).front(), Shows(Color{1, 1, 0, 1}));
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
}

TEST_F(Pipeline, TargetsOfEveryDepthHideWhatIsBehindAndSRGBIsEncoded) {
    AddQuad({0, 0, 100, 100}, kBlue);
    const Ref<Material> near = New<Material>(Shader::Require("Unlit/Texture"));
    near->SetColor(kMainColor, kRed);
    const Ref<MeshRenderer> front = SceneObject::Create("Front")->AddComponent<MeshRenderer>();
    front->mesh = Mesh::UnitQuad();
    front->SetSharedMaterial(near);
    front->GetTransform().SetPosition({0, 0, -1});
    front->GetTransform().SetLocalScale({50, 100, 1});
    // Drawn after the far one, in front of it.
    front->sortingOrder = -1;
    for (const int depthBits : {16, 24, 32}) {
        camera->targetTexture =
            New<RenderTexture>(RenderTextureDescriptor{.width = 100, .height = 100, .depthBits = depthBits});
        world.Step();
        // The front quad ends at x 50, so 25 shows its red and 75 the blue one behind, with each
        // depth size.
        EXPECT_THAT(camera->targetTexture->Read({25, 50, 1, 1}).front(), Shows(kRed)) << depthBits;
        EXPECT_THAT(camera->targetTexture->Read({75, 50, 1, 1}).front(), Shows(kBlue)) << depthBits;
    }

    const Ref<RenderTexture> grey = New<RenderTexture>(4, 4);
    grey->Clear({0, 0, 4, 4}, Color{0.5f, 0.5f, 0.5f, 1});
    const Ref<RenderTexture> encoded =
        New<RenderTexture>(RenderTextureDescriptor{.width = 4, .height = 4, .sRGB = true});
    Graphics::Blit(grey, encoded);
    // A linear 0.5 is stored as 0.735, and sampled as 0.5 again.
    const Ref<RenderTexture> linear = New<RenderTexture>(4, 4);
    Graphics::Blit(encoded, linear);
    // Read gives the stored byte: 0.735 * 255 is about 188, while the decoded copy below is back
    // at 0.5 * 255, about 128.
    EXPECT_NEAR(encoded->Read({1, 1, 1, 1}).front().r, 188, 1);
    EXPECT_NEAR(linear->Read({1, 1, 1, 1}).front().r, 128, 1);
}

TEST_F(Pipeline, AVolumeAdjustsTheColoursOfCamerasWithPostProcessing) {
    AddQuad({0, 0, 100, 100}, Color{0.5f, 0.25f, 0.25f, 1});
    const Ref<EffectProfile> profile = New<EffectProfile>();
    profile->colorAdjustments->exposure = New<ProfileNumber>(true, 1);
    profile->colorAdjustments->saturation = New<ProfileNumber>(true, -100);
    SceneObject::Create("Volume")->AddComponent<Volume>()->profile = profile;
    world.Step();
    // The volume is already in the scene, but the camera has not turned post-processing on.
    EXPECT_THAT(screen.Pixel(50, 50), Shows(Color{0.5f, 0.25f, 0.25f, 1}));

    camera->postProcessing = true;
    world.Step();
    // Saturation of -100 leaves the luminance, here 0.303, and one stop of exposure doubles it to
    // 0.606, a byte of about 155.
    const float grey = 2 * (0.2126f * 0.5f + 0.7152f * 0.25f + 0.0722f * 0.25f);
    EXPECT_THAT(screen.Pixel(50, 50), Shows(Color{grey, grey, grey, 1}));
}

// A script writes into the profile's own parameters, as deep as it likes.
TEST_F(Pipeline, EachAdjustmentOfAVolumeCountsOnlyWhereItIsOverridden) {
    AddQuad({0, 0, 100, 100}, Color{0.5f, 0.25f, 0.25f, 1});
    camera->postProcessing = true;
    const Ref<EffectProfile> profile = New<EffectProfile>();
    SceneObject::Create("Volume")->AddComponent<Volume>()->profile = profile;
    world.SetGlobal("profile", profile);
    // Contrast about mid-grey, the filter multiplying, and exposure in stops; each undone before the next.
    const std::pair<std::string_view, Color> kCases[] = {
        {"profile.colorAdjustments.contrast.overrides = true; profile.colorAdjustments.contrast.value = "
         "50",
         Color{0.5f, 0.125f, 0.125f, 1}},
        {"profile.colorAdjustments.contrast.overrides = false", Color{0.5f, 0.25f, 0.25f, 1}},
        {"local filter = profile.colorAdjustments.colorFilter; filter.overrides = true; "
         "filter.value = Engine.Color(1, 0.5, 0, 1)",
         Color{0.5f, 0.125f, 0, 1}},
        {"profile.colorAdjustments.colorFilter.overrides = false", Color{0.5f, 0.25f, 0.25f, 1}},
        {"profile.colorAdjustments.exposure.value = 1", Color{0.5f, 0.25f, 0.25f, 1}},
        {"profile.colorAdjustments.exposure.overrides = true", Color{1, 0.5f, 0.5f, 1}},
        // A part that is none overrides nothing.
        {"profile.colorAdjustments = nil", Color{0.5f, 0.25f, 0.25f, 1}},
    };
    // The cases share one profile and depend on their order. Contrast 50 takes 0.25 to (0.25 -
    // 0.5) * 1.5 + 0.5 = 0.125 and leaves 0.5 alone; the filter gives 0.5 * 1, 0.25 * 0.5 and 0.25
    // * 0. Removing colorAdjustments comes last, as the other chunks reach through it.
    for (const auto& [chunk, expected] : kCases) {
        world.Eval(chunk);
        world.Step();
        EXPECT_THAT(screen.Pixel(50, 50), Shows(expected)) << chunk;
    }
    EXPECT_TRUE(world.log.Errors().empty());
}

TEST(VolumeFiles, FillTheProfilesOwnPartsAndMayLeaveOneOut) {
    ScriptWorld world;
    AssetSource source;
    source.Add("Warm.volume",
               [] { return R"({"bloom": null, "colorAdjustments": {"colorFilter": {"overrides": true}}})"; });
    const Ref<EffectProfile> profile =
        source.Load("Warm.volume", TypeOf<EffectProfile>()).As<EffectProfile>();
    ASSERT_TRUE(profile);
    // A null in the file removes the part, whereas a part or value the file does not mention keeps
    // its default, as the white filter and the exposure show.
    EXPECT_FALSE(profile->bloom);
    EXPECT_TRUE(profile->colorAdjustments->colorFilter->overrides);
    EXPECT_EQ(profile->colorAdjustments->colorFilter->value, kWhite);
    EXPECT_FALSE(profile->colorAdjustments->exposure->overrides);
}

TEST_F(Pipeline, AVolumesBloomHalosWhatPassesItsThreshold) {
    camera->postProcessing = true;
    camera->hdr = true;
    // Set on the pipeline as well as on the camera, so the quad's brightness of 4 is not cut to 1
    // before the bloom looks at it.
    QualitySettings::RenderPipeline()->hdr = true;
    AddQuad({45, 45, 10, 10}, Color{4, 4, 4, 1});
    const Ref<EffectProfile> profile = New<EffectProfile>();
    SceneObject::Create("Volume")->AddComponent<Volume>()->profile = profile;
    world.Step();
    // The quad ends at y 55, so this point, 7 above it, stays black until the bloom spreads light
    // there.
    EXPECT_EQ(screen.Pixel(50, 62).r, 0);
    profile->bloom->intensity = New<ProfileNumber>(true, 1);
    world.Step();
    TestScreen::Keep("volume_bloom.png");
    const int halo = screen.Pixel(50, 62).r;
    EXPECT_GT(halo, 10);
    // The halo must fade with distance: y 75 is 20 from the quad's edge.
    EXPECT_GT(halo, screen.Pixel(50, 75).r);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
    // Its soft knee begins at half the threshold, above the spot's brightness of 4.
    profile->bloom->threshold = New<ProfileNumber>(true, 10);
    world.Step();
    EXPECT_EQ(screen.Pixel(50, 62).r, 0);
}

TEST_F(Pipeline, AnEffectWhoseShaderDoesNotCompileLeavesTheImageAndNamesTheShader) {
    AddQuad({0, 0, 50, 100}, kRed);
    const Ref<SwapEffect> effect = camera->GetSceneObject().AddComponent<SwapEffect>();
    effect->material =
        New<Material>(*New<Shader>("#shader Test/Broken\n#pass\n#fragment\nvoid main() { wrong; }"));
    world.Step();
    // The effect is passed over, and the quad keeps the red it had before it.
    EXPECT_THAT(screen.Pixel(25, 50), Shows(kRed));
    EXPECT_THAT(world.log.Errors(), ElementsAre(HasSubstr("Test/Broken")));
}

// What a shrunk copy of the image would show: the red half's edge spread across the frame.
int BlurredPixels() {
    // A sharp frame has a red of 0 or 255 in each pixel; values between, beyond a margin of 3,
    // come from stretching a small copy.
    return TestScreen::CountPixels({0, 0, 100, 100},
                                   [](Color32 pixel) { return pixel.r > 3 && pixel.r < 252; });
}

TEST_F(Pipeline, AChainOfBlitsWhoseShaderDoesNotCompileLeavesTheFrameAsItWas) {
    AddQuad({0, 0, 50, 100}, kRed);
    const Ref<ShrinkAndBackFeature> feature = New<ShrinkAndBackFeature>();
    renderer->SetFeatures({feature});
    world.Step();
    EXPECT_THAT(screen.Pixel(25, 50), Shows(kRed));
    EXPECT_THAT(screen.Pixel(75, 50), Shows(kBlack));
    EXPECT_EQ(BlurredPixels(), 0);
    // Two blits use the broken shader in the frame, yet it is reported once.
    EXPECT_THAT(world.log.Errors(), ElementsAre(HasSubstr("Test/Broken")));

    // Takes the feature out, so the effect alone is at work in the steps below.
    renderer->SetFeatures({});
    const Ref<ShrinkAndBackEffect> effect = camera->GetSceneObject().AddComponent<ShrinkAndBackEffect>();
    // First the shader alone fails, then the effect also throws between its blits; the frame must
    // be the same both times.
    for (const bool fails : {false, true}) {
        effect->fails = fails;
        world.Step();
        EXPECT_THAT(screen.Pixel(25, 50), Shows(kRed)) << fails;
        EXPECT_THAT(screen.Pixel(75, 50), Shows(kBlack)) << fails;
        EXPECT_EQ(BlurredPixels(), 0) << fails;
    }
    // Includes the small texture of the step that threw.
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
}

TEST_F(Pipeline, MultisamplingSmoothsEdgesAndHDRKeepsValuesAboveOne) {
    AddQuad({0, 0, 100, 100}, kRed);
    // Slants the quad's edges across the pixel grid; upright, they would coincide with the
    // screen's border and leave nothing to smooth.
    camera->GetTransform().SetEulerAngles({0, 0, 30});
    world.Step();
    const auto greys = [&] {
        return TestScreen::CountPixels({0, 0, 100, 100},
                                       [](Color32 pixel) { return pixel.r > 20 && pixel.r < 235; });
    };
    // With one sample a pixel is either red or background, so no value lies between.
    EXPECT_EQ(greys(), 0);
    QualitySettings::RenderPipeline()->SetMultisampleCount(4);
    world.Step();
    EXPECT_GT(greys(), 50);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);

    // A count reads back as it was given, 0 included, rounded down to what a target can have.
    const std::pair<int, int> kCounts[] = {{0, 0}, {1, 1}, {3, 2}, {8, 8}, {20, 8}, {-1, 0}};
    // Set and read through the script: 3 becomes 2, 20 becomes 8, and a negative count becomes 0.
    for (const auto& [given, kept] : kCounts) {
        world.Eval(fmt::format("Engine.QualitySettings.renderPipeline.multisampleCount = {}", given));
        EXPECT_EQ(world.Eval("return Engine.QualitySettings.renderPipeline.multisampleCount").Number(), kept)
            << given;
    }

    // An image halved after the camera keeps a red of 2 only in a float target.
    QualitySettings::RenderPipeline()->SetMultisampleCount(0);
    camera->GetTransform().SetEulerAngles({});
    AddQuad({0, 0, 100, 100}, Color{2, 0.5f, 0, 1});
    camera->GetSceneObject().AddComponent<SwapEffect>()->material =
        New<Material>(*New<Shader>(R"(#shader Test/Halve
#pass
VARYING vec2 v_uv;
#vertex
void main() { v_uv = a_uv0; gl_Position = _ModelViewProjection * vec4(a_position, 1.0); }
#fragment
uniform sampler2D _MainTex;
void main() { o_color = vec4(texture(_MainTex, v_uv).rgb * 0.5, 1.0); }
)"));
    world.Step();
    // The ordinary target cuts the red of 2 to 1, which the effect halves to 0.5.
    EXPECT_THAT(screen.Pixel(50, 50), Shows(Color{0.5f, 0.25f, 0, 1}));
    QualitySettings::RenderPipeline()->hdr = true;
    camera->hdr = true;
    world.Step();
    // Now the 2 survives until the effect, and its half is 1; green is 0.25 either way.
    EXPECT_THAT(screen.Pixel(50, 50), Shows(Color{1, 0.25f, 0, 1}));
}

TEST(QualityLevels, ABadFileCostsOnlyTheLevelsThatNameIt) {
    ScriptWorld world;
    // The medium level's settings name this renderer configuration.
    InstallUnchecked({{"Resources/Pipeline/FastBloom.renderer", R"({"features": [{"$type": "Nothing"}]})"}});
    // The level with the bad renderer still counts among the names.
    EXPECT_EQ(world.Eval("return #Engine.QualitySettings.names").Number(), 6);
    // One message leads from the level's settings through the file they name to the unknown type
    // in it.
    EXPECT_THAT(world.log.Errors(),
                ElementsAre(AllOf(HasSubstr("Resources/Pipeline/Medium"), HasSubstr("FastBloom.renderer"),
                                  HasSubstr("Nothing"))));
    world.Eval("Engine.QualitySettings.SetQualityLevel(1)");
    EXPECT_EQ(QualitySettings::RenderPipeline(), QualitySettings::GetRenderPipelineAt(1));
    // Level 2 is left out here, as the one that names the bad file.
    for (const int level : {0, 1, 3, 4, 5}) EXPECT_TRUE(QualitySettings::GetRenderPipelineAt(level)) << level;
    // The level that lost its settings draws with the default ones.
    EXPECT_FALSE(QualitySettings::GetRenderPipelineAt(2));
    world.Eval("Engine.QualitySettings.SetQualityLevel(2)");
    EXPECT_EQ(QualitySettings::RenderPipeline(), QualitySettings::DefaultRenderPipeline());
    // Rules out that the comparison above held because both sides were empty.
    EXPECT_TRUE(QualitySettings::DefaultRenderPipeline());
}

}  // namespace
}  // namespace vorn
