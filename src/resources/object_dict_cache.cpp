/*
 * Keeps scene objects in a dictionary by key, beside a list of those keys and a count of them.
 * Push first drops entries whose objects are gone, then forgets every key if the cache is full,
 * and only then adds the new one. Find treats a destroyed object as absent.
 */
#include "resources/object_dict_cache.h"

#include "base/log.h"

namespace vorn {

ObjectDictCache::ObjectDictCache(std::string name)
    : _name(std::move(name)), _root(SceneObject::Create(_name)) {}

bool ObjectDictCache::TryPop(std::string_view key, Ref<SceneObject>* object) const {
    *object = Find(key);
    if (*object) (*object)->SetActive(true);
    return static_cast<bool>(*object);
}

void ObjectDictCache::Push(const std::string& key, SceneObject& object) {
    if (!Contains(key)) {
        ForgetDestroyed();
        // With MaxNum at 10, the eleventh key empties the cache and is then held alone.
        if (_currKeys >= MaxNum) DoInternalClear();
        // The root is destroyed with its scene, so it is made again before it is used as a parent.
        if (!_root) _root = SceneObject::Create(_name);
        object.SetParent(_root);
        _cacheDict[key] = object;
        _cacheKeys.push_back(key);
        ++_currKeys;
    }
    object.SetActive(false);
}

void ObjectDictCache::DoClear() {
    // The loop owns the old dictionary, so a hook that runs during Destroy cannot disturb the
    // iteration.
    for (const auto& [key, object] : std::exchange(_cacheDict, {})) {
        if (object) object->Destroy();
    }
    _cacheKeys.clear();
    _currKeys = 0;
}

void ObjectDictCache::DoInternalClear() {
    // The span below needs at least _currKeys entries.
    if (std::ssize(_cacheKeys) < _currKeys) {
        return Log::Error("ObjectDictCache.DoInternalClear, impossible!{},{}", _currKeys, _cacheKeys.size());
    }
    for (const std::string& key : std::span(_cacheKeys).first(_currKeys)) _cacheDict.erase(key);
    _cacheKeys.erase(_cacheKeys.begin(), _cacheKeys.begin() + std::exchange(_currKeys, 0));
}

void ObjectDictCache::ForgetDestroyed() {
    std::erase_if(_cacheDict, [](const auto& entry) { return !entry.second; });
    _currKeys -= std::erase_if(_cacheKeys, [&](const std::string& key) { return !Contains(key); });
}

Ref<SceneObject> ObjectDictCache::Find(std::string_view key) const {
    const auto found = _cacheDict.find(key);
    return found != _cacheDict.end() && found->second ? found->second : nullptr;
}

}  // namespace vorn
