/*
 * Describes the stored fields of renderer features and configurations and ties ".renderer" files
 * to RendererConfiguration. isActive sits on the base class, so every feature has it, and the
 * pipeline skips a feature where it is false.
 */
#include "graphics/pipeline/renderer_feature.h"

#include "base/types/class.h"
#include "content/importer.h"

namespace vorn {

void RendererFeature::Describe(Class<RendererFeature, Object>& type) {
    type.Field("isActive", &RendererFeature::isActive, Stored);
}

void RendererConfiguration::Describe(Class<RendererConfiguration, Asset>& type) {
    type.Property("features", &RendererConfiguration::Features, &RendererConfiguration::SetFeatures, Stored);
}

const Described<RendererFeature> kRendererFeature("Engine.RendererFeature");
const Described<RendererConfiguration> kRendererConfiguration("Engine.RendererConfiguration");
const Importer kRendererConfigurations({".renderer"}, &ImportStored<RendererConfiguration>);

}  // namespace vorn
