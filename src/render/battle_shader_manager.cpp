/*
 * Draws three buttons in each GUI pass and turns a press into a replacement-shader call on the
 * camera that is main at that moment; is_use is what carries the per-pass mode from one pass to
 * the next.
 */
#include "render/battle_shader_manager.h"

#include "base/log.h"
#include "base/types/class.h"
#include "graphics/camera.h"

namespace vorn {
namespace {

constexpr std::string_view kTag = "RenderType";

Camera& MainCamera() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw Error("BattleShaderManager finds no main camera");
    return *camera;
}

}  // namespace

void BattleShaderManager::OnGUI() {
    // Tested before the buttons, so a press on the first one takes effect from the next GUI pass.
    if (is_use) {
        Log::Info(">>>>>>>>>>>>> Render With Shader!");
        MainCamera().RenderWithShader(shader, kTag);
    }
    if (Gui::Button({10, 10, 300, 45}, "使用替换着色器渲染以开启高光")) is_use = true;
    if (Gui::Button({10, 60, 300, 45}, "设置替换着色器以开启高光")) {
        Log::Info(">>>>>>>>>>>>> Set Replacement Shader!");
        MainCamera().SetReplacementShader(shader, kTag);
        // The standing replacement takes over from the per-pass drawing; left on, is_use would go
        // on drawing the camera a second time.
        is_use = false;
    }
    if (Gui::Button({10, 110, 300, 45}, "关闭高光")) {
        MainCamera().ResetReplacementShader();
        is_use = false;
    }
}

void BattleShaderManager::Describe(Class<BattleShaderManager, GuiBehaviour>& type) {
    type.Field("is_use", &BattleShaderManager::is_use, Stored)
        .Field("shader", &BattleShaderManager::shader, Stored)
        .Field("targetObject", &BattleShaderManager::targetObject, Stored)
        .Field("replaceMaterial", &BattleShaderManager::replaceMaterial, Stored)
        .Field("targetRenderer", &BattleShaderManager::targetRenderer, Stored)
        .Field("texture", &BattleShaderManager::texture, Stored)
        .Field("cbuff", &BattleShaderManager::cbuff, Stored);
}

const Described<BattleShaderManager> kBattleShaderManager("BattleShaderManager");

}  // namespace vorn
