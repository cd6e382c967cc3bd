#include "virtual_texture/virtual_texture_display.h"

#include "base/log.h"
#include "base/types/class.h"
#include "luahost/lua_helper.h"

namespace vorn {

void VirtualTextureDisplay::Start() {
    std::optional<std::string> fault = AssetConfig ? AssetConfig->Fault() : "it has no grid";
    try {
        if (!fault) fault = Prepare();
        if (!fault) {
            const Vector2 size = VisibleSize();
            const int rows = static_cast<int>(std::ceil(size.y / AssetConfig->TileHeight)) + 1;
            const int columns = static_cast<int>(std::ceil(size.x / AssetConfig->TileWidth)) + 1;
            _vt = std::make_unique<VirtualTexture>(AssetConfig, std::max(rows, 1), std::max(columns, 1),
                                                   [this](float u, float v) { OnUVUpdate(u, v); });
            Show(_vt->CreateRT());
        }
    } catch (const Error& error) {
        fault = error.what();
        _vt = nullptr;
    }
    if (fault) {
        Log::Warning("@@{} of {}: {}, so it shows nothing", GetType().ShortName(), GetSceneObject().Name(),
                     *fault);
    }
}

void VirtualTextureDisplay::Update() {
    if (_vt && LuaHelper::GetResManager()) _vt->DoUpdate(ProgressX, ProgressY);
}

void VirtualTextureDisplay::OnDestroy() {
    Release();
    _vt = nullptr;
}

void VirtualTextureDisplay::Describe(Class<VirtualTextureDisplay, Behaviour>& type) {
    type.Field("AssetConfig", &VirtualTextureDisplay::AssetConfig, Stored)
        .Field("ProgressX", &VirtualTextureDisplay::ProgressX, Stored)
        .Field("ProgressY", &VirtualTextureDisplay::ProgressY, Stored);
}

const Described<VirtualTextureDisplay> kVirtualTextureDisplay("VirtualTextureDisplay");

}  // namespace vorn
