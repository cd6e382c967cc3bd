/*
 * Connects the engine's callbacks on a layer component to PostProcessHanding, which holds the list
 * of layers and does the drawing. Start adds the layer and OnDestroy removes it, while OnEnable
 * and OnDisable only switch which one is active, so a disabled layer stays on the list. Around
 * each camera render, OnPreRender raises the camera's hdr flag and OnRenderImage passes the image
 * on. The Describe functions and the constants at the end publish the layer and its settings types
 * by name.
 */
#include "render/post_process_layer.h"

#include "base/types/class.h"
#include "render/post_process_handing.h"

namespace vorn {

// While no camera has been found the cached reference stays null, so the next call searches again;
// callers must therefore test the result.
Ref<Camera> PostProcessLayer::GetCamera() {
    if (!m_Camera) m_Camera = GetComponent<Camera>();
    return m_Camera;
}

void PostProcessLayer::Start() {
    PostProcessHanding::AddLayer(this);
}

void PostProcessLayer::OnEnable() {
    PostProcessHanding::ActiveLayer(this);
}

void PostProcessLayer::OnDisable() {
    // OnPreRender sets this flag again before a render, so lowering it here lasts until the layer
    // is next in use.
    if (const Ref<Camera> camera = GetCamera()) camera->hdr = false;
    PostProcessHanding::DeActiveLayer(this);
}

void PostProcessLayer::OnDestroy() {
    PostProcessHanding::RemoveLayer(this);
}

void PostProcessLayer::OnPreRender() {
    if (const Ref<Camera> camera = GetCamera()) camera->hdr = true;
}

void PostProcessLayer::OnRenderImage(const Ref<RenderTexture>& source,
                                     const Ref<RenderTexture>& destination) {
    PostProcessHanding::ProcessCameraImage(source, destination);
}

void BloomParam::Describe(Class<BloomParam>& type) {
    type.Function("Default", &Default)
        .Field("_Intensity", &BloomParam::_Intensity, Stored)
        .Field("_Threshold", &BloomParam::_Threshold, Stored)
        .Field("_SoftKnee", &BloomParam::_SoftKnee, Stored)
        .Field("_Radius", &BloomParam::_Radius, Stored);
}

// Everything but _init carries the Stored mark: it is run-time state that Init sets, not a
// setting.
void PostProcessSettings::Describe(Class<PostProcessSettings, Behaviour>& type) {
    type.Method("Init", &PostProcessSettings::Init)
        .Variable("_instance", &Instance)
        .Field("m_RenderResolution", &PostProcessSettings::m_RenderResolution, Stored)
        .Field("m_bloomParam", &PostProcessSettings::m_bloomParam, Stored)
        .Field("m_toneMappingParam", &PostProcessSettings::m_toneMappingParam, Stored)
        .Field("_init", &PostProcessSettings::_init);
}

// Empty because the layer adds no members of its own; its name is still registered by the constant
// below.
void PostProcessLayer::Describe(Class<PostProcessLayer, ImageEffect>&) {}

const Described<BloomParam> kBloomParam("BloomParam");
const Described<PostProcessSettings> kPostProcessSettings("PostProcessSettings");
const Described<PostProcessLayer> kPostProcessLayer("PostProcessLayer");
const DescribedEnum<RenderResolution> kRenderResolution("RenderResolution",
                                                        {{"ELow", RenderResolution::ELow},
                                                         {"EMedium", RenderResolution::EMedium},
                                                         {"EHigh", RenderResolution::EHigh}});

}  // namespace vorn
