// A debug panel that draws the main camera with a replacement shader, chosen by the tag "RenderType": once
// each GUI pass while it is on, or standing.
#pragma once

#include "graphics/pipeline/command_buffer.h"
#include "graphics/renderer.h"
#include "imgui/gui.h"

namespace vorn {

class BattleShaderManager final : public GuiBehaviour {
public:
    static void Describe(Class<BattleShaderManager, GuiBehaviour>& type);

    bool is_use = false;
    Ref<Shader> shader;
    // Set in the scene; the panel does not use them.
    Ref<SceneObject> targetObject;
    Ref<Material> replaceMaterial;
    Ref<Renderer> targetRenderer;
    Ref<RenderTexture> texture;
    Ref<CommandBuffer> cbuff;

private:
    void OnGUI() override;
};

}  // namespace vorn
