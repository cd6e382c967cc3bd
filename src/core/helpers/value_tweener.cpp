/*
 * Runs one tween per object. ValueTo resets the object's component and switches it on, Update then
 * adds each frame's time and passes the eased value to the update callback, and the last step
 * switches the component off before calling finish.
 */
#include "core/helpers/value_tweener.h"

#include "base/game_time.h"
#include "base/types/class.h"

namespace vorn {

Ref<ValueTweener> ValueTweener::ValueTo(const Ref<SceneObject>& obj, Vector3 from, Vector3 to, float duration,
                                        Action<Vector3> update, Action<> finish) {
    if (!obj) return nullptr;
    const Ref<ValueTweener> tweener = obj->GetOrAddComponent<ValueTweener>();
    tweener->_elapsedtime = 0;
    tweener->_working = true;
    tweener->SetEnabled(true);
    tweener->_from = from;
    tweener->_to = to;
    tweener->_duration = duration;
    tweener->_update = std::move(update);
    tweener->_finish = std::move(finish);
    return tweener;
}

Vector3 ValueTweener::QuadOut(Vector3 start, Vector3 end, float duration, float elapsedTime) {
    // Also keeps a zero duration away from the division below.
    if (elapsedTime >= duration) return end;
    const float t = elapsedTime / duration;
    // At half the duration t is 0.5 and the factor 0.5 * 1.5 = 0.75, so a move from 0 to 10
    // already stands at 7.5.
    return start + (end - start) * (t * (2 - t));
}

void ValueTweener::Update() {
    if (!_working) return;
    _elapsedtime += Time::DeltaTime();
    const bool done = _elapsedtime >= _duration;
    if (_update) _update(QuadOut(_from, _to, _duration, _elapsedtime));
    if (!done) return;
    _working = false;
    SetEnabled(false);
    if (_finish) _finish();
}

void ValueTweener::Describe(Class<ValueTweener, Behaviour>&) {}

const Described<ValueTweener> kValueTweener("GameApp.Util.ValueTweener");

}  // namespace vorn
