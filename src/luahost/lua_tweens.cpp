/*
 * Turns the numbers and tables that scripts pass into tweens on transforms, rect transforms and
 * canvas groups. The Do methods hand plain numbers straight to the tween library, while MoveTween,
 * RotateTween and ScaleTween read a description table through Common and then apply its settings
 * to the tween that they make. SelTween and SeqTween walk a step list, where TweenOf picks the
 * maker by the step's "ID". No state is kept here, so a caller reaches a tween later through the
 * returned reference or through KillTween.
 */
#include "luahost/lua_tweens.h"

#include "base/text.h"
#include "script/lua_delegate.h"
#include "tween/transform_tweens.h"
#include "uikit/ui_tweens.h"

namespace vorn {
namespace {

// Read through its text form, so "0.5" does as well as 0.5.
template <class Number>
Number NumberIn(const LuaTable& table, const char* field) {
    const std::string text = table.Get(field).ToString();
    const std::optional<Number> number = ParseNumber<Number>(text);
    // Text such as "inf" may parse as a number, hence the second test: a duration has to be
    // finite.
    if (!number || !std::isfinite(*number)) throw Error("the tween's \"{}\" cannot be {}", field, text);
    return *number;
}

// A missing flag reads as false, so a switch is off unless the table sets it.
bool FlagIn(const LuaTable& table, const char* field) {
    return table.Get(field).As<std::optional<bool>>().value_or(false);
}

RotateMode ModeIn(const LuaTable& table) {
    // The field is optional, so nil is tested before NumberIn, which throws for text that is no
    // number.
    const int mode = table.Get("mode").IsNil() ? 0 : NumberIn<int>(table, "mode");
    // Only 1 to 3 are cast. A 2 is taken as it is, while 0, -1 or 7 becomes Shortest, so no other
    // number gets into the enumeration.
    return mode >= 1 && mode <= 3 ? static_cast<RotateMode>(mode) : RotateMode::Shortest;
}

Space SpaceIn(const LuaTable& table) {
    return FlagIn(table, "islocal") ? Space::Self : Space::World;
}

// What every description has. It is read whole before a tween is made, so a bad field starts nothing.
struct Common {
    explicit Common(const LuaTable& table)
        : duration(NumberIn<float>(table, "duration")), unscaled(FlagIn(table, "unscaled")) {
        // Without "ease" the member keeps its initial Ease::Default.
        if (const auto name = table.Get("ease").As<std::optional<std::string>>()) ease = ParseEase(*name);
        if (const auto function = table.Get("complete").As<Ref<LuaFunction>>()) {
            complete = TweenCallback::Unchecked(LuaDelegate::Convert(TypeOf<TweenCallback>(), {function}));
        }
    }

    // Gives back the tweener that it was given, so the three makers can end with this call.
    Ref<Tweener> ApplyTo(const Ref<Tweener>& tweener) const {
        tweener->SetEase(ease).SetUnscaled(unscaled).OnComplete(complete);
        return tweener;
    }

    float duration;
    bool unscaled;
    Ease ease = Ease::Default;
    TweenCallback complete;
};

void CallWhenComplete(Tween& tween, const Action<>& callback) {
    tween.OnComplete(TweenCallback::Unchecked(callback));
}

// Lua arrays start at 1, so the index runs up to and including the length. The callers get the
// whole list before they make their first tween.
std::vector<Ref<LuaTable>> StepsIn(const LuaTable& list) {
    std::vector<Ref<LuaTable>> steps;
    for (int index = 1; index <= list.Length(); ++index) {
        steps.emplace_back(list.Get(index).As<Ref<LuaTable>>());
    }
    return steps;
}

// Empty for a step that is no tween.
Ref<Tweener> TweenOf(Transform& transform, const LuaTable& step) {
    // "Delay" and unknown IDs both end in null, and the callers pass over such a step.
    const Variant id = step.Get("ID");
    if (id == "Move") return LuaTweens::MoveTween(transform, step);
    if (id == "Rotate") return LuaTweens::RotateTween(transform, step);
    if (id == "Scale") return LuaTweens::ScaleTween(transform, step);
    return nullptr;
}

}  // namespace

void LuaTweens::DoAnchorPos3D(RectTransform& target, float x, float y, float z, float dur,
                              const Action<>& cb) {
    CallWhenComplete(*TweenAnchoredPosition3D(target, {x, y, z}, dur, Snapping::On), cb);
}

void LuaTweens::DoAnchorPos(RectTransform& rectTrans, float x, float y, float dur, const Action<>& callback) {
    CallWhenComplete(*TweenAnchoredPosition(rectTrans, {x, y}, dur, Snapping::On), callback);
}

void LuaTweens::DoScale(Transform& trans, float x, float y, float z, float dur, const Action<>& callback) {
    CallWhenComplete(*TweenScale(trans, {x, y, z}, dur), callback);
}

void LuaTweens::DoRotate(Transform& trans, float x, float y, float z, float dur, const Action<>& callback) {
    CallWhenComplete(*TweenRotate(trans, {x, y, z}, dur), callback);
}

void LuaTweens::DoFade(CanvasGroup& canvasGroup, float val, float dur) {
    TweenFade(canvasGroup, val, dur);
}

List<Ref<Tween>> LuaTweens::SelTween(Transform& trans, const LuaTable& args) {
    const List<Ref<Tween>> tweens;
    try {
        for (const Ref<LuaTable>& step : StepsIn(args)) {
            if (const Ref<Tweener> tween = TweenOf(trans, *step)) tweens.Add(tween);
        }
    } catch (const std::exception&) {
        // When the third of three steps has a bad field, the first two tweens already exist. They
        // are killed before the error goes on, so the caller gets either the full list or no tween
        // at all.
        for (const Ref<Tween>& tween : tweens) tween->Kill();
        throw;
    }
    return tweens;
}

Ref<TweenSequence> LuaTweens::SeqTween(Transform& trans, const LuaTable& args, const Action<>& onComplete,
                                       bool unscaled) {
    const Ref<TweenSequence> sequence = TweenSequence::Create(trans);
    try {
        for (const Ref<LuaTable>& step : StepsIn(args)) {
            // A delay only adds a gap. TweenOf then returns null for the same step, so nothing
            // more is appended: a Move of 1 second, a Delay of 0.5 and a Scale let the Scale start
            // at 1.5 seconds.
            if (step->Get("ID") == "Delay") sequence->AppendInterval(NumberIn<float>(*step, "duration"));
            if (const Ref<Tweener> tween = TweenOf(trans, *step)) sequence->Append(*tween);
        }
    } catch (const std::exception&) {
        // The half-built sequence is killed, so that no partial list is left to play.
        sequence->Kill();
        throw;
    }
    CallWhenComplete(sequence->SetUnscaled(unscaled), onComplete);
    return sequence;
}

Ref<TweenSequence> LuaTweens::SeqLoopTween(Transform& trans, const LuaTable& args,
                                           const Action<>& onComplete) {
    const Ref<TweenSequence> sequence = SeqTween(trans, args, onComplete, false);
    // Loops are set on the finished sequence, so a bad step has thrown before this point.
    sequence->SetLoops(Tween::kForever);
    return sequence;
}

Ref<Tweener> LuaTweens::MoveTween(Transform& trans, const LuaTable& args) {
    const Common common(args);
    return common.ApplyTo(TweenMove(trans, args.Get("to").As<Vector3>(), common.duration, SpaceIn(args)));
}

Ref<Tweener> LuaTweens::RotateTween(Transform& trans, const LuaTable& args) {
    const Common common(args);
    // Read before the tween is made, as the fields in Common are: an error here leaves nothing to
    // kill.
    const bool loops = FlagIn(args, "loop");
    // Scripts give the target as a quaternion, but TweenRotate takes Euler angles.
    const Vector3 angles = args.Get("to").As<Quaternion>().EulerAngles();
    const Ref<Tweener> tweener = TweenRotate(trans, angles, common.duration, ModeIn(args), SpaceIn(args));
    if (loops) tweener->SetLoops(Tween::kForever, LoopType::Incremental);
    return common.ApplyTo(tweener);
}

// TweenScale takes no space, so "islocal" is not read for a scale.
Ref<Tweener> LuaTweens::ScaleTween(Transform& trans, const LuaTable& args) {
    const Common common(args);
    return common.ApplyTo(TweenScale(trans, args.Get("to").As<Vector3>(), common.duration));
}

// A null transform is accepted and nothing happens.
void LuaTweens::KillTween(const Ref<Transform>& trans, bool useComplete) {
    if (trans) Tween::KillAll(*trans, useComplete);
}

}  // namespace vorn
