// A set of root objects that is loaded and unloaded as one. Copies of a Scene are the same scene.
#pragma once

#include <memory>
#include <string>

#include "scene/child_list.h"

namespace vorn {

class Scene {
public:
    // No scene: that of a template.
    Scene() = default;

    bool IsLoaded() const { return m_state && m_state->loaded; }
    std::string Name() const { return m_state ? m_state->name : std::string(); }
    int RootCount() const { return m_state ? m_state->roots.Count() : 0; }
    std::vector<Ref<SceneObject>> Roots() const;
    bool operator==(const Scene&) const = default;

    static void Describe(Class<Scene>& type);

private:
    friend class SceneManager;
    friend class SceneObject;

    struct State {
        std::string name;
        ChildList roots;
        bool loaded = true;
    };

    explicit Scene(std::string name) : m_state(std::make_shared<State>(State{std::move(name)})) {}

    std::shared_ptr<State> m_state;
};

}  // namespace vorn
