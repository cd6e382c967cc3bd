// The scripts' entry to content: requests for assets and scenes, unloading, and the paths and the list of the
// content's files. Every request gives its record at once.
#pragma once

#include "base/ordered_map.h"
#include "core/manager.h"
#include "resources/async_load_result.h"
#include "update/asset_info_data.h"

namespace vorn {

class Sprite;
class SpriteAtlas;

class ResManager final : public Manager {
public:
    using Request = Ref<AsyncLoadResult>;

    // Reads the catalogue and the package status. A catalogue that cannot be read throws.
    void Initialize();

    void SetDebug(bool enabledebug);
    // It survives a restart.
    void SetAssetStatus(int status);

    // Without a type, an asset is loaded as whatever it is.
    Request SyncLoadAsset(std::string_view name, const Type* type = nullptr,
                          const AsyncLoadCallback& finish = {}, const AsyncLoadCallback& fail = {},
                          const AsyncLoadCallback& progress = {});
    Request AsyncLoadAsset(std::string_view name, const Type* type = nullptr,
                           const AsyncLoadCallback& finish = {}, const AsyncLoadCallback& fail = {},
                           const AsyncLoadCallback& progress = {}, bool isParallel = false);
    Request LoadGameObject(std::string_view name, const AsyncLoadCallback& finish,
                           const AsyncLoadCallback& fail = {}, bool isParallel = false);
    Request LoadSprite(std::string_view name, const AsyncLoadCallback& finish);
    Request LoadObject(std::string_view name, const AsyncLoadCallback& finish, const Type* type,
                       const AsyncLoadCallback& fail = {}, bool isParallel = false);
    // The templates below a folder on disk; nothing when there is no such folder.
    std::optional<std::vector<Request>> LoadAllPrefabInPath(const std::string& folder,
                                                            const AsyncLoadCallback& finish);

    Request AsyncLoadLevel(std::string_view name, bool bAutoCallLoadLevelAsync = true,
                           const AsyncLoadCallback& finish = {}, const AsyncLoadCallback& progress = {},
                           const AsyncLoadCallback& fail = {});
    Request AsyncLoadLevelAdditive(std::string_view name, std::optional<std::string> needUnloadLevelName = "",
                                   const AsyncLoadCallback& finish = {},
                                   const AsyncLoadCallback& progress = {},
                                   const AsyncLoadCallback& fail = {});

    void LoadSpriteAtlas(std::string_view tag) { RequestAtlas(tag); }
    // The sprites of the sheet `atlasName`, in the package of `spritePath`.
    std::vector<Ref<Sprite>> LoadSheetSprites(std::string_view atlasName, std::string_view spritePath);

    // Reads the local bundle list, unless that has been done.
    void InitAssetDataInfo();
    std::optional<AssetInfoData> GetAssetInfo(const std::string& name) const;
    // Whether every file of that list exists. It compares no hashes.
    bool CheckSumAll();

    void DeleteExtendDirectory();
    void DeleteDirectory(const std::string& dir);

    static void Describe(Class<ResManager, Manager>& type);

private:
    Request RequestAtlas(std::string_view tag);
    void OnAtlasRequested(std::string tag, Action<Ref<SpriteAtlas>> callback);

    OrderedMap<std::string, AssetInfoData> d_AssetInfos;
};

}  // namespace vorn
