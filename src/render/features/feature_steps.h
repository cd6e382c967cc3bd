// What the renderer features of the game share: the test for their material, and the round trip of the
// camera's image through a temporary.
#pragma once

#include "graphics/camera.h"
#include "graphics/pipeline/render_context.h"
#include "graphics/pipeline/renderer_feature.h"

namespace vorn {

// False, with the warning, when there is no material.
bool HasMaterial(const Ref<Material>& material, std::string_view warning);
// Whether the camera's name holds the text, letter case and all.
bool NameHolds(const CameraData& camera, std::string_view text);

// Blits the source through the material into the temporary and copies that back: how a pass whose
// destination is the camera's target changes it. Records into the buffer.
void BlitThroughAndBack(CommandBuffer& commands, const RenderTargetIdentifier& source, PropertyId temporary,
                        const Ref<Material>& material, int pass);

// Runs a recording from the pass's own pooled buffer of that name, and gives the buffer back.
template <class Record>
void RunPooled(RenderContext& context, std::string_view name, Record&& record) {
    const Ref<CommandBuffer> commands = CommandBuffer::Get(name);
    record(*commands);
    context.ExecuteCommandBuffer(*commands);
    context.Submit();
    CommandBuffer::Release(commands);
}

}  // namespace vorn
