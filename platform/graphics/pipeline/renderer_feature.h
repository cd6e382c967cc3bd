// What a renderer configuration holds: features that add render passes to the cameras it draws. A renderer
// configuration is content, a JSON file of its features, each under the "$type" of its class and with its
// settings; a quality level names one.
#pragma once

#include "content/asset.h"
#include "graphics/pipeline/render_pass.h"

namespace vorn {

// The passes of one camera for one frame, as the features add them.
class CameraRenderer {
public:
    void EnqueuePass(RenderPass& pass) { m_passes.push_back(&pass); }
    // The camera's colour target, as passes name it.
    TargetName CameraTarget() const { return {}; }
    const std::vector<RenderPass*>& Passes() const { return m_passes; }
    void Clear() { m_passes.clear(); }

private:
    std::vector<RenderPass*> m_passes;
};

class RendererFeature : public Object {
public:
    // Makes the passes and what they need from the settings. It runs before the first use, and again after
    // the settings have changed.
    virtual void Create() = 0;
    // Each frame, for each camera that the configuration draws.
    virtual void AddRenderPasses(CameraRenderer& renderer, const CameraData& camera) = 0;

    // Runs Create when it is due.
    void Prepare() {
        if (SettingsChanged()) Create();
    }

    static void Describe(Class<RendererFeature, Object>& type);

    bool isActive = true;

protected:
    RendererFeature() = default;
    // True the first time, and whenever the settings differ from those it was last created with.
    virtual bool SettingsChanged() = 0;
};

// A feature whose settings are one described record.
template <class Settings>
class FeatureWith : public RendererFeature {
public:
    Settings settings;

protected:
    bool SettingsChanged() final {
        if (m_createdWith && *m_createdWith == settings) return false;
        m_createdWith = settings;
        return true;
    }

private:
    std::optional<Settings> m_createdWith;
};

// A feature without settings.
class PlainFeature : public RendererFeature {
protected:
    bool SettingsChanged() final { return !std::exchange(m_created, true); }

private:
    bool m_created = false;
};

class RendererConfiguration final : public Asset {
public:
    const std::vector<Ref<RendererFeature>>& Features() const { return m_features; }
    void SetFeatures(std::vector<Ref<RendererFeature>> features) { m_features = std::move(features); }

    static void Describe(Class<RendererConfiguration, Asset>& type);

private:
    std::vector<Ref<RendererFeature>> m_features;
};

}  // namespace vorn
