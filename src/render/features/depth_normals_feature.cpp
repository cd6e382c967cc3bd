#include "render/features/depth_normals_feature.h"

#include "base/types/class.h"

namespace vorn {

DepthNormalsFeature::DepthNormalsPass::DepthNormalsPass(int point, DrawFilter drawFilter)
    : filter(std::move(drawFilter)) {
    renderPassEvent = point;
}

void DepthNormalsFeature::DepthNormalsPass::Setup(const RenderTextureDescriptor& baseDescriptor,
                                                  const RenderTargetHandle& handle) {
    depthAttachmentHandle = handle;
    descriptor = baseDescriptor;
    descriptor.format = RenderFormat::RGBA32;
    descriptor.sRGB = false;
    descriptor.depthBits = 32;
    descriptor.samples = 1;
}

void DepthNormalsFeature::DepthNormalsPass::Configure(CommandBuffer& commands,
                                                      const RenderTextureDescriptor&) {
    const PropertyId name(depthAttachmentHandle.id);
    commands.GetTemporaryRT(name, descriptor, FilterMode::Point);
    ConfigureTarget(name);
    ConfigureClear(true, true, kBlack);
}

void DepthNormalsFeature::DepthNormalsPass::Execute(RenderContext& context, const CameraData&) {
    RunPooled(context, profilerTag, [&](CommandBuffer& commands) {
        commands.SetRenderTarget(depthAttachmentHandle.Identifier());
        commands.DrawVisibleRenderers(filter);
        commands.SetGlobalTexture(PropertyId(depthAttachmentHandle.id), depthAttachmentHandle.Identifier());
    });
}

void DepthNormalsFeature::DepthNormalsPass::FrameCleanup(CommandBuffer& commands) {
    if (depthAttachmentHandle == RenderTargetHandle::CameraTarget()) return;
    commands.ReleaseTemporaryRT(PropertyId(depthAttachmentHandle.id));
    depthAttachmentHandle = RenderTargetHandle::CameraTarget();
}

void DepthNormalsFeature::Create() {
    const Ref<Shader> shader = Shader::Find("Hidden/DepthNormals");
    m_depthNormalsPass = std::make_unique<DepthNormalsPass>(
        RenderPassEvent::kAfterPrepasses,
        DrawFilter{.lowestQueue = 0,
                   .highestQueue = ShaderSource::kLastOpaqueQueue,
                   .shaderTag = "DepthOnly",
                   .overrideMaterial = shader ? New<Material>(*shader) : nullptr});
    m_depthNormalsTexture.Init("_CameraDepthNormalsTexture");
}

void DepthNormalsFeature::AddRenderPasses(CameraRenderer& renderer, const CameraData& camera) {
    m_depthNormalsPass->Setup(camera.target, m_depthNormalsTexture);
    renderer.EnqueuePass(*m_depthNormalsPass);
}

void DepthNormalsFeature::Describe(Class<DepthNormalsFeature, RendererFeature>&) {}

const Described<DepthNormalsFeature> kDepthNormalsFeature("DepthNormalsFeature");

}  // namespace vorn
