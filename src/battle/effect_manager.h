// Replays effects from a cache by path, each for a time of real seconds, after which it goes back in. There
// is one, made on first use.
#pragma once

#include <memory>

#include "base/delegate.h"
#include "base/immortal.h"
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
    std::unique_ptr<ObjectDictCache> m_cache;
};

}  // namespace vorn
