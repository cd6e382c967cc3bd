#include "render/features/feature_steps.h"

#include "base/log.h"

namespace vorn {

bool HasMaterial(const Ref<Material>& material, std::string_view warning) {
    if (!material) Log::Warning("{}", warning);
    return static_cast<bool>(material);
}

bool NameHolds(const CameraData& camera, std::string_view text) {
    return camera.camera->GetSceneObject().Name().find(text) != std::string::npos;
}

void BlitThroughAndBack(CommandBuffer& commands, const RenderTargetIdentifier& source, PropertyId temporary,
                        const Ref<Material>& material, int pass) {
    commands.Blit(source, temporary, material, pass);
    commands.Blit(temporary, source);
}

}  // namespace vorn
