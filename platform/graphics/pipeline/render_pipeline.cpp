/*
 * Draws one camera's frame, either straight into its target or through a borrowed colour target
 * that passes, post-processing and image effects can work on. Render gathers the camera's effects,
 * settings and passes, fills the draw queue, prepares the shadow map and then picks the path.
 * CameraFrame carries the second path in a fixed order and blits its result into the viewport at
 * the end. Image effects register themselves in a global list when made, and Render picks out the
 * camera's own on each call. OnPreRender, AddRenderPasses and Execute run guarded, so an exception
 * in one does not stop the frame.
 */
#include "graphics/pipeline/render_pipeline.h"

#include "base/immortal.h"
#include "base/log.h"
#include "base/profiler_markers.h"
#include "base/scope_exit.h"
#include "base/types/class.h"
#include "graphics/camera.h"
#include "graphics/light.h"
#include "graphics/pipeline/main_light_shadows.h"
#include "graphics/pipeline/render_context.h"
#include "graphics/pipeline/volume.h"

namespace vorn {
namespace {

const ProfilerMarker kCullingMarker("Culling");
const ProfilerMarker kImageEffectsMarker("Camera.ImageEffects");

// The scene's depth, for the passes after the opaque renderers, and the view-space normals and depth of the
// opaque renderers, for the passes from the opaque renderers on.
const PropertyId kDepth("_DepthTexture"), kDepthNormals("_CameraDepthNormalsTexture");

// Kept as a global, so that both the material and the fact that the warning was given last from
// frame to frame.
struct DepthNormalsMaterial {
    Ref<Material> material;
    bool warned = false;
};

// Made from the shipped shader on first use; without it, the one warning and no picture.
const Ref<Material>& DepthNormals() {
    DepthNormalsMaterial& made = Global<DepthNormalsMaterial>();
    // While there is no material, each call looks for the shader again, so one that turns up later
    // is still used.
    if (made.material) return made.material;
    if (const Ref<Shader> shader = Shader::Find("Hidden/DepthNormals")) {
        made.material = New<Material>(*shader);
    } else if (!std::exchange(made.warned, true)) {
        Log::Warning("the shader \"Hidden/DepthNormals\" is missing, so passes get no depth-normals texture");
    }
    // Null when the shader was not found; DrawDepthNormals then draws and publishes nothing.
    return made.material;
}

// The union of what the passes ask for, and None when there are no passes. Render reads the shadow
// flag from it, and CameraFrame::Run the two depth flags.
PassInput InputsOf(const CameraRenderer& renderer) {
    PassInput inputs = PassInput::None;
    for (const RenderPass* pass : renderer.Passes()) inputs = inputs | pass->Inputs();
    return inputs;
}

// Every image effect there is.
struct ImageEffects {
    // Pointers that own nothing: the constructor of ImageEffect adds one and the destructor takes
    // it out. Disabled effects and those of other cameras are in here too.
    std::vector<ImageEffect*> all;
};

// What one camera's frame collects.
struct CameraLists {
    std::vector<ImageEffect*> effects;
    CameraRenderer renderer;
    // The renderer's passes again, sorted by their event; the renderer itself keeps them in the
    // order they were enqueued.
    std::vector<RenderPass*> passes;
    // One buffer shared by all the passes of the frame, emptied after each use by RunCommands.
    Ref<CommandBuffer> setUp = New<CommandBuffer>("Configure");
};

// Clears the list first, because Render calls this twice on the same one. The result keeps the
// order of the global list, which is the order the effects were made in.
void CollectEffects(const Camera& camera, std::vector<ImageEffect*>& effects) {
    effects.clear();
    for (ImageEffect* effect : Global<ImageEffects>().all) {
        if (effect->IsActiveAndEnabled() && &effect->GetSceneObject() == &camera.GetSceneObject()) {
            effects.push_back(effect);
        }
    }
}

// Clears the renderer before it looks at the settings, so without a configuration the camera has
// no passes rather than those of an earlier frame.
void AddPasses(const PipelineSettings* settings, CameraRenderer& renderer, const CameraData& data) {
    renderer.Clear();
    if (!settings || !settings->renderer) return;
    for (const Ref<RendererFeature>& feature : settings->renderer->Features()) {
        if (!feature || !feature->isActive) continue;
        // Each feature has its own guard: one that throws loses only the rest of its own work, and
        // what it had enqueued by then stays. Prepare comes first because Create makes the passes
        // that AddRenderPasses hands over.
        Guarded([&] {
            feature->Prepare();
            feature->AddRenderPasses(renderer, data);
        });
    }
}

// An overlay clears only depth, whatever its clear says.
bool ClearsColour(const Camera& camera, const CameraData& data) {
    // Where this is false, CameraFrame::Begin copies the target's present picture in, so that the
    // frame draws over it.
    return !data.isOverlay && (camera.clear == CameraClear::Color || camera.clear == CameraClear::Skybox);
}

// Both paths clear through here. A camera that clears nothing leaves even the depth as it was,
// which is why Begin handles that case itself.
void ClearAndDrawSky(const Camera& camera, const CameraData& data, const RenderView& view) {
    if (camera.clear == CameraClear::Nothing) return;
    const bool colour = ClearsColour(camera, data);
    Graphics::Clear(view, colour ? std::optional(camera.backgroundColor) : std::nullopt);
    if (colour && camera.clear == CameraClear::Skybox) camera.DrawSky(view);
}

// One camera's frame through its own colour target.
class CameraFrame {
public:
    // The colour target stands for the viewport alone, so every view in the frame covers all of
    // it; the viewport matters only where pixels come in from the real target or go back to it.
    CameraFrame(Camera& camera, RenderTexture& target, Rect viewport, const DrawQueue& visible,
                const CameraData& data, CameraLists& lists)
        : m_camera(camera),
          m_target(target),
          m_viewport(viewport),
          m_data(data),
          m_effects(lists.effects),
          m_colour(RenderTexture::Borrow(data.target)),
          m_context(*m_colour, visible,
                    {m_colour.Get(), Rect::Between({}, m_colour->Size()), camera.WorldToView(),
                     camera.Projection()}),
          m_renderer(lists.renderer),
          m_passes(lists.passes),
          m_commands(*lists.setUp) {
        m_passes = lists.renderer.Passes();
        // Ties keep their order, so passes at the same event run as the features enqueued them.
        // RunPassesUntil relies on this sorting.
        SortKeepingTies(m_passes, [](const RenderPass* pass) { return pass->renderPassEvent; });
    }

    // The temporaries go back here rather than at the end of Run, so they are returned even when
    // Run is left by an exception.
    ~CameraFrame() {
        RenderTexture::GiveBack(m_depthNormals);
        RenderTexture::GiveBack(m_depth);
        RenderTexture::GiveBack(m_colour);
    }

    void Run(const DrawQueue& visible) {
        const PassInput inputs = InputsOf(m_renderer);
        // Every pass is configured before anything is drawn, so its target and clear are settled
        // by the time it runs.
        ConfigurePasses();
        // The clear comes ahead of the earliest passes, so what they draw into the camera's target
        // is not wiped by it.
        Begin();
        RunPassesUntil(RenderPassEvent::AfterPrepasses);
        // Passes up to AfterPrepasses have run by now, and one of them may have published a
        // depth-normals texture of its own; that one is kept and the pipeline's is not drawn.
        if (Has(inputs, PassInput::DepthNormals) && !m_context.HasPublished(kDepthNormals)) {
            DrawDepthNormals(visible);
        }
        RunPassesUntil(RenderPassEvent::BeforeOpaques);
        visible.DrawOpaque(CameraView());
        // Published between the opaque renderers and the passes that follow them, so that those
        // passes read a depth that the opaque renderers have already written.
        PublishDepth(visible, Has(inputs, PassInput::Depth));
        RunPassesUntil(RenderPassEvent::BeforeTransparents);
        visible.DrawTransparent(CameraView());
        RunPassesUntil(RenderPassEvent::BeforePostProcessing);
        if (m_data.postProcessing) Guarded([&] { Volume::Apply(m_colour); });
        RunImageEffects();
        // The largest value lets every remaining pass through, including one whose event lies
        // beyond the last named point.
        RunPassesUntil(static_cast<RenderPassEvent>(std::numeric_limits<int>::max()));
        CleanUpPasses();
        // Stretches the whole image over the viewport, which is where a render scale is undone: a
        // 1920 by 1080 viewport at scale 0.5 was drawn at 960 by 540 and is enlarged here.
        Graphics::BlitArea(m_colour, {0, 0, 1, 1}, m_target, m_viewport);
    }

private:
    RenderView CameraView() const {
        return {m_colour.Get(), Rect::Between({}, m_colour->Size()), m_camera.WorldToView(),
                m_camera.Projection()};
    }

    // Those of the opaque renderers whose shader has a "DepthOnly" pass, as the depth-normals shader draws
    // them, into a temporary of the camera's size.
    void DrawDepthNormals(const DrawQueue& visible) {
        const Ref<Material>& material = DepthNormals();
        if (!material) return;
        m_depthNormals = RenderTexture::Borrow(
            {.width = m_data.target.width, .height = m_data.target.height, .depthBits = 32});
        // A reader gets the value of a single pixel; a mix of two across an edge would be a normal
        // or a depth that no surface has.
        m_depthNormals->SetFilter(FilterMode::Point);
        m_depthNormals->Clear({0, 0, m_depthNormals->Width(), m_depthNormals->Height()}, kBlack);
        RenderView view = CameraView();
        // Only the target differs from the camera's view. The area may stay, because this
        // temporary has the same size as the colour target.
        view.target = m_depthNormals.Get();
        visible.Draw(view, {.lowestQueue = 0,
                            .highestQueue = ShaderSource::kLastOpaqueQueue,
                            .shaderTag = "DepthOnly",
                            .overrideMaterial = material});
        Shader::Globals().SetTexture(kDepthNormals, m_depthNormals);
    }

    // With one sample the camera's own depth; with more, which cannot be sampled, the opaque renderers'
    // "DepthOnly" passes again into a target of one sample, when a pass asks for the depth.
    void PublishDepth(const DrawQueue& visible, bool asked) {
        if (const Ref<DepthTexture>& depth = m_colour->GetDepthTexture()) {
            // The depth is there already and costs no draw, so it is published whether or not a
            // pass asked for it.
            Shader::Globals().SetTexture(kDepth, depth);
            return;
        }
        if (!asked) return;
        m_depth = RenderTexture::Borrow({.width = m_data.target.width,
                                         .height = m_data.target.height,
                                         .depthBits = RenderTexture::kDepthBits,
                                         .depthTexture = true});
        m_depth->Clear({0, 0, m_depth->Width(), m_depth->Height()}, std::nullopt);
        RenderView view = CameraView();
        view.target = m_depth.Get();
        visible.DrawOpaquePass(view, "DepthOnly", -1);
        Shader::Globals().SetTexture(kDepth, m_depth->GetDepthTexture());
    }

    // Runs each pass's recorded set-up at once, before the next pass records into the same buffer.
    // If Configure throws, what it had recorded until then still runs.
    void ConfigurePasses() {
        for (RenderPass* pass : m_passes) {
            // A pass can outlive the frame, since its feature keeps it, so a target it chose for
            // an earlier frame or another camera must not carry over.
            pass->ResetTarget();
            Guarded([&] { pass->Configure(m_commands, m_data.target); });
            RunCommands();
        }
    }

    // An overlay draws over what is there, as does a camera that does not clear its colour.
    void Begin() {
        const bool colour = ClearsColour(m_camera, m_data);
        if (!colour) {
            const Vector2 size = m_target.Size();
            // Takes the viewport's part of the target in fractions of its size: a viewport from
            // (480, 0) to (960, 540) in a 960 by 540 target gives (0.5, 0) to (1, 1).
            Graphics::BlitArea(&m_target, Rect::Between(m_viewport.Min() / size, m_viewport.Max() / size),
                               *m_colour, Rect::Between({}, m_colour->Size()));
        }
        // What was copied in has no depth, so the depth is cleared whatever the camera says.
        if (m_camera.clear == CameraClear::Nothing) {
            m_colour->Clear({0, 0, m_colour->Width(), m_colour->Height()}, std::nullopt);
        } else {
            ClearAndDrawSky(m_camera, m_data, CameraView());
        }
    }

    // Runs the passes not yet run whose event is at or before the point. m_next carries on from
    // call to call, so each pass runs once, and successive calls must name points that do not go
    // back.
    void RunPassesUntil(RenderPassEvent point) {
        for (; m_next < m_passes.size() && m_passes[m_next]->renderPassEvent <= point; ++m_next) {
            RenderPass& pass = *m_passes[m_next];
            m_context.SetTarget(pass.Target());
            if (const auto& clear = pass.ClearOnStart()) {
                // The clear goes through the command buffer to the pass's own target, ahead of
                // Execute, so the pass starts on a cleared one.
                m_commands.SetRenderTarget(pass.Target());
                m_commands.ClearRenderTarget(clear->depth, clear->color, clear->background);
                RunCommands();
            }
            Guarded([&] { pass.Execute(m_context, m_data); });
            // Back to the camera's target and view, also after a pass that threw, so that what one
            // pass set does not reach the next.
            m_context.SetTarget({});
            m_context.ResetView();
        }
    }

    // Each turns the image into the next, through temporaries like it without depth. One that throws or
    // blits through a shader that does not compile has made no picture, and passes the image on as it was.
    void RunImageEffects() {
        if (m_effects.empty()) return;
        const auto measured = kImageEffectsMarker.Measure();
        // Neither depth nor several samples are needed, as an effect only turns one finished
        // picture into another.
        RenderTextureDescriptor plain = m_data.target;
        plain.depthBits = 0;
        plain.samples = 1;
        Ref<RenderTexture> image = m_colour;
        for (ImageEffect* effect : m_effects) {
            const Ref<RenderTexture> next = RenderTexture::Borrow(plain);
            // A blit that fails raises no exception, so a count that differs after the callback is
            // how it shows.
            const std::int64_t failed = Graphics::FailedBlitCount();
            if (!Guarded([&] { effect->OnRenderImage(image, next); }) ||
                Graphics::FailedBlitCount() != failed) {
                // The image stays the one before. With three effects of which the second throws,
                // the third reads the first one's result.
                RenderTexture::GiveBack(next);
                continue;
            }
            // Only temporaries of this loop go back here; m_colour belongs to the frame, and its
            // destructor returns it.
            if (image != m_colour) RenderTexture::GiveBack(image);
            image = next;
        }
        // No effect made a picture, so the colour target already holds the result and there is
        // nothing to copy back.
        if (image == m_colour) return;
        Graphics::Blit(image, m_colour);
        RenderTexture::GiveBack(image);
    }

    // Every pass gets its clean-up, also one whose Configure or Execute threw.
    void CleanUpPasses() {
        for (RenderPass* pass : m_passes) {
            Guarded([&] { pass->FrameCleanup(m_commands); });
            RunCommands();
        }
    }

    // What the pipeline itself recorded for a pass: its set-up, its clear or its clean-up.
    void RunCommands() {
        // Set up before the buffer is executed, so it is emptied even if that throws; otherwise
        // these commands would run again with the next pass's.
        const ScopeExit empty([&] { m_commands.Clear(); });
        m_context.ExecuteCommandBuffer(m_commands);
    }

    Camera& m_camera;
    RenderTexture& m_target;
    Rect m_viewport;
    // A reference to Render's local data, so a CameraFrame must not outlive that call.
    const CameraData& m_data;
    std::span<ImageEffect* const> m_effects;
    // Declared before m_context because members are initialised in this order, and the context is
    // built from m_colour.
    Ref<RenderTexture> m_colour, m_depthNormals, m_depth;
    RenderContext m_context;
    const CameraRenderer& m_renderer;
    std::vector<RenderPass*>& m_passes;
    CommandBuffer& m_commands;
    // Index into m_passes of the first pass that has not run yet.
    std::size_t m_next = 0;
};

// Decides whether the render scale applies: a camera that renders into a texture keeps the full
// size.
bool DrawsToScreen(const Camera& camera, const RenderTexture& target) {
    return !camera.targetTexture && &target == &RenderTexture::OfScreen();
}

}  // namespace

ImageEffect::ImageEffect() {
    Global<ImageEffects>().all.push_back(this);
}

// Takes the pointer out of the global list, which CollectEffects would otherwise follow into a
// destroyed object.
ImageEffect::~ImageEffect() {
    std::erase(Global<ImageEffects>().all, this);
}

void RenderPipeline::Render(Camera& camera, RenderTexture& target, DrawQueue& visible,
                            const Replacement* replacement) {
    const Nesting<CameraLists> lists;
    CollectEffects(camera, lists->effects);
    for (ImageEffect* effect : lists->effects) Guarded([&] { effect->OnPreRender(); });
    // What a pre-render hook switched off no longer runs.
    CollectEffects(camera, lists->effects);

    const Ref<PipelineSettings> settings = QualitySettings::RenderPipeline();
    const Rect viewport = camera.ViewportIn(target.Size());
    const bool screen = DrawsToScreen(camera, target);
    // Without settings each of these falls back to the plain choice: scale 1, one sample and no
    // HDR.
    const float scale = screen && settings ? settings->RenderScale() : 1;
    const int samples = camera.multisampling && settings ? std::max(settings->MultisampleCount(), 1) : 1;
    const bool hdr = camera.hdr && settings && settings->hdr;
    const CameraData data{
        .camera = &camera,
        .target = {.width = std::max(RoundToInt(viewport.width * scale), 1),
                   .height = std::max(RoundToInt(viewport.height * scale), 1),
                   .depthBits = RenderTexture::kDepthBits,
                   .format = hdr ? RenderTexture::Supported(RenderFormat::PackedFloat) : RenderFormat::RGBA32,
                   .samples = samples,
                   .depthTexture = true},
        .isOverlay = camera.role == CameraRole::Overlay,
        .postProcessing = camera.postProcessing && camera.role != CameraRole::Overlay && Volume::AnyActive()};
    AddPasses(settings.Get(), lists->renderer, data);

    const Ref<Camera> raised(&camera);
    // The sizes and flags in data are fixed by now, so a handler that changes the camera's
    // viewport or HDR flag does not change them for this render. Its clear and its matrices are
    // read later, so changes to those do count.
    Camera::BeforeCulling().InvokeGuarded(raised);
    {
        const auto measured = kCullingMarker.Measure();
        visible.Collect(&camera, replacement);
    }
    // With less than a pixel to draw, the render ends here: the queue has been filled, but neither
    // BeforeRendering nor AfterRendering is raised.
    if (PixelArea::Nearest(viewport).width < 1 || PixelArea::Nearest(viewport).height < 1) return;
    Camera::BeforeRendering().InvokeGuarded(raised);
    // Only a replacement that brings a shader drops the shadow map; one without a shader keeps it
    // like an ordinary render.
    const bool shadows =
        !(replacement && replacement->shader) || Has(InputsOf(lists->renderer), PassInput::Shadows);
    const MainLightShadows shadowMap(shadows ? Light::ShadowCaster() : nullptr, visible);
    // A target without depth is drawn through a frame of its own, which has one.
    const bool direct = lists->renderer.Passes().empty() && lists->effects.empty() && !hdr && scale == 1 &&
                        samples == 1 && !data.postProcessing && target.HasDepth();
    // With no passes and no effects, nothing can ask for the depth or depth-normals textures, so
    // this path publishes neither.
    if (direct) {
        const RenderView view{&target, viewport, camera.WorldToView(), camera.Projection()};
        ClearAndDrawSky(camera, data, view);
        visible.DrawOpaque(view);
        visible.DrawTransparent(view);
    } else {
        // The frame is a temporary that ends with this statement, so its targets are given back
        // before the AfterRendering handlers run.
        CameraFrame(camera, target, viewport, visible, data, *lists).Run(visible);
    }
    Camera::AfterRendering().InvokeGuarded(raised);
}

// The names are written out by hand, so a point added to RenderPassEvent needs an entry here to be
// known by name.
const DescribedEnum<RenderPassEvent> kRenderPassEvent(
    "Engine.Rendering.RenderPassEvent", {{"BeforeRendering", RenderPassEvent::BeforeRendering},
                                         {"BeforePrepasses", RenderPassEvent::BeforePrepasses},
                                         {"AfterPrepasses", RenderPassEvent::AfterPrepasses},
                                         {"BeforeOpaques", RenderPassEvent::BeforeOpaques},
                                         {"AfterOpaques", RenderPassEvent::AfterOpaques},
                                         {"AfterSky", RenderPassEvent::AfterSky},
                                         {"BeforeTransparents", RenderPassEvent::BeforeTransparents},
                                         {"AfterTransparents", RenderPassEvent::AfterTransparents},
                                         {"BeforePostProcessing", RenderPassEvent::BeforePostProcessing},
                                         {"AfterPostProcessing", RenderPassEvent::AfterPostProcessing},
                                         {"AfterRendering", RenderPassEvent::AfterRendering}});
// These are the single flags; the inputs of a pass may combine several, which InputsOf joins and
// Has tests.
const DescribedEnum<PassInput> kPassInput("Engine.PassInput", {{"None", PassInput::None},
                                                               {"Depth", PassInput::Depth},
                                                               {"DepthNormals", PassInput::DepthNormals},
                                                               {"Shadows", PassInput::Shadows}});

}  // namespace vorn
