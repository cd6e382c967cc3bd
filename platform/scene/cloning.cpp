/*
 * Copies in two passes. The first pairs every object of the hierarchy with its counterpart, made
 * new or already present in the target. The second copies the stored members, when even a
 * reference to a part further down the tree has a counterpart to point at. Clone then names the
 * copy, puts it in the scene and looks up the counterpart of the object it was given.
 */
#include "scene/cloning.h"

#include "base/error.h"
#include "base/profiler_markers.h"
#include "base/scope_exit.h"
#include "base/types/collections.h"
#include "scene/scene_manager.h"

namespace vorn {
namespace {

const ProfilerMarker kInstantiateMarker("Instantiate");

// Plain objects are copied wherever they are met, so one that holds itself would never end.
constexpr int kDeepestValue = 64;

class Cloner {
public:
    Ref<SceneObject> CopyHierarchy(const SceneObject& original) {
        const Ref<SceneObject> copy =
            SceneObject::CreateTemplate(original.Name(), original.GetTransform().GetType());
        CopyOnto(original, *copy);
        return copy;
    }

    void CopyOnto(const SceneObject& original, SceneObject& target) {
        CopyStructure(original, target);
        for (const auto& [from, to] : m_order) CopyMembers(from, to);
    }

    // Only the asset itself is paired: a reference to itself becomes the copy, while other engine
    // objects that it refers to stay shared.
    Ref<EngineObject> CopyAsset(const EngineObject& original) {
        const auto copy = original.GetType().Create().As<Ref<EngineObject>>();
        Pair(original, copy);
        CopyMembers(Box(original), copy);
        return copy;
    }

    Ref<EngineObject> CounterpartOf(const EngineObject& original) const { return m_copies.at(&original); }

private:
    void Pair(const EngineObject& original, const Ref<EngineObject>& copy) {
        // The map answers look-ups, and the vector keeps the order of pairing for the second pass,
        // which the map could not give.
        m_copies.emplace(&original, copy);
        m_order.emplace_back(Box(original), copy);
    }

    // The copy may have parts already, from a template: the component of the original's class at the same
    // place among those of that class, and the child of the same name, are taken rather than added.
    void CopyStructure(const SceneObject& original, SceneObject& copy) {
        Pair(original, copy);
        const Type& transform = original.GetTransform().GetType();
        if (!copy.GetTransform().GetType().IsA(transform)) copy.AddComponent(transform);
        Pair(original.GetTransform(), copy.GetTransform());
        std::unordered_map<const Type*, std::size_t> ofClass;
        // The first component is the transform, paired above.
        for (const Ref<Component>& component : original.Components().subspan(1)) {
            const Type& type = component->GetType();
            // The counter for a class starts at 0 and rises with each component of it, so the
            // original's second one of a class asks for index 1.
            Pair(*component, ComponentAt(copy, type, ofClass[&type]++));
        }
        // Taken before any child is added, so that a new child is not mistaken for an inherited
        // one when a later sibling has the same name.
        std::vector<Ref<SceneObject>> inherited = copy.Children().Snapshot();
        for (const Ref<SceneObject>& child : original.Children().Items())
            CopyStructure(*child, *ChildFor(*child, copy, inherited));
    }

    static Ref<Component> ComponentAt(SceneObject& object, const Type& type, std::size_t index) {
        for (const Ref<Component>& component : object.Components()) {
            // The index falls only on a component of exactly this class: 1 passes over the first
            // and returns the second. If there are too few, one is added.
            if (component->GetType() == type && index-- == 0) return component;
        }
        return object.AddComponent(type);
    }

    static Ref<SceneObject> ChildFor(const SceneObject& original, SceneObject& parent,
                                     std::vector<Ref<SceneObject>>& inherited) {
        for (Ref<SceneObject>& child : inherited) {
            // Taking a child empties its slot, so two siblings of the same name get different
            // counterparts.
            if (child && child->Name() == original.Name()) return std::exchange(child, nullptr);
        }
        const Ref<SceneObject> child =
            SceneObject::CreateTemplate(original.Name(), original.GetTransform().GetType());
        child->Enter(parent);
        return child;
    }

    void CopyMembers(const Variant& from, const Variant& to) {
        // Counts the calls now nested, not the values copied: 64 may be open, and the next one
        // throws. The count is restored on a throw as well.
        if (m_depth == kDeepestValue) {
            throw Error("a {} holds itself and cannot be cloned", from.GetType().Name());
        }
        ++m_depth;
        const ScopeExit leave([&] { --m_depth; });
        for (const Member* member : from.GetType().StoredMembers()) {
            member->Set(to, CopyValue(member->Get(from)));
        }
    }

    Variant CopyValue(Variant value) {
        if (value.GetKind() == Kind::Object) return CopyObject(value);
        // The record is both source and target: each stored member is read, copied and set back,
        // which replaces the references in it. Trivial records are returned as they are.
        if (value.GetKind() == Kind::Record && !value.GetType().Traits().trivial) CopyMembers(value, value);
        return value;
    }

    // The order of the cases matters. Engine objects are settled first, so they are swapped or
    // shared but never copied here. A sequence is rebuilt from its copied elements, and an object
    // whose type cannot be created is shared.
    Variant CopyObject(const Variant& value) {
        const Object& object = value.As<Object>();
        const Type& type = object.GetType();
        if (const auto* engineObject = dynamic_cast<const EngineObject*>(&object)) {
            const auto inside = m_copies.find(engineObject);
            return inside == m_copies.end() ? value : inside->second;
        }
        if (const auto* sequence = dynamic_cast<const Sequence*>(&object)) {
            std::vector<Variant> elements;
            for (const Variant& element : sequence->Elements()) elements.push_back(CopyValue(element));
            return Sequence::Create(type, std::move(elements));
        }
        if (!type.CanCreate()) return value;

        Variant copy = type.Create();
        if (const auto* dictionary = dynamic_cast<const Dictionary*>(&object)) {
            for (const auto& [key, entry] : dictionary->Entries()) {
                // Keys are copied too, so a key that is a part of the original becomes its
                // counterpart.
                copy.As<Dictionary>().Set(CopyValue(key), CopyValue(entry));
            }
        }
        CopyMembers(value, copy);
        return copy;
    }

    std::unordered_map<const EngineObject*, Ref<EngineObject>> m_copies;
    std::vector<std::pair<Variant, Variant>> m_order;
    int m_depth = 0;
};

void Place(const Ref<SceneObject>& copy, const Transform& original, Placement placement) {
    if (placement.keepsWorldPose) {
        placement.position = original.Position();
        placement.rotation = original.Rotation();
    }
    // Held back until it stands where it belongs.
    const bool active = copy->ActiveFlag();
    copy->SetActive(false);
    if (placement.parent) {
        copy->Enter(placement.parent->GetSceneObject());
    } else {
        SceneObject::Enter(SceneManager::ActiveScene(), {&copy, 1});
    }
    // The Ref is empty if entering the scene has destroyed the copy.
    if (!copy) return;
    // These are world values, so they are set once the parent is in place.
    if (placement.position) copy->GetTransform().SetPosition(*placement.position);
    if (placement.rotation) copy->GetTransform().SetRotation(*placement.rotation);
    copy->SetActive(active);
}

}  // namespace

void CopyOnto(const SceneObject& original, SceneObject& target) {
    Cloner().CopyOnto(original, target);
}

Ref<EngineObject> Clone(const EngineObject& original, const Placement& placement) {
    const auto measured = kInstantiateMarker.Measure();
    const auto* component = dynamic_cast<const Component*>(&original);
    const auto* object =
        component ? &component->GetSceneObject() : dynamic_cast<const SceneObject*>(&original);

    Cloner cloner;
    const Ref<EngineObject> copy = object ? cloner.CopyHierarchy(*object) : cloner.CopyAsset(original);
    copy->SetName(original.Name() + "(Clone)");
    if (object) Place(copy.As<SceneObject>(), object->GetTransform(), placement);
    return cloner.CounterpartOf(original);
}

}  // namespace vorn
