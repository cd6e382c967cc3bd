/*
 * The loader's face towards scripts: it turns names and callbacks into pooled requests and hands
 * them to ResLoad. The asset functions end in the local LoadAsset, which adds the package and its
 * dependencies from the manifest, while the level functions go straight to
 * ResLoad::AsyncLoadLevel. Initialize has to run first, since it creates the manifest in bundle
 * mode and subscribes to the engine's atlas requests. Beside this, the class keeps the package
 * status in a small JSON file, reads the bundle list and checks or deletes files.
 */
#include "resources/res_manager.h"

#include "base/files.h"
#include "base/game_time.h"
#include "base/types/class.h"
#include "codec/deflate.h"
#include "content/paths.h"
#include "core/app_const.h"
#include "core/engine_log.h"
#include "graphics/sprite_atlas.h"
#include "net/vorn_hash_tabel_json.h"
#include "resources/loader/name_copy.h"
#include "resources/loader/res_bundle_cache.h"
#include "resources/res_const.h"
#include "resources/res_load.h"
#include "resources/res_utils.h"
#include "resources/runtime_zombie_filter.h"
#include "update/patcher_const.h"
#include "update/patcher_utils.h"

namespace vorn {
namespace {

using Request = ResManager::Request;

constexpr const char* kStatusFile = "assetcfg.json";
constexpr const char* kStatusKey = "AssetStatu";
constexpr int kDefaultStatus = 1;

// A missing file silently gives the default of 1. One that cannot be understood gives the same,
// but is logged. For example, {"AssetStatu":2} gives 2, while a value of "abc" is no number and
// ends in the catch below.
int ReadAssetStatus() {
    try {
        const std::optional<std::string> text = PatcherUtils::ReadAllBytesAssets(kStatusFile);
        if (!text) return kDefaultStatus;
        const Variant json = VornHashTabelJson::JsonDecode(*text);
        // The type is checked before the lookup, since valid JSON may also be a list or a bare
        // number. Those leave the value null and end in the error below.
        const Variant* value =
            json.Is<VornHashTabelJson::Table>() ? json.As<Dictionary>().Find(kStatusKey) : nullptr;
        const std::optional<int> status = value ? ParseNumber<int>(value->ToString()) : std::nullopt;
        if (!status) throw Error("it is no object with a whole number \"{}\"", kStatusKey);
        return *status;
    } catch (const std::exception& exception) {
        Log::Error("{} cannot be read: {}", kStatusFile, exception.what());
        return kDefaultStatus;
    }
}

// A script may have written to a pooled record that it kept.
Request NewRequest(std::string_view name, const AsyncLoadCallback& finish, const AsyncLoadCallback& fail,
                   const AsyncLoadCallback& progress) {
    const Request request = AsyncLoadResult::GetNewObject();
    request->Reset();
    request->m_strAssetName = name;
    // The widest type, which accepts any asset. LoadAsset narrows it when the caller names one,
    // and level requests keep it.
    request->m_oType = &TypeOf<EngineObject>();
    request->fnCBFinish = finish;
    request->fnCBFail = fail;
    request->fnCBProgress = progress;
    return request;
}

Request LoadAsset(const Request& request, const Type* type) {
    Vorn3_RuntimeZombieFilter::CheckIsZombie(request->m_strAssetName);
    // The manifest is asked with the lower-case name, while m_strAssetName keeps the caller's
    // spelling for messages and loading.
    const auto package = ResManifest::GetBundlePath(NameCopy::InLowerCase(request->m_strAssetName));
    request->m_strBundlePath = package;
    // Package and dependencies have to be in place before ResLoad gets the request, because
    // loading may begin inside that call.
    request->m_oDependList = ResManifest::GetDeps(package);
    if (type) request->m_oType = type;
    return ResLoad::LoadAsset(request);
}

// A function of the loader as a method of the manager.
template <auto Function, class... Parameters>
auto Forward(ResManager&, Parameters... arguments) -> decltype(Function(arguments...)) {
    // The manager argument goes unused. It only gives a static function the shape of a method, so
    // that Describe can register it as one.
    return Function(arguments...);
}

}  // namespace

void ResManager::Initialize() {
    if (AppConst::AssetBundleMode) {
        ResConst::UseAssetBundle = true;
        // Requests look up their package in the manifest, so it is created before any of them can
        // arrive.
        ResManifest::CreateManifest();
    }
    AppConst::PackageStatu = ReadAssetStatus();
    Vorn3_RuntimeZombieFilter::Init();
    // Subscribed last, so that an atlas request finds the manifest and the filter ready.
    SpriteAtlas::Requested() += {this, &ResManager::OnAtlasRequested};
}

void ResManager::SetDebug(bool enabledebug) {
    ResConst::IsDebug = enabledebug;
}

void ResManager::SetAssetStatus(int status) {
    // Takes effect in memory first. On a platform without a content folder the call then throws,
    // and the new value lasts only for this run.
    AppConst::PackageStatu = status;
    const ResUtils::Path path = ResUtils::GetDataFilePath(kStatusFile);
    if (!path) throw Error("this platform has no content folder to write {} to", kStatusFile);
    // Doubled braces stand for single ones in the format, so a status of 2 is written as
    // {"AssetStatu":2}, the form that ReadAssetStatus expects.
    ReplaceFile(*path, fmt::format(R"({{"{}":{}}})", kStatusKey, status));
}

Request ResManager::SyncLoadAsset(std::string_view name, const Type* type, const AsyncLoadCallback& finish,
                                  const AsyncLoadCallback& fail, const AsyncLoadCallback& progress) {
    const Request request = NewRequest(name, finish, fail, progress);
    request->m_isSync = true;
    request->m_isParallel = false;
    // ResLoad::EndsInCall compares this with the current frame to tell whether the request is
    // still inside this call.
    request->m_lLoadFrameNum = Time::FrameCount();
    return LoadAsset(request, type);
}

Request ResManager::AsyncLoadAsset(std::string_view name, const Type* type, const AsyncLoadCallback& finish,
                                   const AsyncLoadCallback& fail, const AsyncLoadCallback& progress,
                                   bool isParallel) {
    const Request request = NewRequest(name, finish, fail, progress);
    request->m_isParallel = isParallel;
    return LoadAsset(request, type);
}

Request ResManager::LoadGameObject(std::string_view name, const AsyncLoadCallback& finish,
                                   const AsyncLoadCallback& fail, bool isParallel) {
    // No type is given, so the request keeps EngineObject and the result is not checked to be a
    // scene object here.
    return LoadObject(name, finish, nullptr, fail, isParallel);
}

Request ResManager::LoadSprite(std::string_view name, const AsyncLoadCallback& finish) {
    return LoadObject(name, finish, &TypeOf<Sprite>());
}

Request ResManager::LoadObject(std::string_view name, const AsyncLoadCallback& finish, const Type* type,
                               const AsyncLoadCallback& fail, bool isParallel) {
    // The order of the arguments changes here: type moves ahead of finish. Progress is not offered
    // by this function and stays null.
    return AsyncLoadAsset(name, type, finish, fail, nullptr, isParallel);
}

std::optional<std::vector<Request>> ResManager::LoadAllPrefabInPath(const std::string& folder,
                                                                    const AsyncLoadCallback& finish) {
    // A folder that does not exist gives no list at all, while one without prefabs gives an empty
    // list.
    if (!IsFolder(folder)) return std::nullopt;
    std::vector<Request> requests;
    for (const std::string& file : ListPath(folder)) {
        // Each file gets a request of its own with the same callback, so finish can run once per
        // prefab. The folder "ui" and the file "a.prefab" become "ui/a.prefab".
        if (file.ends_with(".prefab")) requests.push_back(LoadGameObject(folder + "/" + file, finish));
    }
    return requests;
}

// The unnamed flag is accepted for callers that pass it and has no effect.
Request ResManager::AsyncLoadLevel(std::string_view name, bool, const AsyncLoadCallback& finish,
                                   const AsyncLoadCallback& progress, const AsyncLoadCallback& fail) {
    return ResLoad::AsyncLoadLevel(NewRequest(name, finish, fail, progress));
}

Request ResManager::AsyncLoadLevelAdditive(std::string_view name,
                                           std::optional<std::string> needUnloadLevelName,
                                           const AsyncLoadCallback& finish, const AsyncLoadCallback& progress,
                                           const AsyncLoadCallback& fail) {
    const Request request = NewRequest(name, finish, fail, progress);
    // Set before the request is handed over, because the level routine may start within the call.
    request->loadSceneAdditive = true;
    request->needUnloadSceneName = needUnloadLevelName.value_or("");
    return ResLoad::AsyncLoadLevel(request);
}

std::vector<Ref<Sprite>> ResManager::LoadSheetSprites(std::string_view atlasName,
                                                      std::string_view spritePath) {
    const std::string name(ResManifest::GetBundlePath(ToLower(spritePath)).value_or(""));
    // Loading the texture synchronously is meant to bring its package into the cache, which is
    // read right after. The empty callback matters: with one, a success in the same frame ends
    // through FinishNextFrame, and without one CallNextFrameFinish would move the loader on within
    // this call.
    if (!ResBundleCache::HasCache(name)) SyncLoadAsset(spritePath, &TypeOf<Texture2D>(), [](auto&&...) {});
    const Ref<Package> package = ResBundleCache::GetFromCache(name);
    // Reached when the load failed or left no package in the cache. Going on would use an empty
    // reference.
    if (!package) throw Error("the package of \"{}\" is not loaded", spritePath);

    std::vector<Ref<Sprite>> sprites;
    // The package gives every sprite stored under the atlas name, not just one asset.
    for (const auto& sprite : package->LoadWithSubAssets(atlasName, TypeOf<Sprite>())) {
        sprites.push_back(sprite.As<Sprite>());
    }
    return sprites;
}

void ResManager::InitAssetDataInfo() {
    // A filled list is never read again, so repeated calls cost nothing.
    if (!d_AssetInfos.Empty()) return;
    try {
        const std::optional<std::string> stored = PatcherUtils::ReadAllBytesAssets(PatcherConst::BUNDLELIST);
        if (!stored) return;
        VornByteArray list(Inflate(*stored));
        // The list starts with its number of records. Reading also stops when the bytes run out,
        // so a count of 3 with data for two gives two records and no error.
        for (int left = list.ReadInt(); left > 0 && list.BytesAvailable() > 0; --left) {
            const AssetInfoData record = AssetInfoData::Read(list);
            // A repeated name ends the reading through the catch below. The records before it stay
            // in the dictionary.
            if (!d_AssetInfos.TryAdd(record.name, record)) {
                throw Error("the bundle list names {} twice", record.name);
            }
        }
    } catch (const std::exception& exception) {
        EngineLog::Exception("Loader", exception);
    }
}

std::optional<AssetInfoData> ResManager::GetAssetInfo(const std::string& name) const {
    // Only logged: the lookup still runs and gives no value.
    if (d_AssetInfos.Empty()) Log::Error("AssetInfo not initilize!");
    const AssetInfoData* record = d_AssetInfos.Find(name);
    return record ? std::optional(*record) : std::nullopt;
}

// Tests whether the listed files exist and does not look at their contents. It stops at the first
// one that is missing, and an empty list counts as complete.
bool ResManager::CheckSumAll() {
    InitAssetDataInfo();
    return std::ranges::all_of(d_AssetInfos,
                               [](const auto& entry) { return ResUtils::FileExist(entry.first); });
}

void ResManager::DeleteExtendDirectory() {
    // Without a content folder there is no path, and nothing is deleted.
    if (const ResUtils::Path folder = ResUtils::GetDataFilePath("extends")) DeleteDirectory(*folder);
}

void ResManager::DeleteDirectory(const std::string& dir) {
    // Removes the folder with everything in it. A path that is missing or names a plain file is
    // left alone, and a failed removal throws.
    if (IsFolder(dir)) std::filesystem::remove_all(dir);
}

// The tag "Icons" becomes "Assets/Art/UI/SpriteAtlas/Icons.spriteatlas". No finish callback is
// passed, so a success in the same frame goes through OnFinishInCall, which puts off queued
// requests to the next frame.
Request ResManager::RequestAtlas(std::string_view tag) {
    return SyncLoadAsset(fmt::format("Assets/Art/UI/SpriteAtlas/{}.spriteatlas", tag),
                         &TypeOf<SpriteAtlas>());
}

void ResManager::OnAtlasRequested(std::string tag, Action<Ref<SpriteAtlas>> callback) {
    // The asset is read as soon as the call returns, which works because the request is
    // synchronous. The engine's callback is answered in the same call.
    callback(RequestAtlas(tag)->m_oAssetObject.As<SpriteAtlas>());
}

void ResManager::Describe(Class<ResManager, Manager>& type) {
    using Name = std::string_view;
    // Defaults fill the last parameters. For LoadGameObject the two values belong to fail and
    // isParallel, so a script has to pass name and finish. SyncLoadAsset has four of them and
    // needs the name alone.
    type.Method("SetDebug", &ResManager::SetDebug, Names("enabledebug"))
        .Method("SetAssetStatus", &ResManager::SetAssetStatus, Names("status"))
        .Method("LoadGameObject", &ResManager::LoadGameObject, Names("name", "finish", "fail", "isParallel"),
                Defaults(nullptr, false))
        .Method("LoadAllPrefabInPath", &ResManager::LoadAllPrefabInPath, Names("folder", "finish"))
        .Method("LoadSprite", &ResManager::LoadSprite, Names("name", "finish"))
        .Method("LoadObject", &ResManager::LoadObject, Names("name", "finish", "type", "fail", "isParallel"),
                Defaults(nullptr, false))
        .Method("SyncLoadAsset", &ResManager::SyncLoadAsset,
                Names("name", "type", "finish", "fail", "progress"),
                Defaults(nullptr, nullptr, nullptr, nullptr))
        .Method("AsyncLoadAsset", &ResManager::AsyncLoadAsset,
                Names("name", "type", "finish", "fail", "progress", "isParallel"),
                Defaults(nullptr, nullptr, nullptr, nullptr, false))
        .Method("AsyncLoadLevel", &ResManager::AsyncLoadLevel,
                Names("name", "bAutoCallLoadLevelAsync", "finish", "progress", "fail"),
                Defaults(true, nullptr, nullptr, nullptr))
        .Method("UnloadUnusedAssets", &Forward<&ResLoad::UnloadUnusedAssets>)
        .Method("ClearBundleTemporarys", &Forward<&ResLoad::ClearBundleTemporarys>)
        .Method("ClearScene", &Forward<&ResBundleCache::ForceClearUnref>)
        .Method("UnloadAssets", &Forward<&ResLoad::UnloadAsset, Name, bool>,
                Names("name", "unloadAllLoadedObjects"))
        .Method("UnloadBundle", &Forward<&ResLoad::UnloadBundle, Name, bool>,
                Names("name", "unloadAllLoadedObjects"))
        .Method("AsyncLoadLevelAdditive", &ResManager::AsyncLoadLevelAdditive,
                Names("name", "needUnloadLevelName", "finish", "progress", "fail"),
                Defaults("", nullptr, nullptr, nullptr))
        .Method("InitAssetDataInfo", &ResManager::InitAssetDataInfo)
        .Method("GetAssetInfo", &ResManager::GetAssetInfo, Names("name"))
        .Method("CheckSumAll", &ResManager::CheckSumAll)
        .Method("DeleteExtendDirectory", &ResManager::DeleteExtendDirectory)
        .Method("DeleteDirectory", &ResManager::DeleteDirectory, Names("dir"))
        .Method("GetDataPath", &Forward<&ResUtils::GetDataPath>)
        .Method("GetStreamingPath", &Forward<&ResUtils::GetStreamingPath>)
        .Method("GetDataFilePath", &Forward<&ResUtils::GetDataFilePath, Name>, Names("file"))
        .Method("GetRealPath", &Forward<&ResUtils::GetRealPath, Name>, Names("file"))
        .Method("GetStreamingFilePath", &Forward<&ResUtils::GetStreamingFilePath, Name>, Names("file"))
        .Method("IsFileExistInPersistentPath", &Forward<&ResUtils::IsFileExistInPersistentPath, Name>,
                Names("file"))
        .Method("IsFileExistInStreamingAssets", &Forward<&ResUtils::IsFileExistInStreamingAssets, Name>,
                Names("file"))
        .Method("FileExist", &Forward<&ResUtils::FileExist, Name>, Names("file"))
        .Method("LoadSpriteAtlas", &ResManager::LoadSpriteAtlas, Names("tag"))
        .Method("LoadSheetSprites", &ResManager::LoadSheetSprites, Names("atlasName", "spritePath"));
}

const Described<ResManager> kResManager("ResManager");

}  // namespace vorn
