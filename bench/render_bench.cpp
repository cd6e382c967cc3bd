/*
 * Times cameras, blooms and shadows against a plainer way of filling the same picture, and checks
 * that a frame with many effects at once allocates nothing. Each timed run ends by reading a pixel
 * back, so that the drawing it asked for falls within its own time. The pipeline settings and the
 * sun are global and aren't set back, which the suites can afford because each has a process of
 * its own.
 */
#include "bench.h"
#include "graphics/camera.h"
#include "graphics/light.h"
#include "graphics/pipeline/render_context.h"
#include "graphics/pipeline/volume.h"
#include "graphics/render_settings.h"
#include "graphics/render_state.h"
#include "graphics/renderer.h"
#include "render/features/depth_normals_feature.h"
#include "render/features/fast_bloom.h"
#include "render/features/image_effect_feature.h"
#include "render/features/kawase_blur.h"
#include "render/features/outline_features.h"
#include "render/features/template_custom_feature.h"
#include "render/post_blur_only.h"
#include "render/post_process_handing.h"
#include "render/screen_effects.h"
#include "support/test_screen.h"
#include "support/test_world.h"

namespace vorn {
namespace {

// The texts of the bloom rows name this size, so they have to change with it.
constexpr int kWidth = 1280, kHeight = 720;

// The driver draws when it likes; reading a pixel waits for all that was asked.
void Finish(RenderTexture& target) {
    target.Read({0, 0, 1, 1});
}

Ref<Camera> AddCamera(std::string name) {
    const Ref<Camera> camera = SceneObject::Create(std::move(name))->AddComponent<Camera>();
    camera->GetTransform().SetPosition({0, 0, -10});
    return camera;
}

void AddQuads(int count) {
    const Ref<Material> material = New<Material>(Shader::Require("Unlit/Texture"));
    for (int index = 0; index < count; ++index) {
        const Ref<MeshRenderer> quad = SceneObject::Create("Quad")->AddComponent<MeshRenderer>();
        quad->mesh = Mesh::UnitQuad();
        quad->SetSharedMaterial(material);
        // Ten to a row, at seven depths in turn: index 123 stands at x = 3 - 5 = -2, y = 12 - 5 =
        // 7 and z = 4.
        quad->GetTransform().SetPosition(
            {index % 10 - 5.0f, index / 10 - 5.0f, static_cast<float>(index % 7)});
    }
}

Ref<RenderTexture> Picture(RenderFormat format) {
    const Ref<RenderTexture> picture = New<RenderTexture>(kWidth, kHeight, 0, format);
    // Gives the picture a known content before anything reads it.
    picture->Clear({0, 0, kWidth, kHeight}, Color{0.5f, 0.5f, 0.5f, 1});
    return picture;
}

const Suite kPlain("render/plain camera", [] {
    const TestWorld world;
    const TestScreen screen(kWidth, kHeight);
    const Ref<Camera> camera = AddCamera("Camera");
    AddQuads(200);
    RenderTexture& target = RenderTexture::OfScreen();
    // Made once outside the timed closure, so that its runs share one queue.
    DrawQueue queue;
    // What a camera did before it drew through the pipeline.
    const auto before = [&] {
        const RenderView view{&target, camera->ViewportIn(target.Size()), camera->WorldToView(),
                              camera->Projection()};
        Graphics::Clear(view, camera->backgroundColor);
        queue.Collect(camera.Get());
        queue.Draw(view);
        Finish(target);
    };
    const auto now = [&] {
        camera->RenderInto(target);
        Finish(target);
    };
    // The pipeline may add a twentieth to the plain draw, which fills the same target from the
    // same camera.
    Report("a camera without features or effects, to a plain draw", RatioOfPairs(now, before), 1.05);
});

const Suite kBloom("render/bloom", [] {
    const TestWorld world;
    const TestScreen screen(kWidth, kHeight);
    SceneObject::Create("Settings")->AddComponent<PostProcessSettings>();
    // The copy goes from the same source to the same destination as the bloom, so both sides pay
    // for the change of format.
    const Ref<RenderTexture> source = Picture(RenderFormat::PackedFloat),
                             destination = Picture(RenderFormat::RGBA32);
    const auto copy = [&] {
        Graphics::Blit(source, destination);
        Finish(*destination);
    };
    const auto bloom = [&] {
        PostProcessHanding::ProcessCameraImage(source, destination);
        Finish(*destination);
    };
    Report("bloom and tone mapping at 1280 x 720, to a copy", RatioOfPairs(bloom, copy), 4);
});

const Suite kFastBloom("render/fast bloom", [] {
    const TestWorld world;
    const TestScreen screen(kWidth, kHeight);
    const Ref<Camera> camera = AddCamera("FrontCamera");
    const Ref<RenderTexture> image = Picture(RenderFormat::RGBA32), copied = Picture(RenderFormat::RGBA32);
    FastBloom feature;
    feature.settings.shader = Shader::Find("Hidden/FastBloom");
    // Comes after the shader is set and before the feature is asked for its passes.
    feature.Prepare();
    CameraRenderer renderer;
    const CameraData data{.camera = camera.Get(), .target = image->Descriptor()};
    feature.AddRenderPasses(renderer, data);
    // Refers to a pass that the renderer's list holds, so the renderer has to stay alive as long
    // as the timing.
    RenderPass& pass = *renderer.Passes().front();
    DrawQueue nothing;
    RenderContext context(*image, nothing, RenderView::Flat(*image, {1, 1}));
    const Ref<CommandBuffer> commands = New<CommandBuffer>("Frame");
    // Takes the pass through a whole frame by hand: its setup is recorded and executed, then the
    // pass itself runs, then its cleanup is recorded and executed.
    const auto bloom = [&] {
        pass.Configure(*commands, data.target);
        context.ExecuteCommandBuffer(*commands);
        // One buffer serves both the setup and the cleanup. It's emptied after each, so that the
        // setup's commands aren't still in it when the cleanup's are added.
        commands->Clear();
        pass.Execute(context, data);
        pass.FrameCleanup(*commands);
        context.ExecuteCommandBuffer(*commands);
        commands->Clear();
        Finish(*image);
    };
    const auto copy = [&] {
        Graphics::Blit(image, copied);
        Finish(*copied);
    };
    Report("the fast bloom at 1280 x 720, to a copy", RatioOfPairs(bloom, copy), 3);
});

// Adds a new feature to the list and returns a reference to that same object, so that the caller
// can fill in its settings after it has been added.
template <class Feature>
Ref<Feature> Configured(std::vector<Ref<RendererFeature>>& features) {
    const Ref<Feature> feature = New<Feature>();
    features.push_back(feature);
    return feature;
}

const Suite kSteady("render/steady frame", [] {
    const TestWorld world;
    const TestScreen screen(640, 360);
    const Ref<Camera> camera = AddCamera("FrontCamera");
    camera->postProcessing = true;
    AddQuads(20);
    std::vector<Ref<RendererFeature>> features;
    Configured<DepthNormalsFeature>(features);
    Configured<FastBloom>(features)->settings.shader = Shader::Find("Hidden/FastBloom");
    Configured<OutlineWithDepthBound>(features)->settings.shader =
        Shader::Find("Hidden/OutlineWithDepthBound");
    Configured<OutlineWithDepthNormalColor>(features)->settings.shader =
        Shader::Find("Hidden/OutlineWithDepthNormalColor");
    Configured<ImageEffectFeature>(features)->settings.imageEffectMaterial =
        New<Material>(Shader::Require("Hidden/ImageEffect"));
    Configured<TemplateCustomFeature>(features)->settings.shader = Shader::Find("Hidden/TemplateCustom");
    Configured<KawaseBlur>(features)->settings.shader = Shader::Find("Hidden/KawaseBlur");
    const Ref<RendererConfiguration> renderer = New<RendererConfiguration>();
    // Handed over once every feature has its settings.
    renderer->SetFeatures(features);
    QualitySettings::RenderPipeline()->renderer = renderer;
    QualitySettings::RenderPipeline()->hdr = true;

    const Ref<EffectProfile> profile = New<EffectProfile>();
    profile->bloom->intensity = New<ProfileNumber>(true, 1);
    profile->colorAdjustments->saturation = New<ProfileNumber>(true, 20);
    SceneObject::Create("Volume")->AddComponent<Volume>()->profile = profile;
    SceneObject::Create("Settings")->AddComponent<PostProcessSettings>();
    SceneObject& object = camera->GetSceneObject();
    object.AddComponent<PostProcessLayer>();
    object.AddComponent<PostBlurOnly>()->SetEnabled(true);
    object.AddComponent<SceneFadeInOut>();
    const Ref<CameraShader> blur = object.AddComponent<CameraShader>();
    blur->blurMaterial = New<Material>(Shader::Require("ImageEffect/CameraBlur"));
    blur->iteration = 2;
    const Ref<ScreenPostProcess> grade = object.AddComponent<ScreenPostProcess>();
    grade->mat = New<Material>(Shader::Require("ImageEffect/ScreenPostProcess"));
    // Five frames pass uncounted, so that what the effects make on first use isn't taken for a
    // cost of the steady frame.
    world.Step(5);
    Report("allocations in a steady frame with every effect", AllocationsOf([&] { world.Step(); }), 0);
});

// A floor of the model shader under 60 upright quads of it, seen from above at a slant, with the sun's soft
// shadows and without. The frame without draws no map and reads none: the model shader's variant without
// shadows leaves out the map's sixteen taps, which the software driver would otherwise run for every
// fragment whichever way the branch goes.
const Suite kShadows("render/shadows", [] {
    const TestWorld world;
    const TestScreen screen(kWidth, kHeight);
    const Ref<Camera> camera = AddCamera("Camera");
    camera->GetTransform().SetPosition({0, 8, -12});
    // Looking down by 35 degrees from a height of 8, the camera meets the floor about 11.4 ahead,
    // at z -0.6, close to the middle of the quads.
    camera->GetTransform().SetEulerAngles({35, 0, 0});
    const Ref<Material> lit = New<Material>(Shader::Require("Model/Lit"));
    // The quads are turned every way, so some show the camera their backs. With culling on, those
    // wouldn't be drawn.
    lit->SetInt(RenderState::kCull, CullMode::Off);
    const auto add = [&](Vector3 position, Vector3 angles, Vector3 scale) {
        const Ref<MeshRenderer> quad = SceneObject::Create("Quad")->AddComponent<MeshRenderer>();
        quad->mesh = Mesh::UnitQuad();
        quad->SetSharedMaterial(lit);
        quad->GetTransform().SetPosition(position);
        quad->GetTransform().SetEulerAngles(angles);
        quad->GetTransform().SetLocalScale(scale);
    };
    // A quarter turn about x lays this quad flat as the floor.
    add({-10, 0, -10}, {90, 0, 0}, {20, 20, 1});
    for (int index = 0; index < 60; ++index) {
        // Ten columns and six rows, two units apart: index 34 stands at x = 8 - 9 = -1 and z = 6 -
        // 5 = 1, turned by 578 degrees, which is 218. Steps of 17 degrees bring no two of the 60
        // to the same angle.
        add({index % 10 * 2 - 9.0f, 0, index / 10 * 2 - 5.0f}, {0, index * 17.0f, 0}, {0.8f, 1.5f, 1});
    }
    const Ref<SceneObject> sunObject = SceneObject::Create("Sun");
    sunObject->GetTransform().SetEulerAngles({50, -30, 0});
    const Ref<Light> sun = sunObject->AddComponent<Light>();
    RenderSettings::SetSun(sun);
    RenderTexture& target = RenderTexture::OfScreen();
    const auto frame = [&] {
        camera->RenderInto(target);
        Finish(target);
    };
    // The lights' values are made once a frame; enabling the sun again has them made anew.
    const auto casting = [&](LightShadows shadows) {
        return [&, shadows] {
            // Set before the sun is enabled again, so that the values made anew already have it.
            // The setting is captured by value, as the parameter doesn't outlive the call that
            // returns this closure.
            sun->shadows = shadows;
            sun->SetEnabled(false);
            sun->SetEnabled(true);
        };
    };
    // Both sides draw the same frame and differ only in what entering them sets. Soft shadows may
    // add half of the plain frame's time.
    Report("the sun's soft shadows, to a frame without",
           RatioOfPairs({frame, casting(LightShadows::Soft)}, {frame, casting(LightShadows::None)}), 1.5);
});

}  // namespace
}  // namespace vorn
