// A node of the scene: a name, a transform, components and ordered children.
//
// An object that is in no scene is a template: none of its hooks runs, and Instantiate makes live copies of
// it.
#pragma once

#include <limits>

#include "base/types/member.h"
#include "scene/scene.h"
#include "scene/transform.h"

namespace vorn {

class Behaviour;

// Whether a look-up enters inactive objects.
enum class Include { ActiveOnly, Inactive };

class SceneObject final : public EngineObject {
    struct Key {};

public:
    static constexpr int kLastSibling = std::numeric_limits<int>::max();
    static constexpr int kLayers = 32;

    SceneObject(Key, std::string name) : EngineObject(std::move(name)) {}
    ~SceneObject() override;

    // A child of `parent` at its origin, else a root of the active scene.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);
    // A root that is in no scene. It lives for as long as a Ref holds it.
    static Ref<SceneObject> CreateTemplate(std::string name, const Type& transform = TypeOf<Transform>());

    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    int Layer() const { return m_layer; }
    void SetLayer(int layer);
    // A hidden object is left out of the look-ups by type and tag over all scenes. It is still found by name.
    bool IsHidden() const { return m_hidden; }
    void SetHidden(bool hidden) { m_hidden = hidden; }

    bool ActiveFlag() const { return m_activeFlag; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    const Scene& GetScene() const { return Root().m_scene; }
    bool IsTemplate() const { return GetScene() == Scene(); }
    // Takes its root out of its scene, so that no scene load destroys it.
    void KeepAcrossScenes();
    // Makes roots of the scene out of templates' roots. All are in place before the first one wakes.
    static void Enter(const Scene& scene, std::span<const Ref<SceneObject>> roots);
    // Likewise, under a parent, keeping its local position.
    void Enter(SceneObject& parent);

    Transform& GetTransform() const { return *m_transform; }
    Ref<SceneObject> Parent() const { return m_parent; }
    SceneObject& Root() const;
    const ChildList& Children() const { return m_children; }
    // True of the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    // By names with "/" between them, active or not. The empty path is the object itself.
    Ref<SceneObject> FindChild(std::string_view path) const;
    // Without a parent it becomes a root of the scene that it is in.
    void SetParent(const Ref<SceneObject>& parent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // The components that the type requires are added first.
    template <class T>
    Ref<T> AddComponent() {
        const Ref<T> component = New<T>();
        Attach(component);
        return component;
    }
    Ref<Component> AddComponent(const Type& type);
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }

    // In the order they were added, the transform first. Good until a component is added or destroyed.
    std::span<const Ref<Component>> Components() const { return m_components; }

    // T is a component class or an interface. "InChildren" goes depth first and "InParent" upwards, both from
    // this object itself, whether it is active or not.
    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Where::Here, Include::Inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Where::Here, Include::Inactive);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::ActiveOnly) const {
        return First<T>(Where::Below, include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::ActiveOnly) const {
        return All<T>(Where::Below, include);
    }
    template <class T>
    Ref<T> GetComponentInParent(Include include = Include::ActiveOnly) const {
        return First<T>(Where::Above, include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(Include include = Include::ActiveOnly) const {
        return All<T>(Where::Above, include);
    }

    Ref<Component> GetComponent(const Type& type) const;
    // By the full or the short name of its class, or of a base.
    Ref<Component> GetComponent(std::string_view typeName) const;
    std::vector<Ref<Component>> GetComponents(const Type& type) const;
    Ref<Component> GetComponentInChildren(const Type& type, Include include) const;
    std::vector<Ref<Component>> GetComponentsInChildren(const Type& type, Include include) const;
    Ref<Component> GetComponentInParent(const Type& type, Include include) const;
    std::vector<Ref<Component>> GetComponentsInParent(const Type& type, Include include) const;

    // Calls the described method of that name on each component that has one for these arguments, or one that
    // takes none. What a method throws is logged. False when none was called, as on an inactive object.
    bool SendMessage(std::string_view method, Arguments arguments = {});

    static void Describe(Class<SceneObject, EngineObject>& type);

private:
    friend class ChildList;
    friend class Component;
    friend class Transform;

    enum class Where { Here, Below, Above };

    // Shows each component to `visit` until that returns true, and gives that component.
    using Visitor = std::function<bool(Component&)>;
    Component* Search(Where where, Include include, const Visitor& visit) const;
    std::vector<Ref<Component>> AllOfType(const Type& type, Where where, Include include) const;
    Ref<Component> FirstOfType(const Type& type, Where where, Include include) const;

    template <class T>
    Ref<T> First(Where where, Include include) const {
        return Ref<Component>(
                   Search(where, include, [](Component& part) { return dynamic_cast<T*>(&part) != nullptr; }))
            .As<T>();
    }
    template <class T>
    std::vector<Ref<T>> All(Where where, Include include) const {
        std::vector<Ref<T>> found;
        Search(where, include, [&](Component& part) {
            if (Ref<T> match = Ref<Component>(part).As<T>()) found.push_back(std::move(match));
            return false;
        });
        return found;
    }

    void Attach(const Ref<Component>& component);
    void ReplaceTransform(const Ref<Transform>& transform);
    void Detach(Component& component);

    ChildList* Siblings() const;
    int Depth() const;
    int Height() const;
    void CheckParent(const SceneObject& parent) const;
    void Link(SceneObject* parent, const Scene& scene);
    void Unlink();
    void MoveTo(SceneObject* parent, bool worldPositionStays);

    using Behaviours = std::vector<Ref<Behaviour>>;
    void RefreshActivity(Behaviours& affected);
    void RefreshActivity();
    static void Reconcile(const Behaviours& behaviours);
    void Tell(Where where, void (Behaviour::*event)());

    void Dismantle() override;
    void SayFarewells(std::vector<Ref<EngineObject>>& gone);

    std::string m_tag;
    int m_layer = 0;
    bool m_hidden = false;
    bool m_activeFlag = true;
    bool m_activeInHierarchy = false;

    Scene m_scene;  // of a root
    SceneObject* m_parent = nullptr;
    int m_place = 0;  // among its siblings
    ChildList m_children;
    Transform* m_transform = nullptr;
    std::vector<Ref<Component>> m_components;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return GetSceneObject().GetComponent<T>();
}

}  // namespace vorn
