// The base of a component with one instance, found or made on first use. The instance goes with its scene,
// unless it keeps its object across scene loads itself.
#pragma once

#include "base/types/type.h"
#include "scene/behaviour.h"
#include "scene/scene_manager.h"

namespace vorn {

template <class T>
class ComponentSingleton : public Behaviour {
public:
    static Ref<T> Instance() {
        if (!m_Instance) m_Instance = SceneManager::FindComponent<T>();
        if (!m_Instance) {
            m_Instance =
                SceneObject::Create("Singleton of " + TypeOf<T>().Name())->template AddComponent<T>();
            static_cast<ComponentSingleton&>(*m_Instance).Init();
        }
        return m_Instance;
    }

protected:
    // Only for an instance that Instance has made.
    virtual void Init() {}

    void Awake() override {
        if (!m_Instance) m_Instance = static_cast<T*>(this);
    }
    void OnApplicationQuit() override { m_Instance = nullptr; }

private:
    static inline Ref<T> m_Instance;
};

}  // namespace vorn
