// The base of everything that the engine can destroy: scene objects, components and assets.
//
// Once destroyed, an object is out of reach of every Ref. It is freed, with all that it holds, at the end of
// that frame, so `this` stays good in a call that the destruction interrupted.
#pragma once

#include <string>

#include "base/ref.h"

namespace vorn {

class EngineObject : public Object {
public:
    virtual const std::string& Name() const { return m_name; }
    virtual void SetName(std::string name) { m_name = std::move(name); }
    int InstanceId() const { return m_instanceId; }

    // At the end of the frame, or of the first frame that is `delay` seconds of game time later.
    void Destroy(float delay = 0);
    void DestroyNow();
    // From the start of its destruction, while it can still be reached.
    bool IsBeingDestroyed() const { return m_beingDestroyed; }

    std::string ToString() const override;

    // For the frame loop: destroys what is due, and frees what has been destroyed.
    static void FinishDestruction();

    static void Describe(Class<EngineObject>& type);

protected:
    explicit EngineObject(std::string name = {});

    // Takes the object out of whatever knows it. It can still be reached.
    virtual void Dismantle() {}
    // Throws for an object that cannot be destroyed on its own.
    virtual void CheckDestroyable() const {}

private:
    friend class SceneObject;

    // False when it has begun before.
    bool BeginDestruction() { return !std::exchange(m_beingDestroyed, true); }
    void Retire();

    std::string m_name;
    int m_instanceId;
    bool m_beingDestroyed = false;
};

}  // namespace vorn
