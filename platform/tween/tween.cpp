/*
 * Plays the launched tweens from one shared list, which the frame loop goes through once a frame.
 * Advance adds the frame's time and passes the total to Seek, which works out the round and drives
 * the subclass through Show and Rewind. A nested tween is skipped here, as its sequence calls Seek
 * and Reset on it instead. Ended tweens leave the list only after the whole pass.
 */
#include "tween/tween.h"

#include "base/game_time.h"
#include "base/immortal.h"
#include "base/maths/scalar.h"
#include "base/types/class.h"
#include "scene/frame_loop.h"

namespace vorn {
namespace {

// The references here keep a tween playing when nobody else holds it.
struct Playing {
    std::vector<Ref<Tween>> tweens;
    bool hooked = false;
};

}  // namespace

void Tween::KillAll(const Object& target, bool complete, std::string_view property) {
    // Gathered first, because completing one may run callbacks that launch tweens and so change
    // the list. Nested ones are reached through their sequence.
    std::vector<Ref<Tween>> doomed;
    for (const Ref<Tween>& tween : Global<Playing>().tweens) {
        if (!tween->m_nested && tween->Changes(target, property)) doomed.push_back(tween);
    }
    for (const Ref<Tween>& tween : doomed) tween->Kill(complete);
}

Tween& Tween::SetLoops(int rounds, LoopType type) {
    m_rounds = rounds < 0 ? kForever : std::max(rounds, 1);
    m_loopType = type;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    m_unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(const TweenCallback& callback) {
    m_onComplete = callback;
    return *this;
}

Tween& Tween::OnLoop(const TweenLoopCallback& callback) {
    m_onLoop = callback;
    return *this;
}

double Tween::Duration() const {
    // Tested apart, since kForever is -1 and would give a negative length.
    return m_rounds == kForever ? kInfinity : RoundLength() * m_rounds;
}

void Tween::Kill(bool complete) {
    // Seeking the end shows the last value and runs the callbacks. It is guarded so that the tween
    // still ends if something throws.
    if (complete && std::isfinite(Duration())) Guarded([&] { Seek(Duration()); });
    m_ended = true;
    m_onComplete = {};
    m_onLoop = {};
}

void Tween::Launch() {
    Playing& playing = Global<Playing>();
    if (!std::exchange(playing.hooked, true)) {
        FrameLoop::At(Slot::Tweens) += &AdvanceAll;
        // Drops all tweens without completing them; both handlers stay for later launches.
        FrameLoop::At(Slot::EndTweens) += [] { Global<Playing>().tweens.clear(); };
    }
    m_launchFrame = Time::FrameCount();
    playing.tweens.push_back(this);
}

bool Tween::Changes(const Object& target, std::string_view property) const {
    return m_target == &target && property.empty();
}

void Tween::AdvanceAll() {
    std::vector<Ref<Tween>>& tweens = Global<Playing>().tweens;
    // By index, because callbacks launch further tweens.
    for (std::size_t index = 0; index < tweens.size(); ++index) tweens[index]->Advance();
    // A nested tween can go, as its sequence holds a reference of its own.
    std::erase_if(tweens, [](const Ref<Tween>& tween) { return tween->m_ended || tween->m_nested; });
}

void Tween::Advance() {
    // A tween launched by a callback is still reached in the same pass, and this keeps that
    // frame's time from counting.
    if (m_nested || m_launchFrame == Time::FrameCount()) return;
    m_elapsed += m_unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (!Guarded([&] { Seek(m_elapsed); }) || m_complete || !IsActive()) Kill();
}

// A callback may end the tween at any point, so each stage asks again.
void Tween::Seek(double time) {
    const auto isRunning = [&] { return !m_complete && IsActive(); };
    if (!isRunning()) return;
    m_begun = true;

    const double length = RoundLength();
    const bool over = time >= Duration();
    // With 3 rounds of 2 seconds, 4.5 is round 2 at 0.5, and 7 is over and shows round 2 at its
    // end. An endless tween of no length passes one round a call.
    const double round = over ? m_rounds - 1 : length > 0 ? std::floor(time / length) : m_round + 1;
    // The old round is shown at its end before the next begins, so a long frame does not skip its
    // last value. Rounds passed over in one go share a single OnLoop.
    if (round > m_round) Show(length);
    if (round > m_round && isRunning()) BeginRound(round);
    if (isRunning()) Show(over || length == 0 ? length : std::fmod(time, length));
    if (over && isRunning()) Complete();
}

void Tween::BeginRound(double round) {
    // Set before Rewind, which for an incremental tweener starts from the rounds already passed.
    m_round = round;
    Rewind();
    m_onLoop.InvokeGuarded(ToInt(round));
}

void Tween::Complete() {
    // Set before the callback, so that a Kill(true) inside it does not complete the tween twice.
    m_complete = true;
    m_onComplete.InvokeGuarded();
}

void Tween::Reset() {
    // A step that never began has nothing to take back, and rewinding it would make a tweener read
    // its start value too early.
    if (!std::exchange(m_begun, false) || !IsActive()) return;
    m_round = 0;
    m_complete = false;
    Rewind();
}

void Sequenceable::Describe(Class<Sequenceable>& type) {
    type.Property("duration", &Sequenceable::Duration);
}

void Tween::Describe(Class<Tween, Sequenceable>& type) {
    type.Function(
            "KillAll", [](Object& target, bool complete) { KillAll(target, complete); },
            Names("target", "complete"), Defaults(false))
        .Method("SetLoops", &Tween::SetLoops, Names("rounds: below 0 for ever", "type"),
                Defaults(LoopType::Restart))
        .Method("SetUnscaled", &Tween::SetUnscaled, Names("unscaled"))
        .Method("OnComplete", &Tween::OnComplete, Names("callback"))
        .Method("OnLoop", &Tween::OnLoop, Names("callback"))
        .Method("Kill", &Tween::Kill, Names("complete"), Defaults(false))
        .Property("active", &Tween::IsActive);
}

const Described<Sequenceable> kSequenceable("Engine.Tweening.Core.Sequenceable");
const Described<Tween> kTween("Engine.Tweening.Tween");
const DescribedEnum<LoopType> kLoopType("Engine.Tweening.LoopType", {{"Restart", LoopType::Restart},
                                                                     {"Incremental", LoopType::Incremental}});

}  // namespace vorn
