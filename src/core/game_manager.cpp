#include "core/game_manager.h"

#include "base/types/class.h"
#include "content/json_reader.h"
#include "content/resources.h"
#include "core/facade.h"
#include "host/application.h"
#include "host/input.h"
#include "host/preferences.h"
#include "host/screen.h"
#include "luahost/lua_helper.h"
#include "luahost/lua_manager.h"
#include "media/audio_manager.h"
#include "net/net_manager.h"
#include "net/vorn_hash_tabel_json.h"
#include "resources/res_load.h"
#include "resources/res_manager.h"
#include "script/lua_state.h"
#include "update/vorn_bundle_updater.h"

namespace vorn {
namespace {

std::string UpdateResults() {
    const VornHashTabelJson::Table results;
    if (VornBundleUpdater::csv_str) results.Set("csv_str", *VornBundleUpdater::csv_str);
    if (VornBundleUpdater::appId) results.Set("appId", *VornBundleUpdater::appId);
    if (VornBundleUpdater::clientVersionStr) {
        results.Set("clientVersion", *VornBundleUpdater::clientVersionStr);
    }
    return VornHashTabelJson::JsonEncode(Box(results)).value();
}

GameManager::SoundSettings ReadSoundSettings() {
    const std::string text = Preferences::GetString("PLAYER_SETTINGS");
    try {
        if (!text.empty()) return FromJson<GameManager::SoundSettings>(text);
    } catch (const std::exception& failure) {
        Log::Error("the preference PLAYER_SETTINGS cannot be read: {}", failure.what());
    }
    return {};
}

}  // namespace

void GameManager::Awake() {
    s_Instance = this;
    GetSceneObject().KeepAcrossScenes();
    Screen::SetNeverSleeps(true);
    Application::SetTargetFrameRate(AppConst::GameFrameRate);
}

void GameManager::OnInitialize() {
    facade().GetManager<ResManager>(ManagerName::Resource)->Initialize();
    facade().GetManager<NetManager>(ManagerName::Net)->Initlize();
    Lua()->InitStart();
    CallLuaFunction("OnInit", UpdateResults());
    InitAudio();
    OnApplicationLaunched();
}

void GameManager::InitAudio() {
    const SoundSettings settings = ReadSoundSettings();
    facade().GetManager<AudioManager>(ManagerName::Audio)->Initialize(settings.sound, settings.music);
}

void GameManager::OnApplicationLaunched() {
    Scripts()->Call("OnApplicationLaunched");
}

std::string GameManager::GetStringByName(std::string_view name) {
    const Ref<LuaState> state = name.empty() ? nullptr : LuaHelper::GetLuaState();
    const Variant result = state ? state->Call("GetStringByName", name) : Variant();
    const std::string text = result.IsNil() ? "" : result.ToString();
    return text.empty() ? fmt::format("!!{}", name) : text;
}

void GameManager::DoGC(bool nowait) {
    if (nowait) {
        Resources::UnloadUnusedAssets();
    } else {
        ResLoad::UnloadUnusedAssets();
    }
}

void GameManager::emitEvent(std::string_view name, std::string_view arg) {
    Scripts()->Call("OnEmitEvent", name, arg);
}

void GameManager::CallLuaFunction(std::string_view funcName, std::string_view str) {
    Scripts()->Call(funcName, str);
}

void GameManager::Update() {
    if (Input::AnyKeyDown()) Scripts()->Call("OnKeyDown");
    if (Input::GetMouseButtonDown(0)) Scripts()->Call("OnMouseButtonDown");
}

void GameManager::OnApplicationFocus(bool focused) {
    Scripts()->Call("OnApplicationFocus", focused);
}

Ref<LuaState> GameManager::Scripts() const {
    return Lua()->OpenState();
}

void GameManager::SoundSettings::Describe(Class<SoundSettings>& type) {
    type.Stored("sound", &SoundSettings::sound).Stored("music", &SoundSettings::music);
}

void GameManager::Describe(Class<GameManager, Manager>& type) {
    type.Method("Initlize", &GameManager::Initlize)
        .Method("OnInitialize", &GameManager::OnInitialize)
        .Method("SetLocale", &GameManager::SetLocale, Names("locale"))
        .Method("InitAudio", &GameManager::InitAudio)
        .Method("DoGC", &GameManager::DoGC, Names("nowait"))
        .Method("Update", &GameManager::Update)
        .Variable("Instance", &s_Instance)
        .Property("locale", &GameManager::locale);
}

const Described<GameManager::SoundSettings> kSoundSettings("GameManager.SoundSettings");
const Described<GameManager> kGameManager("GameManager");

}  // namespace vorn
