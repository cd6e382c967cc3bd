/*
 * Starts the native library with its folders and ties its end to a scene component. InitFramework
 * starts the library first and then makes the LifeCycleHandle, whose LateUpdate drives the pools
 * and whose OnDestroy shuts the library down.
 */
#include "core/native/native_framework.h"

#include "base/types/class.h"
#include "core/engine_log.h"
#include "core/native/native_pool_manager.h"
#include "host/application.h"
#include "libframework/lib_framework.h"
#include "scene/scene_manager.h"

namespace vorn {
namespace {

constexpr const char* kLifeCycleName = "LifeCycleHandle";

struct Scratch {
    Scratch() { integers.reserve(512); }

    std::vector<int> integers;
};

bool s_libraryStarted = false;

}  // namespace

const std::string& FrameworkConst::WRITEPATHROOT() {
    return Application::DataFolder();
}

std::vector<int>& FrameworkConst::IntList() {
    return Global<Scratch>().integers;
}

void NativeFramework::InitFramework() {
    InitNoLifeCycle();
    LifeCycleHandle::Instance();
}

void NativeFramework::InitNoLifeCycle() {
    // The flag is raised by the same step that tests it and is not lowered by Destroy, so later
    // calls do nothing.
    if (std::exchange(s_libraryStarted, true)) return;
    LibFrameworkInit(FrameworkConst::WRITEPATH().c_str(), FrameworkConst::TABLE_PATH().c_str());
}

void NativeFramework::Destroy() {
    EngineLog::Destroy();
    LibFrameworkDestroy();
}

Ref<LifeCycleHandle> LifeCycleHandle::Instance() {
    // A component already in the scene is adopted before a new one is made.
    if (!s_instance) s_instance = SceneManager::FindComponent<LifeCycleHandle>();
    if (!s_instance) {
        Ref<SceneObject> object = SceneManager::Find(kLifeCycleName);
        if (!object) object = SceneObject::Create(kLifeCycleName);
        s_instance = object->AddComponent<LifeCycleHandle>();
        object->KeepAcrossScenes();
    }
    return s_instance;
}

void LifeCycleHandle::Awake() {
    // Only Instance() fills s_instance, and only once AddComponent has returned, so the first
    // component finds it empty here and keeps its duties. One that wakes later loses them, or
    // destroying it would end the library under the first.
    if (!s_instance) return;
    EngineLog::Error(kLifeCycleName, "不可以重复创建LifeCycleHandle");
    m_isDestoryProxy = false;
}

void LifeCycleHandle::LateUpdate() {
    if (m_isDestoryProxy) NativePoolManager::Instance().FrameTurn();
}

void LifeCycleHandle::OnDestroy() {
    if (m_isDestoryProxy) NativeFramework::Destroy();
}

const Described<LifeCycleHandle> kLifeCycleHandle(kLifeCycleName);

}  // namespace vorn
