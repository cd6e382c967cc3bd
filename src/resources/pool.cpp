/*
 * Hands out and takes back instances of templates, with the scene hierarchy as the store: an
 * instance is free while it is a child of its pool's parent object. Pool is the single behaviour
 * that maps names to ObjectPools, and its static functions go through Instance, which builds the
 * root on first use. Create makes the parent object, fills the pool through Instantiate and
 * Recycle, and then registers it. Fetch and Recycle by name look the pool up and pass the call on.
 */
#include "resources/pool.h"

#include "base/immortal.h"
#include "resources/pool_item.h"
#include "scene/cloning.h"
#include "scene/scene_manager.h"

namespace vorn {
namespace {

constexpr const char* kRootName = "_Pool";
constexpr float kFarAway = -89757;

Immortal<Ref<Pool>> s_instance;

}  // namespace

ObjectPool::ObjectPool(Ref<SceneObject> prefab, Transform& parent, std::string name)
    : _prefab(std::move(prefab)), _parent(parent.GetSceneObject()), _name(std::move(name)) {}

Ref<SceneObject> ObjectPool::Fetch() {
    const Transform& parent = _parent->GetTransform();
    // The child is not detached here. Two calls in a row give the same instance unless the caller
    // has moved the first one to another parent in between.
    return parent.ChildCount() > 0 ? Ref(parent.GetChild(0).GetSceneObject()) : vorn::Instantiate(*_prefab);
}

void ObjectPool::Recycle(const Ref<SceneObject>& object, bool worldPositionStays) {
    if (!object) return;
    if (const Ref<IPoolItem> item = object->GetComponent<IPoolItem>()) item->OnRecycle();
    // Checked again because OnRecycle may have destroyed the object.
    if (object) object->SetParent(*_parent, worldPositionStays);
}

void ObjectPool::Recycle(const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) Recycle(object);
}

void ObjectPool::RecycleChilds(const Ref<Transform>& transform) {
    if (!transform) return;
    // A hook may take children away.
    for (int left = transform->ChildCount(); left > 0 && transform && transform->ChildCount() > 0; --left) {
        // A recycled child normally leaves the transform, so the next one is at index 0. The loop
        // counts down from the number of children at the start, so it also ends when the transform
        // is the pool's own parent and the children stay under it.
        Recycle(transform->GetChild(0).GetSceneObject());
    }
}

void ObjectPool::Destroy() {
    if (!_parent) return;
    // The dictionary may hold the last reference to this pool. Without this one, Remove could
    // delete the object before _parent is used below.
    const Ref<ObjectPool> keep(this);
    Pool::Remove(_name);
    _parent->Destroy();
}

void ObjectPool::Instantiate(int count) {
    for (int made = 0; made < count; ++made) Recycle(vorn::Instantiate(*_prefab));
}

Ref<Pool> Pool::Instance() {
    // When there is no instance but the name is taken, this returns the empty reference, which
    // Find turns into an error.
    if (*s_instance || SceneManager::Find(kRootName)) return *s_instance;
    const Ref<SceneObject> root = SceneObject::Create(kRootName);
    root->GetTransform().SetPosition(Uniform<Vector3>(kFarAway));
    root->KeepAcrossScenes();
    const Ref<SceneObject> host = SceneObject::Create("Host", root);
    host->SetActive(false);

    const Ref<Pool> pool = root->AddComponent<Pool>();
    pool->host = host->GetTransform();
    // Create reads _root to place the parents of the pools, so this has to run before the instance
    // is handed out.
    pool->Init();
    return *s_instance = pool;
}

Ref<ObjectPool> Pool::Create(const std::string& poolName, SceneObject& prefab, int count, bool activePool) {
    // For an existing pool the other arguments are ignored: no instances are added and its
    // template stays the same.
    if (Ref<ObjectPool> existing = Find(poolName)) return existing;
    const Ref<Pool> self = Instance();
    const Ref<SceneObject> parent = SceneObject::Create(poolName, self->_root->GetSceneObject());
    parent->SetActive(activePool);
    // The host is inactive, so a template taken from a scene vanishes from view and is kept across
    // scene loads along with the root.
    if (!prefab.IsTemplate()) prefab.GetTransform().SetParent(self->host);

    const Ref<ObjectPool> pool = New<ObjectPool>(prefab, parent->GetTransform(), poolName);
    // Filling runs the OnRecycle hooks while the pool is not yet in the dictionary, so a hook
    // cannot find it by name.
    pool->Instantiate(count);
    return self->_poolDict[poolName] = pool;
}

Ref<SceneObject> Pool::Fetch(std::string_view poolName) {
    const Ref<ObjectPool> pool = Find(poolName);
    return pool ? pool->Fetch() : nullptr;
}

void Pool::Recycle(std::string_view poolName, const Ref<SceneObject>& object) {
    if (const Ref<ObjectPool> pool = Find(poolName)) pool->Recycle(object);
}

void Pool::Destroy(const std::string& poolName) {
    if (const Ref<ObjectPool> pool = Find(poolName)) pool->Destroy();
    // ObjectPool::Destroy returns early when the parent object is already gone, so the entry is
    // erased here as well.
    Remove(poolName);
}

void Pool::Remove(const std::string& poolName) {
    Instance()->_poolDict.erase(poolName);
}

Ref<ObjectPool> Pool::Find(std::string_view poolName) {
    const Ref<Pool> self = Instance();
    if (!self) throw Error("there are no pools: another object is named \"{}\"", kRootName);
    const auto found = self->_poolDict.find(poolName);
    return found == self->_poolDict.end() ? nullptr : found->second;
}

void ObjectPool::Describe(Class<ObjectPool>& type) {
    using Objects = std::vector<Ref<SceneObject>>;
    type.Constructor<Ref<SceneObject>, Transform&, std::string>(Names("template", "parent", "name"))
        .Method("Fetch", &ObjectPool::Fetch)
        .Method("Recycle", Overload<const Ref<SceneObject>&, bool>(&ObjectPool::Recycle),
                Names("object", "worldPositionStays"), Defaults(false))
        .Method("Recycle", Overload<const Objects&>(&ObjectPool::Recycle), Names("objects"))
        .Method("RecycleChilds", &ObjectPool::RecycleChilds, Names("transform"))
        .Method("Destroy", &ObjectPool::Destroy)
        .Method("Instantiate", &ObjectPool::Instantiate, Names("count"));
}

void Pool::Describe(Class<Pool, Behaviour>& type) {
    type.Function("Create", &Create, Names("poolName", "template", "count", "activePool"), Defaults(0, false))
        .Function("Fetch", &Fetch, Names("poolName"))
        .Function("HasPool", &HasPool, Names("poolName"))
        .Function("Recycle", &Recycle, Names("poolName", "object"))
        .Function("Destroy", &Destroy, Names("poolName"))
        .Function("Remove", &Remove, Names("poolName"))
        .Field("host", &Pool::host);
}

const Described<ObjectPool> kObjectPool("GameApp.Pool.ObjectPool");
const Described<Pool> kPool("GameApp.Pool.Pool");

}  // namespace vorn
