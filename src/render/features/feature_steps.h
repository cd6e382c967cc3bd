// What the renderer features of the game share. A feature makes its material when it is created, warns once
// if it has none, and gives each camera render in progress a pass object of its own: a camera may render
// another inside its frame, and what a pass keeps from its adding to its clean-up belongs to one render. A
// pass copies what it uses of the settings when it is added, takes its temporaries by name, and its clean-up
// gives back every one it took.
#pragma once

#include "graphics/camera.h"
#include "graphics/pipeline/render_context.h"
#include "graphics/pipeline/renderer_feature.h"

namespace vorn {

// Whether the camera's name holds the text, letter case and all.
bool NameHolds(const CameraData& camera, std::string_view text);

// The warning of a feature that has no material, given once in the feature's life.
class MaterialCheck {
public:
    explicit MaterialCheck(std::string_view warning) : m_warning(warning) {}

    // False when there is no material, and then the first time with the warning.
    bool Passes(const Ref<Material>& material);

private:
    std::string_view m_warning;
    bool m_warned = false;
};

// A feature's pass objects, one for each camera render in progress. A render's list of passes is its own for
// as long as it renders, so it finds the render's pass; one render ends before the next at its level begins.
template <class Pass>
class PassPerRender {
public:
    Pass& For(const CameraRenderer& renderer) {
        for (const auto& [owner, pass] : m_passes) {
            if (owner == &renderer) return *pass;
        }
        return *m_passes.emplace_back(&renderer, std::make_unique<Pass>()).second;
    }

private:
    std::vector<std::pair<const CameraRenderer*, std::unique_ptr<Pass>>> m_passes;
};

// A pass of the game's features: its tag, which also names its pooled command buffer, its material, and the
// temporaries it has taken, which its clean-up gives back.
class FeaturePass : public RenderPass {
public:
    explicit FeaturePass(std::string tag) : passName(std::move(tag)) {}

    void FrameCleanup(CommandBuffer& commands) final;

    std::string passName;
    Ref<Material> material;

protected:
    // Records the taking of a temporary by its name.
    void Take(CommandBuffer& commands, PropertyId name, const RenderTextureDescriptor& descriptor,
              FilterMode filter = FilterMode::Bilinear);
    // Of 8-bit colour without depth.
    void Take(CommandBuffer& commands, PropertyId name, int width, int height,
              FilterMode filter = FilterMode::Bilinear);

    // Records into the pass's pooled buffer, runs it and gives the buffer back.
    template <class Record>
    void Run(RenderContext& context, Record&& record) const {
        const Ref<CommandBuffer> commands = CommandBuffer::Get(passName);
        record(*commands);
        context.ExecuteCommandBuffer(*commands);
        context.Submit();
        CommandBuffer::Release(commands);
    }

private:
    std::vector<PropertyId> m_taken;
};

// A pass over the camera's image, which it reads as its source.
class ImagePass : public FeaturePass {
public:
    using FeaturePass::FeaturePass;

    void Setup(const TargetName& source) { m_source = source; }
    const TargetName& source() const { return m_source; }

protected:
    // Blits the source through the material's pass into the temporary and copies that back: how a pass
    // changes the image that it reads.
    void BlitThroughAndBack(CommandBuffer& commands, PropertyId temporary, int pass) const;

private:
    TargetName m_source;
};

// A pass from the camera's image into a destination, which the features make the camera's target.
class DestinationPass : public ImagePass {
public:
    using ImagePass::ImagePass;

    void Setup(const TargetName& source, const TemporaryTarget& destination) {
        ImagePass::Setup(source);
        m_destination = destination;
    }
    const TemporaryTarget& destination() const { return m_destination; }

protected:
    // Blits the source through the material's pass into the destination; into the camera's target by way of
    // the temporary.
    void BlitToDestination(CommandBuffer& commands, PropertyId temporary, int pass) const;
    bool ToCameraTarget() const { return m_destination == TemporaryTarget::CameraTarget(); }

private:
    TemporaryTarget m_destination;
};

// A feature of one material over the camera's image. Its pass copies the settings with `Copy`.
template <class Settings, class Pass>
class MaterialFeature : public FeatureWith<Settings> {
public:
    void Create() final { m_material = MakeMaterial(); }

    void AddRenderPasses(CameraRenderer& renderer, const CameraData& camera) final {
        // Other cameras are no concern of the feature's, so they hear nothing of its material.
        if (!Draws(camera) || !m_check.Passes(m_material)) return;
        Pass& pass = m_passes.For(renderer);
        pass.material = m_material;
        pass.Copy(this->settings);
        if constexpr (std::derived_from<Pass, DestinationPass>) {
            pass.Setup(renderer.CameraTarget(), TemporaryTarget::CameraTarget());
        } else {
            pass.Setup(renderer.CameraTarget());
        }
        renderer.EnqueuePass(pass);
    }

protected:
    explicit MaterialFeature(std::string_view missingWarning) : m_check(missingWarning) {}

    // From the settings; none without a shader.
    virtual Ref<Material> MakeMaterial() const = 0;
    virtual bool Draws(const CameraData& /*camera*/) const { return true; }

private:
    Ref<Material> m_material;
    MaterialCheck m_check;
    PassPerRender<Pass> m_passes;
};

}  // namespace vorn
