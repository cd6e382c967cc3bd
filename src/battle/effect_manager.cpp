#include "battle/effect_manager.h"

#include "core/timing/scheduler.h"
#include "resources/object_dict_cache.h"

namespace vorn {
namespace {

Routine HandBack(ObjectDictCache& cache, std::string path, Ref<SceneObject> effect, float duration,
                 Action<Ref<SceneObject>> callback) {
    co_await WaitRealSeconds(duration);
    // One that went with its scene is no longer cached, and goes back to nothing.
    if (!effect) co_return;
    if (callback) callback(effect);
    if (effect) cache.Push(path, *effect);
}

}  // namespace

EffectManager::EffectManager() : m_cache(std::make_unique<ObjectDictCache>("EffectPool")) {
    m_cache->MaxNum = 10;
    m_cache->CacheNum = 2;
}

EffectManager::~EffectManager() = default;

EffectManager& EffectManager::Instance() {
    static Immortal<EffectManager> instance;
    return *instance;
}

void EffectManager::PlayEffect(const std::string& path, float duration,
                               const Action<Ref<SceneObject>>& callback, const Ref<Transform>& parent) {
    Ref<SceneObject> effect;
    if (!m_cache->TryPop(path, &effect) || !effect) return;
    effect->SetActive(true);
    Transform& transform = effect->GetTransform();
    transform.SetParent(parent, true);
    transform.SetPosition({});
    transform.SetLocalScale({1, 1, 1});
    transform.SetRotation({});
    Scheduler::Instance()->StartRoutine(HandBack(*m_cache, path, effect, duration, callback));
}

bool EffectManager::PreLoadEffect(const std::string& path) const {
    return m_cache->Contains(path);
}

void EffectManager::Store(const std::string& path, SceneObject& effect) {
    m_cache->Push(path, effect);
}

}  // namespace vorn
