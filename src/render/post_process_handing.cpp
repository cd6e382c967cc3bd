/*
 * Chooses which one post-processing layer is active and runs bloom and tone mapping on the camera
 * image. Layers are kept in the order they were added, with m_LastLayer as the current one;
 * ActiveLayer, DeActiveLayer and SetUse move or switch it, and a flag keeps their own disabling
 * from coming back as a hand-over. ProcessCameraImage prefilters the image, shrinks it level by
 * level, adds the levels up again and combines the result with the original in the tone mapping
 * pass. Where something it needs is absent, it copies the image unchanged.
 */
#include "render/post_process_handing.h"

#include "base/log.h"
#include "base/scope_exit.h"
#include "base/types/class.h"
#include "content/resources.h"
#include "host/screen.h"
#include "render/post_processing_utils.h"

namespace vorn {
namespace {

const PropertyId kIntensity("_Intensity"), kThreshold("_Threshold"), kCurve("_Curve");
const PropertyId kSampleScale("_SampleScale"), kBaseTex("_BaseTex"), kToneMappingParam("_ToneMappingParam");
const PropertyId kBloom("BLOOM"), kShrink("SHRINK");

// Set while the pipeline disables a layer itself, so that the layer's OnDisable hands nothing over.
bool s_disablingItself = false;

void DisableItself(const Ref<PostProcessLayer>& layer) {
    if (!layer) return;
    s_disablingItself = true;
    // The flag is cleared even if SetEnabled throws; left set, it would make DeActiveLayer ignore
    // every later call.
    const ScopeExit done([] { s_disablingItself = false; });
    layer->SetEnabled(false);
}

Ref<RenderTexture> TakeDiscarded(int width, int height, RenderFormat format) {
    // Halving can reach 0, so each side is kept at 1 or more. The old contents are dropped because
    // the caller draws over the target, which the caller also has to give back.
    const Ref<RenderTexture> target =
        RenderTexture::Borrow(std::max(width, 1), std::max(height, 1), 0, format);
    target->DiscardContents();
    return target;
}

// Blits through a pass that reads `image` only at each pixel's own place. When the image is the destination's
// size, each pixel's middle is a texel's, where the nearest texel is what filtering would give, and the
// driver finds it for less.
void BlitSamplingAtCentres(const Ref<RenderTexture>& image, const Ref<RenderTexture>& source,
                           const Ref<RenderTexture>& destination, const Ref<Material>& material, int pass) {
    // An empty destination stands for the screen, so the screen's size is the one to compare.
    const Vector2 size = destination ? destination->Size() : RenderTexture::OfScreen().Size();
    if (!image || image->Size() != size) return Graphics::Blit(source, destination, material, pass);
    // The image can belong to someone else, as the camera's source does, so its own filter is put
    // back even when the blit throws.
    const FilterMode filter = image->Filter();
    image->SetFilter(FilterMode::Point);
    const ScopeExit restore([&] { image->SetFilter(filter); });
    Graphics::Blit(source, destination, material, pass);
}

void WarnOnce(bool& warned, std::string_view message) {
    if (!std::exchange(warned, true)) Log::Warning("{}", message);
}

}  // namespace

void PostProcessHanding::AddLayer(const Ref<PostProcessLayer>& layer) {
    // Each layer is listed once, and its place matters: DeActiveLayer searches from the newest
    // back.
    if (layer && !hasLayer(layer)) m_Layers.push_back(layer);
}

void PostProcessHanding::RemoveLayer(const Ref<PostProcessLayer>& layer) {
    std::erase(m_Layers, layer);
}

bool PostProcessHanding::hasLayer(const Ref<PostProcessLayer>& layer) {
    return std::ranges::find(m_Layers, layer) != m_Layers.end();
}

void PostProcessHanding::ActiveLayer(const Ref<PostProcessLayer>& layer) {
    if (!layer || layer == m_LastLayer) return;
    DisableItself(m_LastLayer);
    m_LastLayer = layer;
    // While post-processing is off the layer is still remembered as the current one, so that
    // SetUse(true) knows which to enable.
    if (!_Use) DisableItself(layer);
}

void PostProcessHanding::DeActiveLayer(const Ref<PostProcessLayer>& layer) {
    // Disabling a layer below leads back here through its OnDisable, and without this return the
    // hand-over would start again inside itself.
    if (s_disablingItself) return;
    if (layer && layer == m_LastLayer && m_Layers.size() >= 2) DisableItself(layer);
    // The newest other layer takes over. With A, B and C added in that order and C going away, B
    // becomes current. When there is no other, the loop ends without a change and m_LastLayer
    // still names the layer that left.
    for (auto candidate = m_Layers.rbegin(); candidate != m_Layers.rend(); ++candidate) {
        const Ref<PostProcessLayer> next = *candidate;
        if (!next || next == layer) continue;
        if (next != m_LastLayer) {
            DisableItself(m_LastLayer);
            m_LastLayer = next;
        }
        if (_Use) next->SetEnabled(true);
        return;
    }
}

void PostProcessHanding::SetUse(bool use) {
    _Use = use;
    if (!m_LastLayer) return;
    if (use) {
        m_LastLayer->SetEnabled(true);
    } else {
        DisableItself(m_LastLayer);
    }
}

void PostProcessHanding::ProcessCameraImage(const Ref<RenderTexture>& source,
                                            const Ref<RenderTexture>& destination) {
    static bool warnedOfSettings = false, warnedOfMaterial = false;
    if (!_Use) {
        DisableItself(m_LastLayer);
        return Graphics::Blit(source, destination);
    }
    if (!CheckR11G11B10Support()) return Graphics::Blit(source, destination);
    const Ref<PostProcessSettings> settings = PostProcessSettings::Instance();
    if (!settings) {
        WarnOnce(warnedOfSettings,
                 "There is no PostProcessSettings in the scene; the image passes unchanged");
        return Graphics::Blit(source, destination);
    }
    const Ref<Material> material = mtlPostProcess();
    if (!material) {
        WarnOnce(warnedOfMaterial,
                 "The material \"Materials/Vorn3PostEffect\" is missing; the image passes unchanged");
        return Graphics::Blit(source, destination);
    }
    if (!_EnableBloom) {
        // The material is kept between frames and so are its keywords, so bloom must be turned off
        // explicitly after a frame that had it.
        material->DisableKeyword(kBloom);
        material->SetVector(kToneMappingParam, settings->m_toneMappingParam);
        return BlitSamplingAtCentres(source, source, destination, material, m_toneMappingPass);
    }

    const BloomParam& bloom = settings->m_bloomParam;
    // The pyramid passes run at intensity 1; the configured intensity is set only for the final
    // pass.
    material->SetFloat(kIntensity, 1);
    getRenderTargetResolution(settings->m_RenderResolution);
    // A taller target or a larger radius gives more levels. At a height of 720 with a radius of 4,
    // log2 is about 9.49, so logh is about 5.49: five levels, if the maximum allows, and a sample
    // scale of about 0.99.
    const float logh = std::log2(static_cast<float>(std::max(resolutionY, 1))) + bloom._Radius - 8;
    const int levels = Clamp(ToInt(logh), 1, _MaxPyramidBlurLevel);
    const float threshold = GammaToLinear(bloom._Threshold);
    material->SetFloat(kThreshold, threshold);
    // The small addition keeps knee above zero when the soft knee is 0, since 0.25 is divided by
    // it next. A linear threshold of 0.5 with a soft knee of 0.5 gives a curve of about (0.25,
    // 0.5, 1, 0).
    const float knee = threshold * bloom._SoftKnee + 0.00001f;
    material->SetVector(kCurve, {threshold - knee, 2 * knee, 0.25f / knee, 0});
    // The fraction lost in counting whole levels goes into the sample scale, so the blur can widen
    // between one level count and the next.
    material->SetFloat(kSampleScale, 0.5f + logh - std::trunc(logh));

    const RenderFormat format = RTFormat();
    const Ref<RenderTexture> prefiltered = TakeDiscarded(resolutionX, resolutionY, format);
    // This runs on a return and on a throw alike. Emptying the slots keeps a later frame from
    // giving back the same targets again.
    const ScopeExit giveBack([&] {
        RenderTexture::GiveBack(prefiltered);
        for (auto* list : {&m_downSampleTargets, &m_upSampleTargets}) {
            for (const Ref<RenderTexture>& target : *list) RenderTexture::GiveBack(target);
            Fill(*list, Ref<RenderTexture>());
        }
    });
    // Smaller than the image, the prefilter reads a box of it, so that no texel goes unread.
    material->SetKeyword(kShrink,
                         prefiltered->Width() < source->Width() || prefiltered->Height() < source->Height());
    BlitSamplingAtCentres(source, source, prefiltered, material, m_prefilterPass);
    Ref<RenderTexture> last = prefiltered;
    // Each level halves the one before: from 1280 by 720 come 640 by 360, 320 by 180 and so on.
    // They are kept because the way up needs them again.
    for (int level = 0; level < levels; ++level) {
        const Ref<RenderTexture> down = TakeDiscarded(last->Width() / 2, last->Height() / 2, format);
        Graphics::Blit(last, down, material, m_downSamplePass);
        m_downSampleTargets[level] = down;
        last = down;
    }
    // The smallest level is already in last, so the way up starts one above it. Five levels give
    // the steps 3, 2, 1, 0; a single level gives none, and last goes on as it is.
    for (int level = levels - 2; level >= 0; --level) {
        const Ref<RenderTexture>& base = m_downSampleTargets[level];
        const Ref<RenderTexture> up = TakeDiscarded(base->Width(), base->Height(), format);
        material->SetTexture(kBaseTex, base);
        // Only base has the size of up and may be read at the nearest texel; last is smaller and
        // keeps its own filter.
        BlitSamplingAtCentres(base, last, up, material, m_upSamplePass);
        m_upSampleTargets[level] = up;
        last = up;
    }
    material->EnableKeyword(kBloom);
    material->SetTexture(kBaseTex, source);
    material->SetFloat(kIntensity, bloom._Intensity);
    material->SetVector(kToneMappingParam, settings->m_toneMappingParam);
    BlitSamplingAtCentres(source, last, destination, material, m_toneMappingPass);
    // The material outlives this call, so it must not hold on to the camera's image.
    material->SetTexture(kBaseTex, nullptr);
}

void PostProcessHanding::getRenderTargetResolution(RenderResolution resolution) {
    const int width = Screen::Width(), height = Screen::Height();
    // Only a screen taller than the limit is scaled, with its proportions kept: 1920 by 1080 at
    // medium becomes 1280 by 720. A smaller screen keeps its own size.
    const auto capAt = [&](int most) {
        resolutionY = height > most ? most : height;
        resolutionX = height > most ? ToInt(static_cast<float>(width) / height * most) : width;
    };
    switch (resolution) {
        case RenderResolution::ELow: return capAt(640);
        case RenderResolution::EMedium: return capAt(720);
        case RenderResolution::EHigh:
            resolutionX = width;
            resolutionY = height;
            return;
    }
}

// The argument is used as a height, and the result is the width that goes with it in the screen's
// proportions: 720 on a screen of 1920 by 1080 gives 1280.
int PostProcessHanding::getScreenWidth(int width) {
    return ToInt(static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()) *
                 static_cast<float>(width));
}

bool PostProcessHanding::EnableHDR() {
    // The setting alone is not enough: this reads false on a device without the packed float
    // format, whatever was set.
    return CheckR11G11B10Support() && _EnableHDR;
}

bool PostProcessHanding::CheckR11G11B10Support() {
    return RenderTexture::SupportsFormat(RenderFormat::PackedFloat);
}

RenderFormat PostProcessHanding::RTFormat() {
    return CheckR11G11B10Support() ? RenderFormat::PackedFloat : RenderFormat::RGBA32;
}

Ref<Material> PostProcessHanding::mtlPostProcess() {
    if (!m_mtlPostProcess) {
        if (const Ref<Material> shipped = Resources::Load<Material>("Materials/Vorn3PostEffect")) {
            // Keywords and values are set on a copy, so the loaded material keeps its own. A
            // failed load is not remembered, and the next call tries again.
            m_mtlPostProcess = shipped->Copy();
        }
    }
    return m_mtlPostProcess;
}

void PostProcessHanding::Describe(Class<PostProcessHanding>& type) {
    type.Function("DeActiveLayer", &DeActiveLayer, Names("layer"))
        .Function("getScreenWidth", &getScreenWidth, Names("width"))
        .Variable("EnableHDR", &EnableHDR, &SetEnableHDR)
        .Variable("EnableBloom", &EnableBloom, &SetEnableBloom)
        .Variable("Use", &Use, &SetUse);
}

const Described<PostProcessHanding> kPostProcessHanding("PostProcessHanding");

}  // namespace vorn
