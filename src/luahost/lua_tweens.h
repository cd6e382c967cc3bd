// The tweens that scripts start through LuaHelper.
//
// A description table has "duration", "to" and, if it likes, "islocal", "ease", "unscaled" and "complete"; a
// rotation also "mode" and "loop". A step list is an array of them, each with the "ID" "Move", "Rotate",
// "Scale" or, in a sequence, "Delay".
#pragma once

#include "base/types/collections.h"
#include "script/lua_reference.h"
#include "tween/tween_sequence.h"
#include "tween/tweener.h"

namespace vorn {

class CanvasGroup;
class RectTransform;
class Transform;

class LuaTweens {
public:
    LuaTweens() = delete;

    // Both snap to whole units.
    static void DoAnchorPos3D(RectTransform& target, float x, float y, float z, float dur,
                              const Action<>& cb);
    static void DoAnchorPos(RectTransform& rectTrans, float x, float y, float dur, const Action<>& callback);
    static void DoScale(Transform& trans, float x, float y, float z, float dur, const Action<>& callback);
    static void DoRotate(Transform& trans, float x, float y, float z, float dur, const Action<>& callback);
    static void DoFade(CanvasGroup& canvasGroup, float val, float dur);

    // The steps side by side.
    static List<Ref<Tween>> SelTween(Transform& trans, const LuaTable& args);
    // The steps one after another.
    static Ref<TweenSequence> SeqTween(Transform& trans, const LuaTable& args, const Action<>& onComplete,
                                       bool unscaled);
    static Ref<TweenSequence> SeqLoopTween(Transform& trans, const LuaTable& args,
                                           const Action<>& onComplete);

    static Ref<Tweener> MoveTween(Transform& trans, const LuaTable& args);
    static Ref<Tweener> RotateTween(Transform& trans, const LuaTable& args);
    static Ref<Tweener> ScaleTween(Transform& trans, const LuaTable& args);

    static void KillTween(const Ref<Transform>& trans, bool useComplete);
};

}  // namespace vorn
