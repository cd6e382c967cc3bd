// Bloom settings that a scene may carry, published for whoever wants them, and two components that only mark
// their scene objects.
#pragma once

#include "graphics/render_texture.h"
#include "render/post_processing_utils.h"
#include "scene/behaviour.h"

namespace vorn {

enum class DebugToScreenEnum { None, Bloom, MainThreshold };
enum class UpscaleQualityEnum { Realistic, Natural };
enum class PrecisionModes { Low, High };

// Holds values and draws nothing itself. The setters keep their ranges only for callers that use
// them, because the fields are public and can also be written directly.
class PostProcessingManager final : public Behaviour {
public:
    static constexpr int MaxDownscales = 6, MinDownscales = 1, MaxGaussian = 8;

    // Null until a manager has awoken, and again after the published one is destroyed.
    static Ref<PostProcessingManager> Instance() { return _instance; }
    void Init() { _init = true; }

    UpscaleQualityEnum UpscaleQuality() const { return m_upscaleQuality; }
    void SetUpscaleQuality(UpscaleQualityEnum value) { m_upscaleQuality = value; }
    MainThresholdSizeEnum MainThresholdSize() const { return m_mainThresholdSize; }
    void SetMainThresholdSize(MainThresholdSizeEnum value) { m_mainThresholdSize = value; }
    // Derived from the bool at each call, so there is no second field to keep in step.
    PrecisionModes CurrentPrecisionMode() const {
        return m_highPrecision ? PrecisionModes::High : PrecisionModes::Low;
    }
    void SetCurrentPrecisionMode(PrecisionModes value) { m_highPrecision = value == PrecisionModes::High; }
    float BloomRange() const { return m_bloomRange.x; }
    // Only x is touched; the other three components keep their values. A negative value becomes 0.
    void SetBloomRange(float value) { m_bloomRange.x = std::max(value, 0.0f); }
    float OverallIntensity() const { return m_bloomParams.x; }
    void SetOverallIntensity(float value) { m_bloomParams.x = std::max(value, 0.0f); }
    float OverallThreshold() const { return m_overallThreshold; }
    void SetOverallThreshold(float value) { m_overallThreshold = std::max(value, 0.0f); }
    float UpscaleBlurRadius() const { return m_bloomParams.z; }
    // Unlike its neighbours, this one accepts negative values unchanged.
    void SetUpscaleBlurRadius(float value) { m_bloomParams.z = value; }
    int DownsampleCount() const { return m_downsampleCount; }
    // The upper bound is the field m_softMaxdownscales, not the constant MaxDownscales. With the
    // default of 6, a value of 9 becomes 6 and 0 becomes 1.
    void SetDownsampleCount(int value) { m_downsampleCount = Clamp(value, 1, m_softMaxdownscales); }
    int FeaturesSourceId() const { return m_featuresSourceId; }
    // A zero-based index below the current count, so set the count first: with a count of 4, a
    // value of 5 becomes 3.
    void SetFeaturesSourceId(int value) { m_featuresSourceId = Clamp(value, 0, m_downsampleCount - 1); }

    static void Describe(Class<PostProcessingManager, Behaviour>& type);

    bool m_showDebugMessages = true;
    DebugToScreenEnum m_debugToScreen = DebugToScreenEnum::None;
    Ref<Texture> m_maskTexture;
    Ref<RenderTexture> m_targetTexture;
    int m_softMaxdownscales = 6;
    bool m_highPrecision = false;
    int m_featuresSourceId = 0;
    Vector4 m_bloomRange{500, 1, 0, 0};
    float m_overallThreshold = 0.53f;
    Vector4 m_bloomParams{0.8f, 1, 1, 1};
    MainThresholdSizeEnum m_mainThresholdSize = MainThresholdSizeEnum::Half;
    UpscaleQualityEnum m_upscaleQuality = UpscaleQualityEnum::Natural;
    int m_downsampleCount = 6;
    // Six entries, as many as MaxDownscales, like the two lists below. They add up to 0.9997, so
    // changing one alone shifts the total away from 1.
    std::vector<float> m_upscaleWeights{0.0842f, 0.1282f, 0.1648f, 0.2197f, 0.2197f, 0.1831f};
    std::vector<float> m_gaussianRadius{1, 1, 1, 1, 1, 1};
    std::vector<int> m_gaussianSteps{0, 0, 0, 0, 0, 0};
    bool _init = false;

private:
    // A later manager replaces the earlier one without destroying it.
    void Awake() override { _instance = this; }
    void OnDestroy() override {
        // The test matters when two managers overlap: if B awoke after A, destroying A must leave
        // B published.
        if (_instance == this) _instance = nullptr;
    }

    static inline Ref<PostProcessingManager> _instance;
};

// Their creation hooks do nothing.
class PostProcessingBase : public Behaviour {};
class PostProcessing final : public PostProcessingBase {};

}  // namespace vorn
