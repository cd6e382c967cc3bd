// Replays effects from a cache by path, each for a time of real seconds, after which it goes back in. There
// is one, made on first use.
#pragma once

#include <memory>

#include "base/delegate.h"
#include "base/immortal.h"
#include "base/routine.h"
#include "scene/scene_object.h"

namespace vorn {

class ObjectDictCache;

class EffectManager {
public:
    EffectManager();
    ~EffectManager();

    static EffectManager& Instance();

    // Nothing for a path that is not cached. The effect stands at the world's origin under `parent`.
    void PlayEffect(const std::string& path, float duration, const Action<Ref<SceneObject>>& callback,
                    const Ref<Transform>& parent);
    // Only asks whether the path is cached.
    bool PreLoadEffect(const std::string& path) const;
    // Puts an effect into the cache under its path, inactive.
    void Store(const std::string& path, SceneObject& effect);

    ObjectDictCache& Cache() { return *m_cache; }

private:
    // An effect that plays until its wait is over, when the callback takes it and it goes back in.
    struct Replay {
        std::string path;
        Ref<SceneObject> effect;
        Action<Ref<SceneObject>> callback;
        WaitRealSeconds wait{0};
        int since = 0;
        bool over = false;
    };

    // One routine on the scheduler waits for all of them, so that a replay starts without a routine of its
    // own. It ends when none is left.
    Routine HandBackAll();
    void HandBackThoseOver();

    std::unique_ptr<ObjectDictCache> m_cache;
    // The first m_playing, in the order they started; the rest keep their room for the next.
    std::vector<Replay> m_replays;
    std::size_t m_playing = 0;
    Ref<RunningRoutine> m_handing;
};

}  // namespace vorn
