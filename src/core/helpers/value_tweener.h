// Moves a 3-vector from one value to another over a time, easing out, and reports each step.
#pragma once

#include "base/delegate.h"
#include "base/maths/vector.h"
#include "scene/behaviour.h"

namespace vorn {

class ValueTweener final : public Behaviour {
public:
    // On the object's tweener, added when it has none, in place of the tween it was running.
    static Ref<ValueTweener> ValueTo(const Ref<SceneObject>& obj, Vector3 from, Vector3 to, float duration,
                                     Action<Vector3> update, Action<> finish);
    // Quadratic ease-out from start to end, at elapsedTime of duration.
    static Vector3 QuadOut(Vector3 start, Vector3 end, float duration, float elapsedTime);

    static void Describe(Class<ValueTweener, Behaviour>& type);

    Vector3 _from, _to;
    float _duration = 0;
    Action<Vector3> _update;
    Action<> _finish;
    float _elapsedtime = 0;
    bool _working = false;

private:
    void Update() override;
};

}  // namespace vorn
