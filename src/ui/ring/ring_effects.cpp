/*
 * Flies a copy of the centre card into or out of the ring when the data changes but the count does
 * not. PlayChangeState starts _Play as a routine, which copies the card, waits, runs two curve
 * tweens in turn, destroys the copy and then has the data source refresh. A Flight owns the copy,
 * the markers and the ring's lock, and its destructor gives them up however the routine ends.
 * Without a copy or an outside dummy the flight is left out, but the refresh still comes.
 */
#include "ui/ring/ring_effects.h"

#include "base/scope_exit.h"
#include "base/types/class.h"
#include "scene/cloning.h"
#include "ui/ring/curve_tweens.h"

namespace vorn {

// A call during a running effect is dropped, not queued. The action is stored even when it is
// empty, which clears the one of an earlier call.
void ScollRectBender3DEffect_Base::PlayChangeState(CloneAction cloneAction) {
    if (!scroller || scroller->isPlayingEffect) return;
    m_cloneAction = std::move(cloneAction);
    StartRoutine(_Play());
}

void ScollRectBender3DEffect_Base::Awake() {
    scroller = GetComponent<ScrollRectBender3D>();
    dataSource = GetComponent<ScrollRectBender3DDataSource>();
}

// Leaves the flight without a card when the centre slot is empty or the clone action gives
// nothing, so callers test Card() first. Source and card are set together: where there is a card
// there is a source.
void ScollRectBender3DEffect_Base::CopyCentreCard(Flight& flight) const {
    const Ref<ScrollRectBender3DSlot> centre = scroller->preSelectedSlot;
    const Ref<SceneObject> source = centre ? centre->contentObject : nullptr;
    if (!source) return;
    // Without a clone action the copy keeps its world pose, so it starts right over the card it
    // was made from.
    const Ref<SceneObject> copy =
        m_cloneAction ? m_cloneAction(source) : Clone(*source, {.keepsWorldPose = true}).As<SceneObject>();
    if (!copy) return;
    flight.m_source = source;
    flight.m_card = copy;
    if (dataSource && dataSource->initEffectCardCloneFunction) dataSource->initEffectCardCloneFunction(copy);
}

// Blocks a second effect as well as drags and clicks for as long as the flight lives. The ring is
// used untested, as PlayChangeState has checked it.
ScollRectBender3DEffect_Base::Flight::Flight(ScollRectBender3DEffect_Base& effect) : m_ring(effect.scroller) {
    m_ring->isPlayingEffect = m_ring->frezDragAndClick = true;
}

ScollRectBender3DEffect_Base::Flight::~Flight() {
    Land();
    // The ring may have gone while the routine was waiting.
    if (m_ring) m_ring->isPlayingEffect = m_ring->frezDragAndClick = false;
}

// The tween aims at a node, so a fixed point needs one of its own. Only the position is set; the
// card turns towards the rotation the marker was created with.
Ref<Transform> ScollRectBender3DEffect_Base::Flight::AddMarker(Vector3 position) {
    const Ref<SceneObject> marker = SceneObject::Create("marker");
    marker->GetTransform().SetPosition(position);
    m_markers.push_back(marker);
    return marker->GetTransform();
}

// The members are emptied as their objects are taken out, so a second call, such as the one from
// the destructor, finds nothing to destroy.
void ScollRectBender3DEffect_Base::Flight::Land() {
    if (m_card) std::exchange(m_card, nullptr)->DestroyNow();
    for (const Ref<SceneObject>& marker : std::exchange(m_markers, {})) {
        if (marker) marker->DestroyNow();
    }
}

// The fly-in reports "remove": the card that came in stands for one that the data lost.
Routine ScollRectBender3DEffect_AddCenterCountNotChange::_Play() {
    // Held in the routine's own frame, so the code after the wait reads no member of the effect.
    const Ref<ScrollRectBender3D> ring = scroller;
    const Ref<ScrollRectBender3DDataSource> source = dataSource;
    // Declared before the flight and so run after its destructor: the ring is unlocked before the
    // centre slot updates again. The slot is looked up at that moment, so it is the one selected
    // then.
    const ScopeExit resume([ring] {
        if (ring && ring->preSelectedSlot) ring->preSelectedSlot->pauseUpdate = false;
    });
    Flight flight(*this);
    CopyCentreCard(flight);
    if (const Ref<SceneObject> card = flight.Card(); card && gotoOutSideDummy) {
        Transform& place = card->GetTransform();
        // Both goals are taken from the copy's place in the ring, before it is moved outside. With
        // that place at z = 0 and outShowOffSet 3, they lie at z = -1 and z = -3.
        const Vector3 front = place.Position() + Vector3{0, 0, -1};
        const Ref<Transform> near = flight.AddMarker(front);
        const Ref<Transform> nearer = flight.AddMarker(place.Position() + Vector3{0, 0, -1} * outShowOffSet);
        // Off the ring, the copy is no longer carried along when the ring moves.
        card->SetParent(nullptr);
        place.SetPosition(gotoOutSideDummy->Position());
        place.SetRotation(gotoOutSideDummy->Rotation());
        // The copy waits at the outside dummy, comes in to the first marker on the gotoOutSize
        // curves, then goes on to the second on the stay curves.
        ActionOneByOne steps(WaitInstruction::List{
            std::make_shared<Waiter>(middleDelay),
            std::make_shared<TweenToTargetTransfomByCurve>(place, near, gotoOutSizeCurve_Position,
                                                           gotoOutSizeCurve_Rotation, 0.0f, 0.0f),
            std::make_shared<TweenToTargetTransfomByCurve>(place, nearer, stayCurve_Position,
                                                           stayCurve_Rotation, 0.0f, 0.0f),
        });
        co_await steps;
    }
    // The copy has to be gone before the refresh, or it could be seen together with the refreshed
    // cards.
    flight.Land();
    // The flight is still alive here, so the ring stays locked during the refresh.
    if (source) source->SlotCountChangeRefreshData("remove");
}

// The fly-out reports "add".
Routine ScollRectBender3DEffect_RemoveCenterCountNotChange::_Play() {
    const Ref<ScrollRectBender3DDataSource> source = dataSource;
    Flight flight(*this);
    CopyCentreCard(flight);
    if (const Ref<SceneObject> card = flight.Card(); card && gotoOutSideDummy) {
        Transform& place = card->GetTransform();
        // Marks the copy's place in the ring before the copy is shifted. The first tween brings it
        // back to this point, and the second takes it to the outside dummy, whose pose is read at
        // each step.
        const Ref<Transform> marker = flight.AddMarker(place.Position());
        card->SetParent(nullptr);
        // Half a unit out of the ring, towards the viewer.
        const Transform& from = flight.Source()->GetTransform();
        place.SetPosition(from.Position() - from.Forward() * 0.5f);
        ActionOneByOne steps(WaitInstruction::List{
            std::make_shared<Waiter>(middleDelay),
            std::make_shared<TweenToTargetTransfomByCurve>(place, marker, stayCurve_Position,
                                                           stayCurve_Rotation, 0.0f, 0.0f),
            std::make_shared<TweenToTargetTransfomByCurve>(place, gotoOutSideDummy, gotoOutSizeCurve_Position,
                                                           gotoOutSizeCurve_Rotation, 0.0f, 0.0f),
        });
        // The steps live in the routine's frame and so last through the wait.
        co_await steps;
    }
    flight.Land();
    if (source) source->SlotCountChangeRefreshData("add");
}

void ScollRectBender3DEffect_Base::Describe(Class<ScollRectBender3DEffect_Base, Behaviour>& type) {
    using Self = ScollRectBender3DEffect_Base;
    type.Method("PlayChangeState", &Self::PlayChangeState, Names("cloneAction"))
        .Field("middleDelay", &Self::middleDelay, Stored)
        .Field("outShowOffSet", &Self::outShowOffSet, Stored)
        .Field("stayCurve_Position", &Self::stayCurve_Position, Stored)
        .Field("stayCurve_Rotation", &Self::stayCurve_Rotation, Stored)
        .Field("gotoOutSideDummy", &Self::gotoOutSideDummy, Stored)
        .Field("gotoOutSizeCurve_Position", &Self::gotoOutSizeCurve_Position, Stored)
        .Field("gotoOutSizeCurve_Rotation", &Self::gotoOutSizeCurve_Rotation, Stored)
        .Field("processGarbageCards", &Self::processGarbageCards)
        .Stored("scroller", &Self::scroller)
        .Stored("dataSource", &Self::dataSource);
}

const Described<ScollRectBender3DEffect_Base> kEffectBase("ScollRectBender3DEffect_Base");
const Described<ScollRectBender3DEffect_AddCenterCountNotChange> kAddEffect(
    "ScollRectBender3DEffect_AddCenterCountNotChange");
const Described<ScollRectBender3DEffect_RemoveCenterCountNotChange> kRemoveEffect(
    "ScollRectBender3DEffect_RemoveCenterCountNotChange");

}  // namespace vorn
