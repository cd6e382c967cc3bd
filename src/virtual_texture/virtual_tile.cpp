#include "virtual_texture/virtual_tile.h"

#include "content/resources.h"
#include "graphics/graphics.h"
#include "luahost/lua_helper.h"
#include "resources/res_manager.h"

namespace vorn {

VirtualTile::VirtualTile(Ref<Texture> lowTexture, Rect screenRect, Rect sourceRect)
    : _lowTexture(std::move(lowTexture)), _screenRect(screenRect), _sourceRect(sourceRect) {}

VirtualTile::~VirtualTile() {
    UnloadHighTexture();
}

void VirtualTile::SetTexture(const std::string& path) {
    if (_request && path == _loadingPath) return;
    UnloadHighTexture();
    _isLoadDone = false;
    _loadingPath = path;
    const Ref<ResManager> resources = LuaHelper::GetResManager();
    if (!resources) return;
    const auto request = std::make_shared<const std::string>(path);
    _request = request;
    // A cached tile ends inside the call, and the name that comes back may be in lower case.
    resources->LoadObject(
        path,
        [this, asked = std::weak_ptr(request)](const Ref<AsyncLoadResult>& result, std::string_view) {
            const std::shared_ptr<const std::string> current = asked.lock();
            if (!current || current != _request || *current != _loadingPath) return;
            if (const Ref<Texture> texture = result->m_oAssetObject.As<Texture>()) _highTexture = texture;
        },
        &TypeOf<Texture>());
}

void VirtualTile::UpdateRender(float xOffset, float yOffset, RenderTexture& target) {
    const Rect to{_screenRect.x, target.Height() - _screenRect.y - _screenRect.height, _screenRect.width,
                  _screenRect.height};
    if (_highTexture) {
        Graphics::BlitArea(_highTexture, {0, 0, 1, 1}, target, to);
        _isLoadDone = true;
    } else if (_lowTexture) {
        const Rect from{_sourceRect.x + xOffset, _sourceRect.y + yOffset, _sourceRect.width,
                        _sourceRect.height};
        Graphics::BlitArea(_lowTexture, from, target, to);
    }
}

void VirtualTile::Reset() {
    UnloadHighTexture();
    _isLoadDone = false;
    _loadingPath.clear();
    _request = nullptr;
}

void VirtualTile::UnloadHighTexture() {
    Resources::UnloadAsset(std::exchange(_highTexture, nullptr));
}

}  // namespace vorn
