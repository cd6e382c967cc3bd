// Runs one material's first pass over the whole camera image.
#pragma once

#include "render/features/feature_steps.h"

namespace vorn {

struct ImageEffectSettings {
    static void Describe(Class<ImageEffectSettings>& type);
    bool operator==(const ImageEffectSettings&) const = default;

    Ref<Material> imageEffectMaterial;
};

// The pass of one render, always after the transparent renderers.
class ImageEffectFeaturePass final : public DestinationPass {
public:
    ImageEffectFeaturePass();

    void Copy(const ImageEffectSettings&) {}

    void Execute(RenderContext& context, const CameraData& camera) override;

    TemporaryTarget m_temporaryColour;
};

class ImageEffectFeature final : public MaterialFeature<ImageEffectSettings, ImageEffectFeaturePass> {
public:
    using ImageEffectPass = ImageEffectFeaturePass;

    ImageEffectFeature() : MaterialFeature("Missing ImageEffect Material") {}

    static void Describe(Class<ImageEffectFeature, RendererFeature>& type);

private:
    Ref<Material> MakeMaterial() const override { return settings.imageEffectMaterial; }
};

}  // namespace vorn
