// A few inactive scene objects by key, under a root in the scene that was active when it was made. An object
// that has been destroyed, as they are with that scene, is no longer cached.
#pragma once

#include "base/text.h"
#include "scene/scene_object.h"

namespace vorn {

class ObjectDictCache {
public:
    explicit ObjectDictCache(std::string name);

    // Activates the object. It stays cached, so the next call gives it again.
    bool TryPop(std::string_view key, Ref<SceneObject>* object) const;
    // Deactivates the object, and caches it unless the key has one.
    void Push(const std::string& key, SceneObject& object);
    bool Contains(std::string_view key) const { return static_cast<bool>(Find(key)); }

    // Destroys the cached objects.
    void DoClear();
    // Forgets the keys. Their objects stay under the root.
    void DoInternalClear();

    // How many keys it takes before it forgets them all.
    int MaxNum = 10;
    int CacheNum = 2;

private:
    void ForgetDestroyed();
    Ref<SceneObject> Find(std::string_view key) const;

    std::string _name;
    TextMap<Ref<SceneObject>> _cacheDict;
    std::vector<std::string> _cacheKeys;
    int _currKeys = 0;
    Ref<SceneObject> _root;
};

}  // namespace vorn
