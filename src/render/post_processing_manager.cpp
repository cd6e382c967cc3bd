/*
 * Publishes the bloom settings component, its two marker components and its three enums by name.
 * The manager's table has two halves: properties, which mostly go through the accessors and so get
 * their clamping, and stored entries, which name the member fields directly. One field can
 * therefore appear under two names with different behaviour. The constants at the end are
 * namespace-scope objects, so they are constructed during static initialization.
 */
#include "render/post_processing_manager.h"

#include "base/types/class.h"

namespace vorn {

// A new setting usually needs both a Property and a Stored entry here. The property names have no
// prefix and the stored names are those of the fields, so renaming either changes a name that is
// looked up as text. Some properties show just one component of a vector: BloomRange is x of
// m_bloomRange, OverallIntensity is x and UpscaleBlurRadius is z of m_bloomParams, whereas the
// stored entries cover the whole vectors.
void PostProcessingManager::Describe(Class<PostProcessingManager, Behaviour>& type) {
    // CurrentPrecisionMode and HighPrecision are two views of the same bool, so setting one
    // changes what the other returns. SoftMaxdownscales, GaussianSteps, GaussianRadius and
    // UpscaleWeights are given a getter and no setter, which leaves them readable but not
    // assignable as properties. The _init flag has no entry at all, and only Init is exposed for
    // it.
    type.Method("Init", &PostProcessingManager::Init)
        .Variable("_instance", &Instance)
        .Property("UpscaleQuality", &PostProcessingManager::UpscaleQuality,
                  &PostProcessingManager::SetUpscaleQuality)
        .Property("MainThresholdSize", &PostProcessingManager::MainThresholdSize,
                  &PostProcessingManager::SetMainThresholdSize)
        .Property("CurrentPrecisionMode", &PostProcessingManager::CurrentPrecisionMode,
                  &PostProcessingManager::SetCurrentPrecisionMode)
        .Property(
            "HighPrecision", [](const PostProcessingManager& manager) { return manager.m_highPrecision; },
            [](PostProcessingManager& manager, bool value) { manager.m_highPrecision = value; })
        .Property("BloomRange", &PostProcessingManager::BloomRange, &PostProcessingManager::SetBloomRange)
        .Property("OverallIntensity", &PostProcessingManager::OverallIntensity,
                  &PostProcessingManager::SetOverallIntensity)
        .Property("OverallThreshold", &PostProcessingManager::OverallThreshold,
                  &PostProcessingManager::SetOverallThreshold)
        .Property("UpscaleBlurRadius", &PostProcessingManager::UpscaleBlurRadius,
                  &PostProcessingManager::SetUpscaleBlurRadius)
        .Property(
            "DebugToScreen", [](const PostProcessingManager& manager) { return manager.m_debugToScreen; },
            [](PostProcessingManager& manager, DebugToScreenEnum value) { manager.m_debugToScreen = value; })
        .Property(
            "ShowDebugMessages",
            [](const PostProcessingManager& manager) { return manager.m_showDebugMessages; },
            [](PostProcessingManager& manager, bool value) { manager.m_showDebugMessages = value; })
        .Property(
            "MaskTexture", [](const PostProcessingManager& manager) { return manager.m_maskTexture; },
            [](PostProcessingManager& manager, const Ref<Texture>& value) { manager.m_maskTexture = value; })
        .Property(
            "TargetTexture", [](const PostProcessingManager& manager) { return manager.m_targetTexture; },
            [](PostProcessingManager& manager, const Ref<RenderTexture>& value) {
                // Plain assignment: null clears the field, and the target held before is not given
                // back to the pool by this setter.
                manager.m_targetTexture = value;
            })
        .Property("DownsampleCount", &PostProcessingManager::DownsampleCount,
                  &PostProcessingManager::SetDownsampleCount)
        .Property("FeaturesSourceId", &PostProcessingManager::FeaturesSourceId,
                  &PostProcessingManager::SetFeaturesSourceId)
        .Property("SoftMaxdownscales",
                  [](const PostProcessingManager& manager) { return manager.m_softMaxdownscales; })
        .Property("GaussianSteps",
                  [](const PostProcessingManager& manager) { return manager.m_gaussianSteps; })
        .Property("GaussianRadius",
                  [](const PostProcessingManager& manager) { return manager.m_gaussianRadius; })
        .Property("UpscaleWeights",
                  [](const PostProcessingManager& manager) { return manager.m_upscaleWeights; })
        .Stored("m_showDebugMessages", &PostProcessingManager::m_showDebugMessages)
        .Stored("m_debugToScreen", &PostProcessingManager::m_debugToScreen)
        .Stored("m_maskTexture", &PostProcessingManager::m_maskTexture)
        .Stored("m_targetTexture", &PostProcessingManager::m_targetTexture)
        .Stored("m_softMaxdownscales", &PostProcessingManager::m_softMaxdownscales)
        .Stored("m_highPrecision", &PostProcessingManager::m_highPrecision)
        .Stored("m_featuresSourceId", &PostProcessingManager::m_featuresSourceId)
        .Stored("m_bloomRange", &PostProcessingManager::m_bloomRange)
        .Stored("m_overallThreshold", &PostProcessingManager::m_overallThreshold)
        .Stored("m_bloomParams", &PostProcessingManager::m_bloomParams)
        .Stored("m_mainThresholdSize", &PostProcessingManager::m_mainThresholdSize)
        .Stored("m_upscaleQuality", &PostProcessingManager::m_upscaleQuality)
        .Stored("m_downsampleCount", &PostProcessingManager::m_downsampleCount)
        .Stored("m_upscaleWeights", &PostProcessingManager::m_upscaleWeights)
        .Stored("m_gaussianRadius", &PostProcessingManager::m_gaussianRadius)
        .Stored("m_gaussianSteps", &PostProcessingManager::m_gaussianSteps);
}

// This name and those below are the keys under which the types are known, so they must stay as
// they are even if a C++ class is renamed.
const Described<PostProcessingManager> kPostProcessingManager("PostProcessingManager");
// Neither this class nor the next declares a Describe, since they have no members to list.
const Described<PostProcessingBase> kPostProcessingBase("PostProcessingBase");
const Described<PostProcessing> kPostProcessing("PostProcessing");
// The enum's name carries the manager's name and a dot although the C++ enum stands at namespace
// scope; the same holds for the two below. The value names are paired with enumerators explicitly,
// so reordering the enumerators does not break the pairing.
const DescribedEnum<DebugToScreenEnum> kDebugToScreenEnum("PostProcessingManager.DebugToScreenEnum",
                                                          {{"None", DebugToScreenEnum::None},
                                                           {"Bloom", DebugToScreenEnum::Bloom},
                                                           {"MainThreshold",
                                                            DebugToScreenEnum::MainThreshold}});
const DescribedEnum<UpscaleQualityEnum> kUpscaleQualityEnum("PostProcessingManager.UpscaleQualityEnum",
                                                            {{"Realistic", UpscaleQualityEnum::Realistic},
                                                             {"Natural", UpscaleQualityEnum::Natural}});
// Low and High correspond to false and true of m_highPrecision; the mode itself is never stored,
// only the bool.
const DescribedEnum<PrecisionModes> kPrecisionModes("PostProcessingManager.PrecisionModes",
                                                    {{"Low", PrecisionModes::Low},
                                                     {"High", PrecisionModes::High}});

}  // namespace vorn
