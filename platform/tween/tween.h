// A change that runs over time. It plays from the frame after the one that made it, whether or not anyone
// keeps it, and ends when it is complete, when it is killed or when its target is destroyed.
//
//   TweenScale(transform, {2, 2, 2}, 0.3f)->SetEase(Ease::OutBack).OnComplete({this, &Card::Reveal});
#pragma once

#include "base/delegate.h"
#include "tween/ease.h"

namespace vorn {

using TweenCallback = Delegate<void(), "Engine.Tweening.TweenCallback">;
using TweenLoopCallback = Delegate<void(int), "Engine.Tweening.TweenCallback_">;

enum class LoopType {
    Restart,
    Incremental,  // a tweener's round goes on from where the last one ended
};

// What takes up time in a sequence.
class Sequenceable : public Object {
public:
    // In seconds, all rounds together; infinite for one that loops for ever.
    virtual double Duration() const = 0;

    static void Describe(Class<Sequenceable>& type);
};

class Tween : public Sequenceable {
public:
    static constexpr int kForever = -1;

    // Kills the target's tweens, and the sequences that hold one; with a property, only those that change it.
    static void KillAll(const Object& target, bool complete = false, std::string_view property = {});

    Tween& SetLoops(int rounds, LoopType type = LoopType::Restart);
    Tween& SetUnscaled(bool unscaled);
    // Each replaces the callback before it. What a callback throws is logged.
    Tween& OnComplete(const TweenCallback& callback);
    // Gets the number of rounds that have passed, as the next one begins.
    Tween& OnLoop(const TweenLoopCallback& callback);

    double Duration() const final;
    bool IsActive() const { return !m_ended && !HasLostTarget(); }
    // One that loops for ever cannot be completed, and stops where it is.
    void Kill(bool complete = false);

    static void Describe(Class<Tween, Sequenceable>& type);

protected:
    explicit Tween(Ref<Object> target) : m_target(std::move(target)) {}

    // Joins the tweens that play by themselves.
    void Launch();
    // Until it begins, or becomes a step of a sequence.
    bool IsPending() const { return !m_begun && !m_nested && !m_ended; }
    // How many whole rounds lie under the present one: 0 unless the loop is incremental.
    double RoundsBuiltOn() const { return m_loopType == LoopType::Incremental ? m_round : 0; }

    virtual double RoundLength() const = 0;
    virtual void Show(double timeInRound) = 0;
    // Takes back what the round has done.
    virtual void Rewind() = 0;
    virtual bool Changes(const Object& target, std::string_view property) const;
    virtual bool HasLostTarget() const { return m_target.GetLife() && !m_target; }

private:
    friend class TweenSequence;

    static void AdvanceAll();
    void Advance();
    void Seek(double time);
    void BeginRound(double round);
    void Complete();
    // For a step whose sequence begins another round.
    void Reset();

    Ref<Object> m_target;
    TweenCallback m_onComplete;
    TweenLoopCallback m_onLoop;
    LoopType m_loopType = LoopType::Restart;
    int m_rounds = 1;
    int m_launchFrame = 0;
    double m_elapsed = 0;
    double m_round = 0;
    bool m_unscaled = false;
    bool m_nested = false;
    bool m_begun = false;
    bool m_complete = false;
    bool m_ended = false;
};

}  // namespace vorn
