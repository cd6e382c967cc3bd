#include "graphics/pipeline/render_pipeline.h"

#include "base/immortal.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "graphics/camera.h"
#include "graphics/pipeline/render_context.h"
#include "graphics/pipeline/volume.h"

namespace vorn {
namespace {

// The scene's depth, for the passes after the opaque renderers of a camera with one sample.
const PropertyId kDepth("_CameraDepthTexture");

// Kept from camera to camera for their memory.
struct PipelineState {
    std::vector<ImageEffect*> effects;
    std::vector<ImageEffect*> cameraEffects;
    CameraRenderer renderer;
    std::vector<RenderPass*> passes;
    Ref<CommandBuffer> setUp = New<CommandBuffer>("Configure");
};

Ref<PipelineSettings> PresentSettings() {
    return QualitySettings::RenderPipeline();
}

void CollectEffects(const Camera& camera, std::vector<ImageEffect*>& effects) {
    effects.clear();
    for (ImageEffect* effect : Global<PipelineState>().effects) {
        if (effect->IsActiveAndEnabled() && &effect->GetSceneObject() == &camera.GetSceneObject()) {
            effects.push_back(effect);
        }
    }
}

void AddPasses(const PipelineSettings* settings, CameraRenderer& renderer, const CameraData& data) {
    renderer.Clear();
    if (!settings || !settings->renderer) return;
    for (const Ref<RendererFeature>& feature : settings->renderer->Features()) {
        if (!feature || !feature->isActive) continue;
        Guarded([&] {
            feature->Prepare();
            feature->AddRenderPasses(renderer, data);
        });
    }
}

// One camera's frame through its own colour target.
class CameraFrame {
public:
    CameraFrame(Camera& camera, RenderTexture& target, Rect viewport, const DrawQueue& visible,
                const CameraData& data, std::span<ImageEffect* const> effects)
        : m_camera(camera),
          m_target(target),
          m_viewport(viewport),
          m_data(data),
          m_effects(effects),
          m_colour(RenderTexture::GetTemporary(data.target)),
          m_context(*m_colour, visible,
                    {m_colour.Get(), Rect::Between({}, m_colour->Size()), camera.WorldToView(),
                     camera.Projection()}),
          m_passes(Global<PipelineState>().passes) {
        m_passes = Global<PipelineState>().renderer.Passes();
        SortKeepingTies(m_passes, [](const RenderPass* pass) { return pass->renderPassEvent; });
    }

    ~CameraFrame() { RenderTexture::ReleaseTemporary(m_colour); }

    void Run(const DrawQueue& visible) {
        ConfigurePasses();
        Begin();
        RunPassesUntil(RenderPassEvent::kBeforeOpaques);
        visible.DrawOpaque(CameraView());
        if (const Ref<DepthTexture>& depth = m_colour->GetDepthTexture())
            Shader::Globals().SetTexture(kDepth, depth);
        RunPassesUntil(RenderPassEvent::kBeforeTransparents);
        visible.DrawTransparent(CameraView());
        RunPassesUntil(RenderPassEvent::kBeforePostProcessing);
        if (m_data.postProcessing) Guarded([&] { Volume::Apply(m_context, m_colour); });
        RunImageEffects();
        RunPassesUntil(std::numeric_limits<int>::max());
        CleanUpPasses();
        Graphics::BlitArea(m_colour, {0, 0, 1, 1}, m_target, m_viewport);
    }

private:
    View CameraView() const {
        return {m_colour.Get(), Rect::Between({}, m_colour->Size()), m_camera.WorldToView(),
                m_camera.Projection()};
    }

    void ConfigurePasses() {
        CommandBuffer& commands = *Global<PipelineState>().setUp;
        for (RenderPass* pass : m_passes) {
            pass->ResetTarget();
            Guarded([&] { pass->Configure(commands, m_data.target); });
            m_context.ExecuteCommandBuffer(commands);
            commands.Clear();
        }
    }

    // An overlay draws over what is there, as does a camera that does not clear its colour.
    void Begin() {
        if (m_data.isOverlay || m_camera.clear != CameraClear::Color) {
            const Vector2 size = m_target.Size();
            Graphics::BlitArea(&m_target, Rect::Between(m_viewport.Min() / size, m_viewport.Max() / size),
                               *m_colour, Rect::Between({}, m_colour->Size()));
        }
        const bool colour = m_camera.clear == CameraClear::Color && !m_data.isOverlay;
        if (m_camera.clear == CameraClear::Nothing && !m_data.isOverlay) return;
        m_colour->Clear({0, 0, m_colour->Width(), m_colour->Height()},
                        colour ? std::optional(m_camera.backgroundColor) : std::nullopt);
    }

    void RunPassesUntil(int point) {
        for (; m_next < m_passes.size() && m_passes[m_next]->renderPassEvent <= point; ++m_next) {
            RenderPass& pass = *m_passes[m_next];
            m_context.SetTarget(pass.Target());
            if (const auto& clear = pass.ClearOnStart()) {
                CommandBuffer& commands = *Global<PipelineState>().setUp;
                commands.SetRenderTarget(pass.Target());
                commands.ClearRenderTarget(clear->depth, clear->color, clear->background);
                m_context.ExecuteCommandBuffer(commands);
                commands.Clear();
            }
            Guarded([&] { pass.Execute(m_context, m_data); });
            m_context.SetTarget({});
        }
    }

    // Each turns the image into the next, through temporaries like it without depth.
    void RunImageEffects() {
        if (m_effects.empty()) return;
        RenderTextureDescriptor plain = m_data.target;
        plain.depthBits = 0;
        plain.samples = 1;
        Ref<RenderTexture> image = m_colour;
        for (ImageEffect* effect : m_effects) {
            const Ref<RenderTexture> next = RenderTexture::GetTemporary(plain);
            Guarded([&] { effect->OnRenderImage(image, next); });
            if (image != m_colour) RenderTexture::ReleaseTemporary(image);
            image = next;
        }
        Graphics::Blit(image, m_colour);
        RenderTexture::ReleaseTemporary(image);
    }

    void CleanUpPasses() {
        CommandBuffer& commands = *Global<PipelineState>().setUp;
        for (RenderPass* pass : m_passes) {
            Guarded([&] { pass->FrameCleanup(commands); });
            m_context.ExecuteCommandBuffer(commands);
            commands.Clear();
        }
    }

    Camera& m_camera;
    RenderTexture& m_target;
    Rect m_viewport;
    const CameraData& m_data;
    std::span<ImageEffect* const> m_effects;
    Ref<RenderTexture> m_colour;
    RenderContext m_context;
    std::vector<RenderPass*>& m_passes;
    std::size_t m_next = 0;
};

bool DrawsToScreen(const Camera& camera, const RenderTexture& target) {
    return !camera.targetTexture && &target == &RenderTexture::OfScreen();
}

}  // namespace

ImageEffect::ImageEffect() {
    Global<PipelineState>().effects.push_back(this);
}

ImageEffect::~ImageEffect() {
    std::erase(Global<PipelineState>().effects, this);
}

void RenderPipeline::Render(Camera& camera, RenderTexture& target, DrawQueue& visible) {
    PipelineState& state = Global<PipelineState>();
    CollectEffects(camera, state.cameraEffects);
    for (ImageEffect* effect : state.cameraEffects) Guarded([&] { effect->OnPreRender(); });
    // What a pre-render hook switched off no longer runs.
    CollectEffects(camera, state.cameraEffects);

    const Ref<PipelineSettings> settings = PresentSettings();
    const Rect viewport = camera.ViewportIn(target.Size());
    const bool screen = DrawsToScreen(camera, target);
    const float scale = screen && settings ? settings->RenderScale() : 1;
    const int samples = camera.allowMSAA && settings ? settings->MsaaSampleCount() : 1;
    const bool hdr = camera.allowHDR && settings && settings->supportsHDR;
    const CameraData data{
        .camera = &camera,
        .target = {.width = std::max(RoundToInt(viewport.width * scale), 1),
                   .height = std::max(RoundToInt(viewport.height * scale), 1),
                   .depthBits = RenderTexture::kDepthBits,
                   .format = hdr ? RenderTexture::Supported(RenderFormat::PackedFloat) : RenderFormat::RGBA32,
                   .samples = samples,
                   .depthTexture = true},
        .isOverlay = camera.renderType == CameraRenderType::Overlay,
        .postProcessing =
            camera.postProcessing && camera.renderType != CameraRenderType::Overlay && Volume::AnyActive()};
    AddPasses(settings.Get(), state.renderer, data);

    visible.Collect(&camera);
    if (PixelArea::Nearest(viewport).width < 1 || PixelArea::Nearest(viewport).height < 1) return;
    const bool direct = state.renderer.Passes().empty() && state.cameraEffects.empty() && !hdr &&
                        scale == 1 && samples == 1 && !data.postProcessing;
    if (direct) {
        const View view{&target, viewport, camera.WorldToView(), camera.Projection()};
        if (camera.clear != CameraClear::Nothing) {
            const bool colour = camera.clear == CameraClear::Color && !data.isOverlay;
            Graphics::Clear(view, colour ? std::optional(camera.backgroundColor) : std::nullopt);
        }
        visible.Draw(view);
        return;
    }
    CameraFrame(camera, target, viewport, visible, data, state.cameraEffects).Run(visible);
}

float RenderPipeline::RenderScale() {
    const Ref<PipelineSettings> settings = PresentSettings();
    return settings ? settings->RenderScale() : 1;
}

int RenderPipeline::MsaaSampleCount() {
    const Ref<PipelineSettings> settings = PresentSettings();
    return settings ? settings->MsaaSampleCount() : 1;
}

}  // namespace vorn
