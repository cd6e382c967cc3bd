/*
 * Builds the hierarchy and keeps three things in step: who holds an object, whether it is active,
 * and which hooks its behaviours hear. Link and Unlink alone change an object's place, and their
 * callers refresh activity where it can change. RefreshActivity first sets the flags of the whole
 * subtree and gathers the behaviours affected, and only then lets Reconcile run their hooks. Hooks
 * may move or destroy objects, so methods hold references to what they still need and go over
 * copies of lists. A template is a root without a scene, which is why it is never active.
 */
#include "scene/scene_object.h"

#include "base/immortal.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "scene/behaviour.h"
#include "scene/describe_lookups.h"
#include "scene/scene_manager.h"

namespace vorn {
namespace {

// The hierarchy is walked by recursion, and no script may overflow the stack.
constexpr int kDeepestHierarchy = 500;

// The lists of behaviours that a change of activity affects, kept for the next change, so that switching
// objects on and off as lists recycle their rows allocates nothing. A hook may switch others in turn, and
// takes a list of its own.
struct AffectedLists {
    // A stack of emptied lists. A nested change pops another one, or starts a new one if none is
    // left.
    std::vector<std::vector<Ref<Behaviour>>> spare;
};

// What a matrix turns by, once its scale, signs and all, is taken out. Without a scale it does not turn.
Quaternion RotationOf(const Matrix4x4& matrix, Vector3 scale) {
    // The rotation is built from the y and z columns alone, so a zero x scale does no harm and is
    // not tested.
    if (scale.y == 0 || scale.z == 0) return {};
    const Vector4 forward = matrix.columns[2] / scale.z, up = matrix.columns[1] / scale.y;
    return Quaternion::LookRotation({forward.x, forward.y, forward.z}, {up.x, up.y, up.z});
}

}  // namespace

// Only a template is let go of without having been destroyed. What outlives it goes with it.
SceneObject::~SceneObject() {
    for (const Ref<Component>& component : m_components) {
        if (!component) continue;
        // Whoever still holds the component must not reach this object through it.
        component->m_owner = nullptr;
        component->Retire();
    }
    if (IsBeingDestroyed()) return;
    for (const Ref<SceneObject>& child : m_children.Items()) child->m_parent = nullptr;
}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> object = CreateTemplate(std::move(name));
    if (parent) {
        object->Enter(*parent);
    } else {
        // A new root goes through the same path as the roots of a scene being opened, as a list of
        // one.
        Enter(SceneManager::ActiveScene(), {&object, 1});
    }
    return object;
}

Ref<SceneObject> SceneObject::CreateTemplate(std::string name, const Type& transform) {
    const Ref<SceneObject> object = New<SceneObject>(Key(), std::move(name));
    const auto first = transform.Create().As<Ref<Transform>>();
    first->m_owner = object.Get();
    // A plain pointer; the component list holds the reference. The transform stays the first
    // component, and ReplaceTransform relies on that.
    object->m_transform = first.Get();
    object->m_components.push_back(first);
    return object;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayers) throw Error("a layer is 0 to {}, not {}", kLayers - 1, layer);
    m_layer = layer;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_activeFlag, active) == active) return;
    m_transform->OnRearranged();
    RefreshActivity();
}

void SceneObject::KeepAcrossScenes() {
    SceneObject& root = Root();
    if (root.IsTemplate() || root.IsBeingDestroyed() || root.m_scene == SceneManager::PersistentScene()) {
        return;
    }
    // The list of roots may hold the last reference, which Unlink takes away. Activity needs no
    // refresh here, since a root of either scene has an active surrounding.
    const Ref<SceneObject> keep(root);
    root.Unlink();
    root.Link(nullptr, SceneManager::PersistentScene());
}

void SceneObject::Enter(const Scene& scene, std::span<const Ref<SceneObject>> roots) {
    if (!scene.IsLoaded()) throw Error("the scene \"{}\" is not loaded", scene.Name());
    // Filled from all the roots before any hook runs, so the first hook already finds the other
    // roots in the scene.
    Behaviours woken;
    for (const Ref<SceneObject>& root : roots) {
        root->Unlink();
        root->Link(nullptr, scene);
        root->RefreshActivity(woken);
    }
    Reconcile(woken);
}

void SceneObject::Enter(SceneObject& parent) {
    // Throws before anything has changed, so a refused move leaves the object where it was.
    CheckParent(parent);
    const Ref<SceneObject> keep(this);
    Unlink();
    Link(&parent, {});
    RefreshActivity();
    parent.Tell(Where::Here, &Behaviour::OnChildrenChanged);
}

SceneObject& SceneObject::Root() const {
    const SceneObject* root = this;
    while (root->m_parent) root = root->m_parent;
    return const_cast<SceneObject&>(*root);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    // The end of the path, and of the recursion.
    if (path.empty()) return const_cast<SceneObject*>(this);
    const std::string_view name = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
    for (const Ref<SceneObject>& child : m_children.Items()) {
        if (child->Name() != name) continue;
        // Siblings may share a name. If the first \"A\" has no \"B\", the path \"A/B\" is tried
        // again from the next \"A\".
        if (Ref<SceneObject> found = child->FindChild(rest)) return found;
    }
    return nullptr;
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, bool worldPositionStays) {
    if (parent.Get() == m_parent || IsBeingDestroyed()) return;
    if (parent) {
        CheckParent(*parent);
        if (IsTemplate() != parent->IsTemplate()) {
            throw Error("\"{}\" cannot go under \"{}\": only one of them is a template", Name(),
                        parent->Name());
        }
    }
    // Both references are needed: the old parent's list may hold the last one to this object, and
    // a hook may destroy the old parent before it is told.
    const Ref<SceneObject> keep(this);
    const Ref<SceneObject> previous(m_parent);
    MoveTo(parent.Get(), worldPositionStays);

    RefreshActivity();
    Tell(Where::Below, &Behaviour::OnParentChanged);
    for (const Ref<SceneObject>& changed : {previous, parent}) {
        if (changed) changed->Tell(Where::Here, &Behaviour::OnChildrenChanged);
    }
}

int SceneObject::SiblingIndex() const {
    // A template's root is in no list, and counts as the first.
    return Siblings() ? Siblings()->IndexOf(*this) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    // Compares with the clamped index, so that asking for 99 among 3 siblings tells nobody when
    // the object is already at 2.
    if (!Siblings() || SiblingIndex() == Clamp(index, 0, Siblings()->Count() - 1)) return;
    Siblings()->Move(*this, index);
    m_transform->OnRearranged();
    if (m_parent) m_parent->Tell(Where::Here, &Behaviour::OnChildrenChanged);
}

Ref<Component> SceneObject::AddComponent(const Type& type) {
    if (!type.IsA(TypeOf<Component>()) || !type.CanCreate()) {
        throw Error("{} is not a component that can be added", type.Name());
    }
    // An object has exactly one transform. A type that the present one already satisfies returns
    // it; a more derived one is created, and Attach puts it in the place of the old.
    if (m_transform->GetType().IsA(type)) return m_transform;
    const auto component = type.Create().As<Ref<Component>>();
    Attach(component);
    return component;
}

Ref<Component> SceneObject::GetComponent(const Type& type) const {
    return FirstOfType(type, Where::Here, Include::Inactive);
}

Ref<Component> SceneObject::GetComponent(std::string_view typeName) const {
    return Search(Where::Here, Include::Inactive, [&](Component& component) {
        // Climbs the base types, so the name of a base also finds a component derived from it.
        // Either the full or the short name will do.
        const Type* type = &component.GetType();
        while (type && type->Name() != typeName && type->ShortName() != typeName) type = type->Base();
        return type != nullptr;
    });
}

std::vector<Ref<Component>> SceneObject::GetComponents(const Type& type) const {
    return AllOfType(type, Where::Here, Include::Inactive);
}

Ref<Component> SceneObject::GetComponentInChildren(const Type& type, Include include) const {
    return FirstOfType(type, Where::Below, include);
}

std::vector<Ref<Component>> SceneObject::GetComponentsInChildren(const Type& type, Include include) const {
    return AllOfType(type, Where::Below, include);
}

Ref<Component> SceneObject::GetComponentInParent(const Type& type, Include include) const {
    return FirstOfType(type, Where::Above, include);
}

std::vector<Ref<Component>> SceneObject::GetComponentsInParent(const Type& type, Include include) const {
    return AllOfType(type, Where::Above, include);
}

bool SceneObject::SendMessage(std::string_view method, Arguments arguments) {
    bool received = false;
    // A copy, since a method may add or remove components. Activity is tested again for each one,
    // so a method that switches the object off keeps the message from the rest.
    for (const Ref<Component>& component : std::vector(m_components)) {
        const Member* member =
            component && m_activeInHierarchy ? component->GetType().FindMember(method) : nullptr;
        if (!member || member->isStatic) continue;
        // A method that does not take these arguments is called without any, if it accepts that;
        // otherwise the component is passed over.
        const Arguments given = member->Accepts(component, arguments) ? arguments : Arguments();
        if (!member->Accepts(component, given)) continue;
        received = true;
        Guarded([&] { member->Call(component, given); });
    }
    return received;
}

Component* SceneObject::Search(Where where, Include include, const Visitor& visit) const {
    // The starting object's own components are visited whatever its activity; the filter applies
    // only to the objects above or below it. A visitor that returns true ends the search with that
    // component.
    for (const Ref<Component>& component : m_components) {
        if (component && visit(*component)) return component.Get();
    }
    const auto enters = [&](const SceneObject& object) {
        return include == Include::Inactive || object.m_activeFlag;
    };
    if (where == Where::Above) {
        // An inactive object hides itself and all between it and here, but not what is above it.
        const SceneObject* next = m_parent;
        // With parents A, B and C going up and only B inactive, the search starts at C. If C is
        // inactive too, nothing is left to search.
        for (const SceneObject* above = m_parent; above; above = above->m_parent) {
            if (!enters(*above)) next = above->m_parent;
        }
        for (; next; next = next->m_parent) {
            if (Component* found = next->Search(Where::Here, include, visit)) return found;
        }
    } else if (where == Where::Below) {
        for (const Ref<SceneObject>& child : m_children.Items()) {
            if (Component* found = enters(*child) ? child->Search(where, include, visit) : nullptr) {
                return found;
            }
        }
    }
    return nullptr;
}

std::vector<Ref<Component>> SceneObject::AllOfType(const Type& type, Where where, Include include) const {
    std::vector<Ref<Component>> found;
    // The visitor returns false each time, so that the search never stops early and passes every
    // component.
    Search(where, include, [&](Component& component) {
        if (component.GetType().IsA(type)) found.emplace_back(component);
        return false;
    });
    return found;
}

Ref<Component> SceneObject::FirstOfType(const Type& type, Where where, Include include) const {
    return Search(where, include, [&](Component& component) { return component.GetType().IsA(type); });
}

void SceneObject::Attach(const Ref<Component>& component) {
    // Requirements come first, so that they are there when this component's hooks run. Each goes
    // through AddComponent, and so brings its own requirements along.
    for (const Type* required : component->GetType().Requirements()) {
        if (!GetComponent(*required)) AddComponent(*required);
    }
    // Tested after the requirements, whose hooks may have begun the destruction of this object.
    if (IsBeingDestroyed()) throw Error("\"{}\" is being destroyed and takes no more components", Name());

    component->m_owner = this;
    if (const Ref<Transform> transform = component.As<Transform>()) return ReplaceTransform(transform);
    m_components.push_back(component);
    // The owner and the list entry must be set by now, since this may run the behaviour's first
    // hooks.
    if (const Ref<Behaviour> behaviour = component.As<Behaviour>()) behaviour->Reconcile();
}

void SceneObject::ReplaceTransform(const Ref<Transform>& transform) {
    // Replacing the front entry drops the list's reference, but the old transform is still read by
    // TakeOver, and retired only at the end.
    const Ref<Transform> previous(m_transform);
    previous->Invalidate();
    m_components.front() = transform;
    m_transform = transform.Get();
    transform->OnReparented();
    transform->TakeOver(*previous);
    // The children's transforms hang from this object's transform, which is now another one.
    for (const Ref<SceneObject>& child : m_children.Items()) child->m_transform->OnReparented();
    previous->m_owner = nullptr;
    previous->Retire();
}

void SceneObject::Detach(Component& component) {
    std::erase(m_components, &component);
}

// The list that holds this object: its parent's children, or its scene's roots. Null for the root
// of a template.
ChildList* SceneObject::Siblings() const {
    if (m_parent) return &m_parent->m_children;
    return m_scene.m_state ? &m_scene.m_state->roots : nullptr;
}

int SceneObject::Depth() const {
    return m_parent ? m_parent->Depth() + 1 : 1;
}

int SceneObject::Height() const {
    int below = 0;
    for (const Ref<SceneObject>& child : m_children.Items()) below = std::max(below, child->Height());
    return below + 1;
}

void SceneObject::CheckParent(const SceneObject& parent) const {
    // The first fault that applies is reported. A root has depth 1 and a leaf height 1, so a
    // subtree of height 2 may go under a parent at depth 498, which makes 500, while one of height
    // 3 may not. IsWithin also covers the object itself as its parent.
    const char* fault = parent.IsWithin(*this)                          ? "it would be inside itself"
                        : parent.IsBeingDestroyed()                     ? "that is being destroyed"
                        : parent.Depth() + Height() > kDeepestHierarchy ? "the hierarchy would be too deep"
                                                                        : nullptr;
    if (fault) throw Error("\"{}\" cannot go under \"{}\": {}", Name(), parent.Name(), fault);
}

void SceneObject::Link(SceneObject* parent, const Scene& scene) {
    m_parent = parent;
    // Only a root stores its scene. Both fields must be set before the next line, since Siblings
    // picks the list by them.
    m_scene = parent ? Scene() : scene;
    if (Siblings()) Siblings()->Append(*this);
    m_transform->Invalidate();
    m_transform->OnReparented();
}

void SceneObject::Unlink() {
    // Leaves the list while the parent and scene still tell which one it is; they are cleared
    // after.
    if (Siblings()) Siblings()->Remove(*this);
    m_parent = nullptr;
    m_scene = {};
}

void SceneObject::MoveTo(SceneObject* parent, bool worldPositionStays) {
    // What is rescued from a scene that is being unloaded must not stay in it.
    const Scene scene = IsTemplate() || GetScene().IsLoaded() ? GetScene() : SceneManager::ActiveScene();
    // The world values are read before the object is unlinked, while they still follow from the
    // old parent.
    const Vector3 position = m_transform->Position();
    const Quaternion rotation = m_transform->Rotation();
    const Vector3 scale = m_transform->WorldScale();
    const Matrix4x4 world = m_transform->LocalToWorld();
    const Vector3 before = m_parent ? m_parent->m_transform->WorldScale() : Uniform<Vector3>(1);
    Unlink();
    Link(parent, scene);
    if (!worldPositionStays) return;

    const Vector3 above = parent ? parent->m_transform->WorldScale() : Uniform<Vector3>(1);
    // Divides the new parent's scale out: a world scale of 6 under a parent of 2 becomes 3. Where
    // the parent's is 0, no local scale could restore it, and the world value is kept as it is.
    const Vector3 own =
        Combine(scale, above, [](float part, float over) { return over == 0 ? part : part / over; });
    m_transform->SetPosition(position);
    m_transform->SetRotation(rotation);
    m_transform->SetLocalScale(own);
    // Beside a mirror the rotations alone turn the wrong way, so they come from the matrices then, and a
    // mirror above stands on both sides of the local rotation: M * R * M, which turns about the mirrored
    // axis, the other way round when the mirror is odd.
    const auto negative = [](Vector3 v) { return v.x < 0 || v.y < 0 || v.z < 0; };
    // Without a negative scale before or after the move, the values set above are enough.
    if (!negative(before) && !negative(scale) && !negative(above)) return;
    const Quaternion turned =
        (parent ? RotationOf(parent->m_transform->LocalToWorld(), above) : Quaternion()).Inverse() *
        RotationOf(world, scale);
    // A parent scaled (-1, 1, 1) gives odd = -1 and factors (1, -1, -1): a turn about x stays, and
    // those about y and z are reversed. With (-1, -1, 1), odd is 1 and the factors are (-1, -1,
    // 1).
    const Vector3 signs = Combine(above, above, [](float part, float) { return part < 0 ? -1.0f : 1.0f; });
    const float odd = signs.x * signs.y * signs.z;
    m_transform->SetLocalRotation(
        {odd * signs.x * turned.x, odd * signs.y * turned.y, odd * signs.z * turned.z, turned.w});
}

// All flags are set before the first hook runs, so a hook sees the whole hierarchy as it will be.
void SceneObject::RefreshActivity() {
    std::vector<Behaviours>& spare = Global<AffectedLists>().spare;
    Behaviours affected;
    if (!spare.empty()) {
        affected.swap(spare.back());
        spare.pop_back();
    }
    const ScopeExit keep([&] {
        // Clearing lets go of the behaviours but keeps the memory for the next change. This runs
        // on a throw as well.
        affected.clear();
        spare.push_back(std::move(affected));
    });
    RefreshActivity(affected);
    Reconcile(affected);
}

void SceneObject::RefreshActivity(Behaviours& affected) {
    // A root counts as being under something active when it has a scene, so a template's whole
    // hierarchy stays inactive.
    const bool above = m_parent ? m_parent->m_activeInHierarchy : m_scene.m_state != nullptr;
    const bool active = above && m_activeFlag && !IsBeingDestroyed();
    // When the result is the same, nothing below can have changed either, and the subtree is
    // skipped.
    if (std::exchange(m_activeInHierarchy, active) == active) return;
    for (const Ref<Component>& component : m_components) {
        if (Ref<Behaviour> behaviour = component.As<Behaviour>()) affected.push_back(std::move(behaviour));
    }
    for (const Ref<SceneObject>& child : m_children.Items()) child->RefreshActivity(affected);
}

void SceneObject::Reconcile(const Behaviours& behaviours) {
    for (const Ref<Behaviour>& behaviour : behaviours) {
        if (behaviour) behaviour->Reconcile();
    }
}

void SceneObject::Tell(Where where, void (Behaviour::*event)()) {
    if (!m_activeInHierarchy) return;
    for (const Ref<Behaviour>& behaviour : All<Behaviour>(where, Include::ActiveOnly)) {
        // Tested just before each call, since an earlier hook may have destroyed a behaviour or
        // switched it off.
        if (behaviour && behaviour->HearsEvents()) Guarded([&] { (*behaviour.*event)(); });
    }
}

// Every OnDisable comes before the first OnDestroy, and the whole hierarchy can be reached until the last.
void SceneObject::Dismantle() {
    // Relies on destruction having begun, which makes this object count as inactive: the refresh
    // then switches the whole hierarchy off before any farewell.
    RefreshActivity();
    std::vector<Ref<EngineObject>> gone;
    SayFarewells(gone);

    // Unlink clears the parent, which is told only at the end, when the object is out of its list.
    const Ref<SceneObject> parent(m_parent);
    Unlink();
    for (const Ref<EngineObject>& object : gone) {
        // The list in gone still holds every part, so emptying the children here frees none of
        // them in the middle of the loop.
        if (auto* part = dynamic_cast<SceneObject*>(object.Get())) part->m_children = {};
        if (object) object->Retire();
    }
    if (parent) parent->Tell(Where::Here, &Behaviour::OnChildrenChanged);
}

void SceneObject::SayFarewells(std::vector<Ref<EngineObject>>& gone) {
    // An object comes before its components, and those before its children, so the parts are
    // retired from the top down.
    gone.emplace_back(this);
    for (const Ref<Component>& component : std::vector(m_components)) {
        // BeginDestruction lets each component through once, so one that is already going gets no
        // second farewell.
        if (!component || !component->BeginDestruction()) continue;
        gone.push_back(component);
        component->Farewell();
    }
    // A hook may have moved a child away, to keep it.
    for (const Ref<SceneObject>& child : m_children.Snapshot()) {
        if (!child || child->m_parent != this) continue;
        if (child->BeginDestruction()) {
            child->SayFarewells(gone);
        } else {
            // A child that is already being destroyed is not dismantled again, only taken out of
            // this hierarchy.
            child->Unlink();
        }
    }
}

void SceneObject::Describe(Class<SceneObject, EngineObject>& type) {
    // Scripts pass only a name, so what they create this way is a root of the active scene.
    type.Function(
            "New", [](std::string name) { return Create(std::move(name)); }, Names("name"),
            Defaults("New Object"))
        .Function("Find", &SceneManager::Find, Names("name"))
        .Function("FindWithTag", &SceneManager::FindWithTag, Names("tag"))
        .Function("FindAllWithTag", &SceneManager::FindAllWithTag, Names("tag"))
        .Property("tag", &SceneObject::Tag, &SceneObject::SetTag, Stored)
        .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer, Stored)
        .Property("hidden", &SceneObject::IsHidden, &SceneObject::SetHidden, Stored)
        .Stored("active", &SceneObject::ActiveFlag, &SceneObject::SetActive)
        .Property("activeFlag", &SceneObject::ActiveFlag)
        .Property("activeInHierarchy", &SceneObject::ActiveInHierarchy)
        .Property("scene", &SceneObject::GetScene)
        .Property("transform", &SceneObject::GetTransform)
        .Property("gameObject", [](SceneObject& self) -> SceneObject& { return self; })
        .Method("SetActive", &SceneObject::SetActive, Names("active"))
        .Method(
            "AddComponent", [](SceneObject& self, const Type& wanted) { return self.AddComponent(wanted); },
            Names("type"));
    DescribeLookups(type);
}

const Described<SceneObject> kSceneObject("Engine.SceneObject");

}  // namespace vorn
