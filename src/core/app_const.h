// The build switches and the names that the framework shares.
#pragma once

#include <string>

#include "base/types/type_of.h"

namespace vorn {

struct AppConst {
    // Adds the loose script folders to the search paths.
    static inline bool LuaDebugMode = false;
    static inline bool LuaBundleMode = true;
    static inline bool AssetBundleMode = true;
    static inline bool Release = true;

    // Start-up sets these.
    static inline bool Is64 = false;
    static inline std::string Platform;
    static inline int PackageStatu = 1;

    static constexpr int GameFrameRate = 30;
    static constexpr bool EnableLuaDirectoryLoad = false;
    static constexpr const char* AppName = "Lua";
    static constexpr const char* AssetDir = "StreamingAssets";
    static constexpr const char* RichIconSpriteAssetFile = "Assets/Art/Text/SpriteAssets/RichIcons.asset";
    static constexpr const char* win = "win";
    static constexpr const char* android = "android";
    static constexpr const char* ios = "ios";
    static constexpr const char* osx = "osx";
    static constexpr const char* editor = "editor";
    static constexpr const char* BinaryVersion = "1.2";
    static constexpr const char* STORE_URL = "http://store.example/vorn";

    static const std::string& FrameworkRoot();

    static void Describe(Class<AppConst>& type);
};

// The keys of the facade's managers. None is registered under Timer, Log or Updater.
struct ManagerName {
    static constexpr const char* Lua = "LuaManager";
    static constexpr const char* Game = "GameManager";
    static constexpr const char* Timer = "TimeManager";
    static constexpr const char* Resource = "ResourceManager";
    static constexpr const char* Net = "NetManager";
    static constexpr const char* Log = "LogManager";
    static constexpr const char* Scheduler = "SchedulerManager";
    static constexpr const char* Environment = "EnvironmentManager";
    static constexpr const char* Updater = "UpdaterManager";
    static constexpr const char* AnimationEvent = "AnimationEventManager";
    static constexpr const char* Audio = "AudioManager";
};

// The names of the facade's messages.
struct NotiConst {
    static constexpr const char* StartUp = "StartUp";
    static constexpr const char* DispatchMessage = "DispatchMessage";
};

struct GameConst {
    // The Lua function through which presentation components broadcast their events.
    static constexpr const char* LuaBrocast = "Event.Brocast";

    static void Describe(Class<GameConst>& type);
};

}  // namespace vorn
