/*
 * Lays tweens on one timeline and seeks them by the sequence's own time. Each step's start is
 * fixed as it is appended; Show then passes every step that has started its share of the time, and
 * Rewind resets them all for another round. As a sequence is a tween itself, it can be a step of
 * another.
 */
#include "tween/tween_sequence.h"

#include <ranges>

#include "base/types/class.h"

namespace vorn {
namespace {

constexpr int kDeepestNesting = 8;

}  // namespace

Ref<TweenSequence> TweenSequence::Create(const Ref<Object>& target) {
    const Ref<TweenSequence> sequence = New<TweenSequence>(target);
    sequence->Launch();
    return sequence;
}

TweenSequence& TweenSequence::Append(Tween& tween) {
    CheckOpen();
    // A tween that has joined a sequence is no longer pending, so it cannot join twice. An open
    // sequence is pending, hence the separate test for itself.
    if (&tween == this || !tween.IsPending()) throw Error("only a new tween can join a sequence");
    if (const auto* inner = dynamic_cast<const TweenSequence*>(&tween)) {
        if (inner->m_depth == kDeepestNesting) throw Error("sequences nest at most {} deep", kDeepestNesting);
        m_depth = std::max(m_depth, inner->m_depth + 1);
    }
    tween.m_nested = true;
    m_steps.push_back({tween, m_length});
    // The duration is read once, so loops have to be set before the tween is appended. After an
    // endless step the length is infinite and later steps are never reached.
    m_length += tween.Duration();
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    CheckOpen();
    // Starts never go down, which the early return in Show relies on.
    if (seconds > 0) m_length += seconds;
    return *this;
}

void TweenSequence::CheckOpen() const {
    if (!IsPending()) throw Error("a sequence takes steps only until it begins");
}

void TweenSequence::Show(double timeInRound) {
    for (const auto& [tween, start] : m_steps) {
        // A step's callback may have killed the sequence, so this is asked before each step.
        if (timeInRound < start || m_ended) return;
        // Rounding must not leave the last step a hair short of its end.
        const bool passed = timeInRound >= m_length && std::isfinite(tween->Duration());
        tween->Seek(passed ? tween->Duration() : timeInRound - start);
    }
}

void TweenSequence::Rewind() {
    // Backwards, so that of two steps on one value, 0 to 1 and then 1 to 2, the first puts its 0
    // back last.
    for (const Step& step : std::views::reverse(m_steps)) step.tween->Reset();
}

bool TweenSequence::Changes(const Object& target, std::string_view property) const {
    return Tween::Changes(target, property) || std::ranges::any_of(m_steps, [&](const Step& step) {
               return step.tween->Changes(target, property);
           });
}

bool TweenSequence::HasLostTarget() const {
    return Tween::HasLostTarget() ||
           std::ranges::any_of(m_steps, [](const Step& step) { return step.tween->HasLostTarget(); });
}

void TweenSequence::Describe(Class<TweenSequence, Tween>& type) {
    type.Function("New", &Create, Names("target"), Defaults(nullptr))
        .Method("Append", &TweenSequence::Append, Names("tween"))
        .Method("AppendInterval", &TweenSequence::AppendInterval, Names("seconds"));
}

const Described<TweenSequence> kTweenSequence("Engine.Tweening.Sequence");

}  // namespace vorn
