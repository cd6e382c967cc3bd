// Shoots pooled UI objects out from its centre in random directions, a few a second for a while; each goes
// back to its pool once its life is over.
#pragma once

#include "base/delegate.h"
#include "scene/behaviour.h"

namespace vorn {

class ObjectPool;
class Tweener;

enum class EmitType { UI };

class CustomEmitter final : public Behaviour {
public:
    enum class Status { Run, Stop, Pause };

    // A paused run goes on from where it was.
    void StartEmit() { status = Status::Run; }
    void PauseEmit() { status = Status::Pause; }
    void StopEmit();

    // One pool for each template, by the template's name.
    const std::vector<Ref<ObjectPool>>& Pools() const { return m_pools; }

    static void Describe(Class<CustomEmitter, Behaviour>& type);

    EmitType emitType = EmitType::UI;
    bool playOnAwake = false;
    float duration = 1;
    float life = 5;
    float generateSpeed = 1;
    float speed = 10;
    bool isReverse = false;
    float innerRadius = 0, outterRadius = 0;
    std::vector<Ref<SceneObject>> emitObjects;
    Action<Ref<SceneObject>> onEmitGameObject;
    Status status = Status::Stop;
    float runTime = 0, gapTime = 0;

private:
    void Awake() override;
    void Update() override;

    void Emit();
    // Sends it out from the centre, and gives back the tween that moves it.
    Ref<Tweener> Launch(SceneObject& object);

    std::vector<Ref<ObjectPool>> m_pools;
};

}  // namespace vorn
