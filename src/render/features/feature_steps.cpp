/*
 * Holds the shared steps that passes call while they record: temporaries are noted as they are
 * taken and returned at clean-up, and blits go by way of a temporary where source and target are
 * one image.
 */
#include "render/features/feature_steps.h"

#include "base/log.h"

namespace vorn {

// A match anywhere in the name counts: "FrontCamera" also finds "FrontCamera2", and an empty text
// matches every camera.
bool NameHolds(const CameraData& camera, std::string_view text) {
    return camera.camera->GetSceneObject().Name().find(text) != std::string::npos;
}

bool MaterialCheck::Passes(const Ref<Material>& material) {
    if (!material && !std::exchange(m_warned, true)) Log::Warning("{}", m_warning);
    return static_cast<bool>(material);
}

void FeaturePass::FrameCleanup(CommandBuffer& commands) {
    for (const PropertyId name : m_taken) commands.GiveBackTemporary(name);
    // Pass objects are reused, so names left here would be given back again after the next frame.
    m_taken.clear();
}

void FeaturePass::Take(CommandBuffer& commands, PropertyId name, const RenderTextureDescriptor& descriptor,
                       FilterMode filter) {
    commands.BorrowTemporary(name, descriptor, filter);
    // A name taken twice is listed once, and so given back once.
    if (std::ranges::find(m_taken, name) == m_taken.end()) m_taken.push_back(name);
}

void FeaturePass::Take(CommandBuffer& commands, PropertyId name, int width, int height, FilterMode filter) {
    Take(commands, name, {.width = width, .height = height}, filter);
}

void ImagePass::BlitThroughAndBack(CommandBuffer& commands, PropertyId temporary, int pass) const {
    commands.Blit(m_source, temporary, material, pass);
    commands.Blit(temporary, m_source);
}

void DestinationPass::BlitToDestination(CommandBuffer& commands, PropertyId temporary, int pass) const {
    if (ToCameraTarget()) return BlitThroughAndBack(commands, temporary, pass);
    commands.Blit(source(), m_destination.Target(), material, pass);
}

}  // namespace vorn
