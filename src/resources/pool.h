// Named pools of a template's instances, under one root that is kept across scene loads and lies far out of
// sight. A pool's free instances are the children of its scene object.
#pragma once

#include "base/text.h"
#include "scene/behaviour.h"

namespace vorn {

class ObjectPool final : public Object {
public:
    ObjectPool(Ref<SceneObject> prefab, Transform& parent, std::string name);

    // The first free instance, which stays in the pool until the caller takes it out, or else a new one.
    Ref<SceneObject> Fetch();
    // Tells the object's first IPoolItem, and puts the object into the pool. It is not deactivated.
    void Recycle(const Ref<SceneObject>& object, bool worldPositionStays = false);
    void Recycle(const std::vector<Ref<SceneObject>>& objects);
    void RecycleChilds(const Ref<Transform>& transform);
    // With its free instances.
    void Destroy();
    // Adds that many free instances.
    void Instantiate(int count);

    static void Describe(Class<ObjectPool>& type);

private:
    Ref<SceneObject> _prefab;
    // Not its transform, which a rectangle's may replace.
    Ref<SceneObject> _parent;
    std::string _name;
};

class Pool final : public Behaviour {
public:
    // Made on first use. Empty when another object has taken the name "_Pool".
    static Ref<Pool> Instance();
    void Init() { _root = GetTransform(); }

    // A pool of that name that exists already is given as it is. The free instances of an inactive pool are
    // hidden.
    static Ref<ObjectPool> Create(const std::string& poolName, SceneObject& prefab, int count = 0,
                                  bool activePool = false);
    // Without such a pool these do nothing, and give nothing.
    static Ref<SceneObject> Fetch(std::string_view poolName);
    static bool HasPool(std::string_view poolName) { return static_cast<bool>(Find(poolName)); }
    static void Recycle(std::string_view poolName, const Ref<SceneObject>& object);
    static void Destroy(const std::string& poolName);
    // Forgets the pool, and leaves its objects.
    static void Remove(const std::string& poolName);

    static void Describe(Class<Pool, Behaviour>& type);

    // Inactive. Templates that were objects of a scene are kept under it.
    Ref<Transform> host;

private:
    static Ref<ObjectPool> Find(std::string_view poolName);

    Ref<Transform> _root;
    TextMap<Ref<ObjectPool>> _poolDict;
};

}  // namespace vorn
