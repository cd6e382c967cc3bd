// The scripts' and the components' way to the Lua state and the managers, and a small toolbox for the
// scripts.
#pragma once

#include <string_view>

#include "base/ref.h"

namespace vorn {

class AnimationClipEventManager;
class AudioManager;
class EnvironmentManager;
class GameManager;
class LuaLoader;
class LuaManager;
class LuaState;
class NetManager;
class ResManager;
class SceneObject;
class SchedulerManager;

class LuaHelper {
public:
    LuaHelper() = delete;

    // By full name; null when there is none.
    static const Type* GetType(std::string_view classname);

    // These two log an error when there is no Lua manager.
    static Ref<LuaState> GetLuaState();
    static Ref<LuaLoader> GetLuaLoader();

    // Each is empty while no such manager is registered.
    static Ref<LuaManager> GetLuaManager();
    static Ref<ResManager> GetResManager();
    static Ref<NetManager> GetNetManager();
    static Ref<AudioManager> GetAudioManager();
    static Ref<GameManager> GetGameManager();
    static Ref<SchedulerManager> GetScheduler();
    static Ref<EnvironmentManager> GetEnvironmentManager();
    static Ref<AnimationClipEventManager> GetAnimationEvent();

    // Switches the blurred camera image on or off. Throws while there is no PostBlurOnly.
    static void SetBlurOnlyEnable(bool enable);
    static void ResizeBuffers(float size);
    static bool IsKeyDown(int keycode);
    // The answers of the build, whatever platform the host reports.
    static bool IsEngineEditor() { return false; }
    static bool IsAndroidPlatform() { return true; }
    static bool IsIOSPlatform() { return false; }
    // Objects are freed as they are let go of, so what is left to do is to give free memory back to the
    // system.
    static void Gc();
    static void SetLog(int level);
    static void SetDebugConsole(bool status);
    static void AddPressAction(SceneObject& gameObj, bool enable);
    static void OpenUrl(const std::string& url);
    static int GetSysytemLanguage();
    // Writes the large textures, the animation clips and the meshes that are in memory, with their sizes.
    static void DumpMemory(const std::string& file);
    static void doInterTest(int) {}
    static void doStringTest(std::string_view) {}
    static void SetPosition(SceneObject& go, float x, float y, float z);

    static void Describe(Class<LuaHelper>& type);
};

}  // namespace vorn
