/*
 * For each camera render, AddRenderPasses readies that render's own pass and queues it. Configure
 * then borrows the texture and makes it the cleared target, and Execute draws into it and
 * publishes it under its global name. The inherited clean-up gives the texture back.
 */
#include "render/features/depth_normals_feature.h"

#include "base/types/class.h"

namespace vorn {

DepthNormalsFeaturePass::DepthNormalsFeaturePass()
    : FeaturePass("--DepthNormals Prepass"),
      filter{.lowestQueue = 0, .highestQueue = ShaderSource::kLastOpaqueQueue, .shaderTag = "DepthOnly"} {
    renderPassEvent = RenderPassEvent::AfterPrepasses;
}

void DepthNormalsFeaturePass::Setup(const RenderTextureDescriptor& baseDescriptor,
                                    const TemporaryTarget& handle) {
    depthAttachmentHandle = handle;
    descriptor = baseDescriptor;
    // The texture holds encoded normals and depth, not colours, so an sRGB conversion would change
    // the stored values. Size and the remaining properties stay those of the camera's target.
    descriptor.format = RenderFormat::RGBA32;
    descriptor.sRGB = false;
    descriptor.depthBits = 32;
    descriptor.samples = 1;
}

void DepthNormalsFeaturePass::Configure(CommandBuffer& commands, const RenderTextureDescriptor&) {
    const PropertyId name(depthAttachmentHandle.id);
    // Point filtering, because a blend of neighbouring encoded values need not decode to a value
    // between them.
    Take(commands, name, descriptor, FilterMode::Point);
    ConfigureTarget(name);
    ConfigureClear(true, true, kBlack);
}

void DepthNormalsFeaturePass::Execute(RenderContext& context, const CameraData&) {
    Run(context, [&](CommandBuffer& commands) {
        commands.SetRenderTarget(depthAttachmentHandle.Target());
        commands.DrawVisibleRenderers(filter);
        commands.SetGlobalTexture(PropertyId(depthAttachmentHandle.id), depthAttachmentHandle.Target());
    });
}

void DepthNormalsFeature::Create() {
    const Ref<Shader> shader = Shader::Find("Hidden/DepthNormals");
    m_material = shader ? New<Material>(*shader) : nullptr;
    m_depthNormalsTexture.Init("_CameraDepthNormalsTexture");
}

void DepthNormalsFeature::AddRenderPasses(CameraRenderer& renderer, const CameraData& camera) {
    DepthNormalsPass& pass = m_passes.For(renderer);
    // The pass object is reused by later renders, so its material, handle and description are set
    // anew at each adding.
    pass.filter.overrideMaterial = m_material;
    pass.Setup(camera.target, m_depthNormalsTexture);
    renderer.EnqueuePass(pass);
}

void DepthNormalsFeature::Describe(Class<DepthNormalsFeature, RendererFeature>&) {}

const Described<DepthNormalsFeature> kDepthNormalsFeature("DepthNormalsFeature");

}  // namespace vorn
