// The quality levels: each names its pipeline settings, which hold the renderer configuration that cameras
// draw with, HDR, the multisample count and the render scale. The table is the shipped resource
// "Pipeline/QualityLevels"; a level without settings of its own uses the table's default settings, and so
// does a level whose settings do not load, which is logged.
#pragma once

#include "graphics/pipeline/renderer_feature.h"

namespace vorn {

class PipelineSettings final : public Asset {
public:
    static constexpr float kSmallestScale = 0.1f, kLargestScale = 2;

    // 0 and 1 both draw with one sample, and each is kept as it was given; others are rounded down to 2, 4 or
    // 8.
    int MultisampleCount() const { return m_multisampleCount; }
    void SetMultisampleCount(int count);
    float RenderScale() const { return m_renderScale; }
    void SetRenderScale(float scale) { m_renderScale = Clamp(scale, kSmallestScale, kLargestScale); }

    static void Describe(Class<PipelineSettings, Asset>& type);

    bool hdr = false;
    Ref<RendererConfiguration> renderer;

private:
    int m_multisampleCount = 1;
    float m_renderScale = 1;
};

struct QualityLevel {
    static void Describe(Class<QualityLevel>& type);

    std::string name;
    Ref<PipelineSettings> settings;
};

class QualityTable final : public Asset {
public:
    static void Describe(Class<QualityTable, Asset>& type);

    std::vector<QualityLevel> levels;
    int defaultLevel = 0;
    Ref<PipelineSettings> defaultSettings;
};

class QualitySettings {
public:
    QualitySettings() = delete;

    static std::vector<std::string> Names();
    static int GetQualityLevel();
    // Throws for a level that the table lacks. Expensive changes are applied either way.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    // Of the present level: its own, or the default.
    static Ref<PipelineSettings> RenderPipeline();
    // The level's own, which may be none.
    static Ref<PipelineSettings> GetRenderPipelineAt(int level);
    static Ref<PipelineSettings> DefaultRenderPipeline();

    static void Describe(Class<QualitySettings>& type);
};

}  // namespace vorn
