/*
 * Gives the scripts static functions for reaching the managers, switching a few engine settings
 * and writing a memory report. Apart from the scheduler, the managers are looked up in AppFacade
 * on every call and not kept here, so a manager that is registered later is found by the next
 * call. The Lua state and the loader are reached through the Lua manager. Describe ties the names
 * that scripts call to these functions, and hands the tween names straight to LuaTweens.
 */
#include "luahost/lua_helper.h"

#include <malloc.h>

#include "animation/animation_clip.h"
#include "base/files.h"
#include "base/types/class.h"
#include "battle/animation_clip_event_manager.h"
#include "console/debug_console.h"
#include "core/environment_manager.h"
#include "core/facade.h"
#include "core/game_manager.h"
#include "core/timing/scheduler_manager.h"
#include "graphics/frame_renderer.h"
#include "graphics/mesh.h"
#include "host/application.h"
#include "host/device.h"
#include "host/input.h"
#include "luahost/lua_loader.h"
#include "luahost/lua_manager.h"
#include "luahost/lua_tweens.h"
#include "media/audio_manager.h"
#include "net/net_manager.h"
#include "render/post_blur_only.h"
#include "resources/res_manager.h"
#include "script/lua_state.h"
#include "ui/buttons/on_button_press_action.h"
#include "uikit/canvas/canvas_group.h"

namespace vorn {
namespace {

constexpr std::int64_t kKibibyte = 1024;
// 101 * 1024 = 103424 bytes. The comparison in MemorySection includes the limit, so a texture of
// exactly this size is listed as "101kb" and one a byte smaller is left out.
constexpr std::int64_t kSmallestListedTexture = 101 * kKibibyte;

// Key and type are given separately and nothing here ties them together, so each getter has to
// pair a ManagerName with the class registered under it.
template <class T>
Ref<T> Registered(const char* key) {
    return AppFacade::Instance().GetManager<T>(key);
}

// Logs and still returns the empty reference, so callers have to test the result before they use
// it.
Ref<LuaManager> LuaManagerOrComplain() {
    const Ref<LuaManager> manager = LuaHelper::GetLuaManager();
    if (!manager) {
        Log::Error(
            "LuaManager has not inited! If you want to use luavm in editor, it is required that macro "
            "SEVERAL_LUA_STATES be added to project settings");
    }
    return manager;
}

// Builds one heading and one "name,sizekb" line for each asset of the type that has at least
// `smallest` bytes. With the default of 0 no asset is left out for its size. The division drops
// the remainder: 2047 bytes are shown as 1kb, and 1023 bytes as 0kb.
std::string MemorySection(std::string_view title, const Type& type, std::int64_t smallest = 0) {
    std::string section = fmt::format("<========================  {}\n", title);
    for (const Ref<Asset>& asset : Asset::FindAll(type)) {
        if (asset->MemorySize() >= smallest) {
            section += fmt::format("{},{}kb\n", asset->Name(), asset->MemorySize() / kKibibyte);
        }
    }
    return section;
}

}  // namespace

const Type* LuaHelper::GetType(std::string_view classname) {
    return Type::Find(classname);
}

// The result is null in two cases: without a manager, which is logged, and with a manager that
// holds no state, before start-up or after Close, which is not. GetLuaLoader behaves the same way.
Ref<LuaState> LuaHelper::GetLuaState() {
    const Ref<LuaManager> manager = LuaManagerOrComplain();
    return manager ? manager->State() : nullptr;
}

Ref<LuaLoader> LuaHelper::GetLuaLoader() {
    const Ref<LuaManager> manager = LuaManagerOrComplain();
    return manager ? manager->Loader() : nullptr;
}

Ref<LuaManager> LuaHelper::GetLuaManager() {
    return Registered<LuaManager>(ManagerName::Lua);
}

Ref<ResManager> LuaHelper::GetResManager() {
    return Registered<ResManager>(ManagerName::Resource);
}

Ref<NetManager> LuaHelper::GetNetManager() {
    return Registered<NetManager>(ManagerName::Net);
}

Ref<AudioManager> LuaHelper::GetAudioManager() {
    return Registered<AudioManager>(ManagerName::Audio);
}

Ref<GameManager> LuaHelper::GetGameManager() {
    return Registered<GameManager>(ManagerName::Game);
}

// Comes from the class's own Instance and not from AppFacade, so no ManagerName key is involved.
Ref<SchedulerManager> LuaHelper::GetScheduler() {
    return SchedulerManager::Instance();
}

Ref<EnvironmentManager> LuaHelper::GetEnvironmentManager() {
    return Registered<EnvironmentManager>(ManagerName::Environment);
}

Ref<AnimationClipEventManager> LuaHelper::GetAnimationEvent() {
    return Registered<AnimationClipEventManager>(ManagerName::AnimationEvent);
}

void LuaHelper::SetBlurOnlyEnable(bool enable) {
    const Ref<PostBlurOnly> blur = PostBlurOnly::Instance();
    // Checked first because the next line dereferences the reference. Disabling throws as well
    // when there is no instance.
    if (!blur) throw Error("there is no PostBlurOnly to switch");
    blur->SetEnabled(enable);
}

void LuaHelper::ResizeBuffers(float size) {
    FrameRenderer::SetBufferScale(size);
}

bool LuaHelper::IsKeyDown(int keycode) {
    return Input::GetKeyDown(KeyCode{keycode});
}

// Runs no Lua collection; that is what LuaHost::LuaGC does. The argument 0 asks malloc_trim to
// keep no extra padding at the top of the heap.
void LuaHelper::Gc() {
    malloc_trim(0);
}

void LuaHelper::SetLog(int level) {
    // Without a state the call does nothing more, so a level set before start-up is not
    // remembered. Level 0 and negative levels both switch the logging off.
    if (const Ref<LuaState> state = GetLuaState()) state->SetLogsReleases(level > 0);
}

void LuaHelper::SetDebugConsole(bool status) {
    DebugConsole::Instance().SetVisible(status);
    // Set whatever the status is, so hiding the console through this function leaves the detector
    // on.
    DebugConsole::Instance().touchDetector = true;
}

void LuaHelper::AddPressAction(SceneObject& gameObj, bool enable) {
    // An existing component is reused, so repeated calls do not pile up components. Passing false
    // to an object that has none still adds one, in the disabled state.
    gameObj.GetOrAddComponent<OnButtonPressAction>()->SetEnabled(enable);
}

void LuaHelper::OpenUrl(const std::string& url) {
    Application::OpenURL(url);
}

int LuaHelper::GetSysytemLanguage() {
    // Scripts get the bare number of the enumerator, so renumbering that enumeration would change
    // what they see.
    return static_cast<int>(Device::Language());
}

void LuaHelper::DumpMemory(const std::string& file) {
    // The whole report is put together in memory before the file is touched. The size limit
    // applies to the textures alone; clips and meshes are listed at any size.
    ReplaceFile(file, MemorySection("Texture", TypeOf<Texture>(), kSmallestListedTexture) + "\n" +
                          MemorySection("AnimationClip", TypeOf<AnimationClip>()) +
                          MemorySection("Mesh", TypeOf<Mesh>()));
    Log::Info("写入完毕");
}

void LuaHelper::SetPosition(SceneObject& go, float x, float y, float z) {
    // The coordinates are relative to the parent, not to the world.
    go.GetTransform().SetLocalPosition({x, y, z});
}

// The strings are the names that scripts use, including the spelling "GetSysytemLanguage", so
// changing one breaks the scripts that call it. Defaults(false) belongs to SeqTween's last
// parameter, `unscaled`, which a script may therefore omit. SetPosition and SetPositionVec lead to
// the same function, and both take three separate numbers.
void LuaHelper::Describe(Class<LuaHelper>& type) {
    type.Function("GetType", &GetType, Names("classname"))
        .Function("GetLuaState", &GetLuaState)
        .Function("GetLuaLoader", &GetLuaLoader)
        .Function("GetLuaManager", &GetLuaManager)
        .Function("GetResManager", &GetResManager)
        .Function("GetNetManager", &GetNetManager)
        .Function("GetAudioManager", &GetAudioManager)
        .Function("GetGameManager", &GetGameManager)
        .Function("GetScheduler", &GetScheduler)
        .Function("GetEnvironmentManager", &GetEnvironmentManager)
        .Function("GetAnimationEvent", &GetAnimationEvent)
        .Function("DoAnchorPos3D", &LuaTweens::DoAnchorPos3D, Names("target", "x", "y", "z", "dur", "cb"))
        .Function("DoAnchorPos", &LuaTweens::DoAnchorPos, Names("rectTrans", "x", "y", "dur", "callback"))
        .Function("DoScale", &LuaTweens::DoScale, Names("trans", "x", "y", "z", "dur", "callback"))
        .Function("DoRotate", &LuaTweens::DoRotate, Names("trans", "x", "y", "z", "dur", "callback"))
        .Function("DoFade", &LuaTweens::DoFade, Names("canvasGroup", "val", "dur"))
        .Function("SelTween", &LuaTweens::SelTween, Names("trans", "args"))
        .Function("SeqTween", &LuaTweens::SeqTween, Names("trans", "args", "onComplete", "unscaled"),
                  Defaults(false))
        .Function("SeqLoopTween", &LuaTweens::SeqLoopTween, Names("trans", "args", "onComplete"))
        .Function("MoveTween", &LuaTweens::MoveTween, Names("trans", "args"))
        .Function("RotateTween", &LuaTweens::RotateTween, Names("trans", "args"))
        .Function("ScaleTween", &LuaTweens::ScaleTween, Names("trans", "args"))
        .Function("KillTween", &LuaTweens::KillTween, Names("trans", "useComplete"))
        .Function("SetBlurOnlyEnable", &SetBlurOnlyEnable, Names("enable"))
        .Function("ResizeBuffers", &ResizeBuffers, Names("size"))
        .Function("IsKeyDown", &IsKeyDown, Names("keycode: the number of an Engine.KeyCode"))
        .Function("IsEngineEditor", &IsEngineEditor)
        .Function("IsAndroidPlatform", &IsAndroidPlatform)
        .Function("IsIOSPlatform", &IsIOSPlatform)
        .Function("Gc", &Gc)
        .Function("SetLog", &SetLog, Names("level: above 0 logs the references that are released, else not"))
        .Function("SetDebugConsole", &SetDebugConsole, Names("status"))
        .Function("AddPressAction", &AddPressAction, Names("gameObj", "enable"))
        .Function("OpenUrl", &OpenUrl, Names("url"))
        .Function("GetSysytemLanguage", &GetSysytemLanguage)
        .Function("DumpMemory", &DumpMemory, Names("file"))
        .Function("doInterTest", &doInterTest, Names("id"))
        .Function("doStringTest", &doStringTest, Names("str"))
        .Function("SetPosition", &SetPosition, Names("go", "x", "y", "z"))
        .Function("SetPositionVec", &SetPosition, Names("go", "x", "y", "z"));
}

const Described<LuaHelper> kLuaHelper("LuaHelper");

}  // namespace vorn
