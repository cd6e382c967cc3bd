#include "battle/effect_manager.h"

#include "base/game_time.h"
#include "base/log.h"
#include "core/timing/scheduler.h"
#include "resources/object_dict_cache.h"

namespace vorn {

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

    if (m_playing == m_replays.size()) m_replays.emplace_back();
    Replay& replay = m_replays[m_playing++];
    replay.path.assign(path);
    replay.effect = effect;
    replay.callback = callback;
    replay.wait = WaitRealSeconds(duration);
    replay.wait.await_ready();
    replay.since = Time::FrameCount();
    replay.over = false;
    if (!m_handing || m_handing->IsDone()) m_handing = Scheduler::Instance()->StartRoutine(HandBackAll());
}

Routine EffectManager::HandBackAll() {
    while (m_playing > 0) {
        co_await NextFrame();
        HandBackThoseOver();
    }
}

// As a routine of each would: from the frame after its start, oldest first, its callback before it goes back.
void EffectManager::HandBackThoseOver() {
    // A callback may start replays, which come after these; the list may move meanwhile.
    const std::size_t count = m_playing;
    for (std::size_t index = 0; index < count; ++index) {
        if (m_replays[index].since == Time::FrameCount() || !m_replays[index].wait.IsOver()) continue;
        m_replays[index].over = true;
        const Ref<SceneObject> effect = std::exchange(m_replays[index].effect, nullptr);
        const Action<Ref<SceneObject>> callback = std::exchange(m_replays[index].callback, {});
        // One that went with its scene is no longer cached, and goes back to nothing; nor does one whose
        // callback failed.
        if (!effect) continue;
        if (callback && !Guarded([&] { callback(effect); })) continue;
        if (effect) m_cache->Push(m_replays[index].path, *effect);
    }
    std::size_t kept = 0;
    for (std::size_t index = 0; index < m_playing; ++index) {
        if (m_replays[index].over) continue;
        if (kept != index) std::swap(m_replays[kept], m_replays[index]);
        ++kept;
    }
    m_playing = kept;
}

bool EffectManager::PreLoadEffect(const std::string& path) const {
    return m_cache->Contains(path);
}

void EffectManager::Store(const std::string& path, SceneObject& effect) {
    m_cache->Push(path, effect);
}

}  // namespace vorn
