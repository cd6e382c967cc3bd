/*
 * Places slots at the corners of a regular polygon and keeps a moving window of data indexes on
 * them. The target angle drives the ring: drags and jumps change it, and an update picks the
 * nearest data index from it, eases it towards that index's angle unless a slot is spinning the
 * ring, and turns the centre object. When the selection changes, the slots around it take their
 * data indexes and the data source is asked to refresh those that appear or vanish. A slot sorts
 * its own drag into a spin, which goes to the ring, or a pull-out, which goes to the data source.
 * Init has to come first, since selection and updates do nothing without slots.
 */
#include "ui/ring/scroll_rect_bender_3d.h"

#include "base/error.h"
#include "base/game_time.h"
#include "base/scope_exit.h"
#include "base/types/class.h"
#include "ui/ring/dragging_card.h"

namespace vorn {
namespace {

// Below this, in square pixels, a drag has not yet shown which way it goes.
constexpr float kUndecidedMovement = 0.1f;
// How fast the ring and the slots' content ease to where they go, per second.
constexpr float kEasing = 10;
// A tenth of a degree to a card.
constexpr int kMostSlots = 3600;

void SwitchTopCamera(bool on) {
    // The camera is null until an Init has found one, and again after an Init that finds none.
    if (ScrollRectBender3D::topCamera) ScrollRectBender3D::topCamera->GetSceneObject().SetActive(on);
}

}  // namespace

// Only sets the goal; Update moves the content there over the following frames.
void ScrollRectBender3DSlot::DoSelected() {
    targetScale = {1, 1, 1};
    targetLocalPosition = {};
}

void ScrollRectBender3DSlot::DoDeSelected() {
    targetScale = {1, 1, 1};
    targetLocalPosition = {};
}

void ScrollRectBender3DSlot::Refresh(bool force) {
    if (force || isShown != needShow) {
        // During this call isShown still holds the old state and needShow the new one, so the
        // callback can tell a slot that appears from one that vanishes. If the callback throws,
        // isShown stays as it was and the next Refresh tries again.
        if (owner && owner->dataSource) owner->dataSource->RefreshSlot(this);
        isShown = needShow;
    }
    // A hidden slot takes no pointers.
    if (collder) collder->SetEnabled(isShown);
}

void ScrollRectBender3DSlot::OnBeginDrag(PointerEvent& event) {
    if (!owner) return;
    DraggingCard::usingCamera = ScrollRectBender3D::topCamera;
    // The direction is open again for each drag. Decide measures from this start position, not
    // from one event to the next, so slow movements add up.
    dragState = 0;
    beginDragPosition = event.position;
}

void ScrollRectBender3DSlot::OnDrag(PointerEvent& event) {
    if (!owner || !event.dragging) return;
    if (dragState == 0) Decide(event.position - beginDragPosition);
    // Not an else branch: the event that decides for a spin already turns the ring by its own
    // delta.
    if (dragState == 1) owner->OnCardDrag(event.delta);
}

void ScrollRectBender3DSlot::OnEndDrag(PointerEvent& event) {
    // The drag is over also when the scripts fail to hear of it.
    const ScopeExit end([this] {
        EndDrag();
        SwitchTopCamera(false);
    });
    // Only a pull-out is reported. The direction compares the end with the start: from y 100 to
    // 160 is up, while ending at 100 or lower is not. EndDrag wipes the start position, so it must
    // run after this.
    if (dragState == -1 && event.dragging && owner && owner->dataSource) {
        owner->dataSource->DoSlotEndDragging(this, event.position.y - beginDragPosition.y > 0);
    }
}

void ScrollRectBender3DSlot::OnPointerClick(PointerEvent& event) {
    // A release that belongs to a drag is not taken for a click.
    if (isShown && !event.dragging && owner && owner->dataSource) owner->dataSource->DoClickSlot(this);
}

void ScrollRectBender3DSlot::Update() {
    if (pauseUpdate || !owner) return;
    // With 40 slots a step is 9 degrees, so data index 5 at a target of 27 degrees gives 5 - 3 = 2
    // cards past the centre. It is kept up to date for a slot without content too.
    degree = static_cast<float>(dataIndex) - owner->TargetEulerY() / owner->DegreeStep();
    if (!contentObject) return;
    Transform& content = contentObject->GetTransform();
    content.SetLocalPosition(Lerp(content.LocalPosition(), targetLocalPosition, kEasing * Time::DeltaTime()));
}

// The first movement decides the whole drag.
void ScrollRectBender3DSlot::Decide(Vector2 movement) {
    // The limit applies to the squared length: a movement of 0.3 pixels gives 0.09 and waits, one
    // of a whole pixel decides.
    if (SqrMagnitude(movement) < kUndecidedMovement) return;
    // The comparison is strict, so an exact diagonal such as (5, 5) counts as a pull-out. For a
    // spin the ring's own dragState is set as well, which stops DoUpdate from snapping to a card
    // under the finger.
    if (std::abs(movement.x) > std::abs(movement.y)) {
        dragState = owner->dragState = 1;
        return;
    }
    dragState = -1;
    SwitchTopCamera(true);
    if (owner->dataSource) owner->dataSource->DoSlotBeginDrag(this);
}

void ScrollRectBender3DSlot::EndDrag() {
    // Only the slot that spins the ring releases it; the end of another slot's undecided drag or
    // pull-out leaves the ring's state alone. A second call finds dragState at 0 and changes
    // nothing more, so OnEndDrag and OnDisable may both come here.
    if (dragState == 1 && owner) owner->dragState = 0;
    if (dragState != 0) SwitchTopCamera(false);
    dragState = 0;
    beginDragPosition = {};
}

void ScrollRectBender3DDataSource::RefreshSlot(const Ref<ScrollRectBender3DSlot>& slot) const {
    if (slotRefreshFunction) slotRefreshFunction(slot);
}

void ScrollRectBender3DDataSource::SlotCountChangeRefreshData(const std::string& operation) const {
    if (slotCountChangeRefreshData) slotCountChangeRefreshData(operation);
}

void ScrollRectBender3DDataSource::ChangeStateWithEffect(const std::string& key) const {
    if (changeStateWithEffectFunction) changeStateWithEffectFunction(key);
}

void ScrollRectBender3DDataSource::ProcessEffectGarbage(const Ref<SceneObject>& garbage) const {
    // Once a function is set, the object is handed to it and is not destroyed here.
    if (processEffectGarbageFunction) {
        processEffectGarbageFunction(garbage);
    } else if (garbage) {
        garbage->DestroyNow();
    }
}

void ScrollRectBender3DDataSource::DoSlotEndDragging(const Ref<ScrollRectBender3DSlot>& slot,
                                                     bool trueIsUp) const {
    if (slot && slotEndDragFunction) slotEndDragFunction(slot, trueIsUp);
}

// Afterwards GetDataCount answers 0, and RefreshSlot and CenterSlotChange do nothing, so a ring
// that still holds this source gets harmless answers from them.
void ScrollRectBender3DDataSource::OnDestroy() {
    dataCountFunction = nullptr;
    centerSlotChangeFunction = slotRefreshFunction = nullptr;
}

void ScrollRectBender3D::Init(int headTileBlankCount_, int showCardsNum_, int fullRingCount_) {
    // Fewer slots make no ring, one standing at an infinite radius.
    if (fullRingCount_ < 2 || fullRingCount_ > kMostSlots) {
        throw Error("a ring has 2 to {} slots, not {}", kMostSlots, fullRingCount_);
    }
    const Ref<SceneObject> cameraNode = GetSceneObject().FindChild("topcamera");
    // The camera is static, so the latest Init of any ring decides which one is used.
    topCamera = cameraNode ? cameraNode->GetComponent<Camera>() : nullptr;
    SwitchTopCamera(false);
    showCardsNum = showCardsNum_;
    fullRingCount = fullRingCount_;
    // Must be set before ReCalculateRotationRange below, which asks it for the data count.
    dataSource = GetComponent<ScrollRectBender3DDataSource>();

    // A second Init builds the ring anew.
    if (centerObjectTransform) centerObjectTransform->GetSceneObject().DestroyNow();
    m_slots.clear();
    // With no previous selection, the next SelectSlotAndRefresh cannot return early and so fills
    // the new slots even when the index is the same as before.
    preSelectedSlot = selected = nullptr;

    // Half the angle between two neighbouring slots. Slots at the radius cardWidth / (2 sin half)
    // stand exactly one card width apart. For 40 slots of width 1.55, half is 4.5 degrees and the
    // radius about 9.88.
    const float half = kPi / static_cast<float>(fullRingCount);
    const Ref<SceneObject> center = SceneObject::Create("*Center");
    center->SetParent(GetSceneObject());
    centerObjectTransform = center->GetTransform();
    ringRadius = cardWidth / (2 * std::sin(half));
    // The tangent gives the distance from the centre to the middle of a polygon side, about 9.85
    // in the same example. Pushed forward by that much, the ring has its front close to the
    // origin.
    centerObjectTransform->SetPosition(kForward * (cardWidth / (2 * std::tan(half))));

    allSlots = {};
    for (int index = 0; index < fullRingCount; ++index) {
        const Ref<ScrollRectBender3DSlot> slot = CreateSlot(index);
        Transform& place = slot->GetTransform();
        place.SetParent(centerObjectTransform);
        // Slot 0 stands at 270 degrees, which is straight in front of the centre at z =
        // -ringRadius; higher indexes follow towards positive x.
        const float angle = 2 * half * static_cast<float>(index) + 3 * kPi / 2;
        place.SetLocalPosition({ringRadius * std::cos(angle), 0, ringRadius * std::sin(angle)});
        // The point looked at lies one unit below the centre, so the slots tilt slightly instead
        // of standing upright.
        place.LookAt(centerObjectTransform->TransformPoint(-kUp));
        m_slots.push_back(slot);
        allSlots.Add(slot);
    }
    m_degreeStep = 360 / static_cast<float>(fullRingCount);
    ReCalculateRotationRange(headTileBlankCount_);
}

void ScrollRectBender3D::ReCalculateRotationRange(int headTileBlankCount_) {
    m_minEulerY = 0;
    const int count = dataSource ? dataSource->GetDataCount() : 0;
    // The last card's angle: 10 cards at 9 degrees give 81. Without data this is negative, and the
    // max below raises it to 0.
    m_maxEulerY = m_degreeStep * static_cast<float>(count - 1);
    // A range that ends on a whole turn would end where it starts.
    if (std::fmod(std::floor(m_maxEulerY), 360.0f) == 0) m_maxEulerY += 0.1f;
    m_maxEulerY = std::max(m_maxEulerY, m_minEulerY);
    headTileBlankCount = headTileBlankCount_;
}

void ScrollRectBender3D::DoSlotCenterOn(const Ref<ScrollRectBender3DSlot>& slot) {
    // Moves only the target; the following updates turn the ring there.
    if (slot) m_targetEulerY = Clamp(GetSlotIndexDegree(slot->dataIndex), m_minEulerY, m_maxEulerY);
}

void ScrollRectBender3D::DoSlotCenterOnImmediate(int slotIndex) {
    SelectSlotAndRefresh(slotIndex, true);
    TurnAtOnce(GetSlotIndexDegree(slotIndex));
}

void ScrollRectBender3D::DoSyncToDataSource(bool force) {
    // Keeps the present selection, or takes the index nearest to the target angle when there is
    // none. Selecting the present index again without force returns at once, so a refill needs
    // `force`.
    SelectSlotAndRefresh(selected ? selected->dataIndex : SelectCenterSlot(), force);
}

List<Ref<ScrollRectBender3DSlot>> ScrollRectBender3D::CollectCurrentShowing() const {
    List<Ref<ScrollRectBender3DSlot>> showing;
    for (const Ref<ScrollRectBender3DSlot>& slot : m_slots) {
        // Goes by content and not by isShown: a hidden slot counts as long as an object is left in
        // it.
        if (slot && slot->contentObject) showing.Add(slot);
    }
    return showing;
}

void ScrollRectBender3D::OnCardDrag(Vector2 delta) {
    // A delta that is not finite must not get in, as a NaN added to the target would stay there.
    if (frezDragAndClick || !IsBuilt() || !IsFinite(delta)) return;
    // The minus sign makes a drag to the right go back to earlier cards. With a radius of 9.88 and
    // a strength of 10, a delta of 10 turns the target by about -3.2 degrees.
    m_targetEulerY += delta.x / -kPi / ringRadius * rotDeltaStrength;
    m_targetEulerY = Clamp(m_targetEulerY, m_minEulerY, m_maxEulerY);
}

void ScrollRectBender3D::OnCardStartDrag() {
    if (!frezDragAndClick && onStartDrag) onStartDrag();
}

void ScrollRectBender3D::Clear() {
    for (const Ref<ScrollRectBender3DSlot>& slot : m_slots) {
        // Only the wish is changed here; the scripts hear of it when Refresh compares it with
        // isShown.
        if (slot) slot->needShow = false;
    }
}

void ScrollRectBender3D::ReloadData(bool keepPosition) {
    if (!keepPosition) {
        SelectSlotAndRefresh(0, true);
        TurnAtOnce(0);
    }
    // Refills the window even when the position is kept. The rotation range is not read again
    // here, so after a change of the data count ReCalculateRotationRange has to be called as well.
    DoSyncToDataSource(true);
}

void ScrollRectBender3D::ClearAndResetToFirstOne() {
    Clear();
    // Comes before the turn, because the rotation is clamped to this range.
    ReCalculateRotationRange(headTileBlankCount);
    SelectSlotAndRefresh(0, true);
    TurnAtOnce(0);
    DoUpdate();
}

int ScrollRectBender3D::SelectCenterSlot() const {
    // The step is 0 until Init has run, and dividing by it would give no usable index.
    if (!(m_degreeStep > 0) || !std::isfinite(m_targetEulerY)) return 0;
    // At 9 degrees a step, 13.5 gives 1.5 and goes to 2, while 22.5 gives 2.5 and goes to 2 as
    // well. The clamp below keeps the cast defined, as converting a double outside the range of
    // int is not.
    const double nearest = std::nearbyint(static_cast<double>(m_targetEulerY) / m_degreeStep);
    return static_cast<int>(
        std::clamp<double>(nearest, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool ScrollRectBender3D::SelectSlotAndRefresh(int selIndex, bool forceRefresh) {
    if (!IsBuilt()) return false;
    // DoUpdate comes here on every frame; this return keeps the scripts from hearing of the same
    // centre again and again.
    if (!forceRefresh && preSelectedSlot && preSelectedSlot->dataIndex == selIndex) return false;
    Clear();
    if (preSelectedSlot) preSelectedSlot->DoDeSelected();
    // Of a window larger than the ring, the last turn is what stays.
    const std::int64_t half = showCardsNum / 2, ring = static_cast<std::int64_t>(m_slots.size());
    // Computed in 64 bits so that an index near the limits of int cannot overflow. With
    // showCardsNum 8 and index 0 the window is -4 to 4, nine slots; with a ring of only 5 slots it
    // shrinks to 0 to 4, so that no slot gets two indexes.
    const std::int64_t last = std::min<std::int64_t>(selIndex + half, std::numeric_limits<int>::max());
    const std::int64_t first =
        std::max({selIndex - half, last - ring + 1, std::int64_t{std::numeric_limits<int>::min()}});
    for (std::int64_t index = first; index <= last; ++index) {
        if (const Ref<ScrollRectBender3DSlot>& slot = SlotOf(static_cast<int>(index))) {
            slot->dataIndex = static_cast<int>(index);
            slot->needShow = true;
        }
    }
    // Runs after the whole window is marked, so a slot that was cleared and marked again shows no
    // change and is not refilled unless forced.
    for (const Ref<ScrollRectBender3DSlot>& slot : m_slots) {
        if (slot) slot->Refresh(forceRefresh);
    }
    selected = SlotOf(selIndex);
    if (selected) selected->DoSelected();
    preSelectedSlot = selected;
    // Told last, when the slots are refreshed and `selected` already names the new centre.
    if (dataSource) dataSource->CenterSlotChange(selected);
    return true;
}

void ScrollRectBender3D::DoRotCenterObjectWithClamped(float angle) {
    if (!centerObjectTransform) return;
    const Vector3 angles = centerObjectTransform->LocalEulerAngles();
    // Only the turn about the vertical axis is replaced; the tilt that the object has about the
    // other axes is kept.
    centerObjectTransform->SetLocalEulerAngles({angles.x, Clamp(angle, m_minEulerY, m_maxEulerY), angles.z});
}

void ScrollRectBender3D::DoUpdate() {
    if (!IsBuilt()) return;
    SelectSlotAndRefresh(SelectCenterSlot(), false);
    // While a slot spins the ring, the target belongs to the drag. Otherwise it eases to the
    // selected card: in a frame of 0.02 seconds it covers 20 percent of the remaining way.
    if (dragState == 0 && selected) {
        const float goal = GetSlotIndexDegree(selected->dataIndex);
        m_targetEulerY = Lerp(m_targetEulerY, goal, kEasing * Time::DeltaTime());
    }
    DoRotCenterObjectWithClamped(m_targetEulerY);
}

Ref<ScrollRectBender3DSlot> ScrollRectBender3D::CreateSlot(int index) {
    const Ref<SceneObject> node = SceneObject::Create(fmt::format("slot-{}", index));
    node->SetLayer(GetSceneObject().Layer());
    const Ref<BoxCollider> collider = node->AddComponent<BoxCollider>();
    collider->SetSize({cardWidth, cardHeight, 0.2f});
    const Ref<ScrollRectBender3DSlot> slot = node->AddComponent<ScrollRectBender3DSlot>();
    slot->slotIndex = index;
    slot->owner = this;
    // Refresh switches this collider with the slot's visibility. The slot's position and parent
    // are left to Init.
    slot->collder = collider;
    return slot;
}

// Data indexes wrap round the ring both ways.
const Ref<ScrollRectBender3DSlot>& ScrollRectBender3D::SlotOf(int dataIndex) const {
    const int count = static_cast<int>(m_slots.size());
    // The remainder keeps the sign in C++, hence the added count: on 40 slots -4 gives 36, and 41
    // gives 1. An empty ring would divide by zero, so callers check IsBuilt first.
    return m_slots[static_cast<std::size_t>((dataIndex % count + count) % count)];
}

void ScrollRectBender3D::TurnAtOnce(float angle) {
    // The target is set along with the rotation, or the next DoUpdate would turn the ring back to
    // the old one. It keeps the angle as given; only the rotation is clamped.
    m_targetEulerY = angle;
    DoRotCenterObjectWithClamped(angle);
}

void ScrollRectBender3DSlot::Describe(Class<ScrollRectBender3DSlot, Behaviour>& type) {
    // The strings stand apart from the C++ names: renaming a member does not change the name it is
    // registered under.
    type.Method("DoSelected", &ScrollRectBender3DSlot::DoSelected)
        .Method("DoDeSelected", &ScrollRectBender3DSlot::DoDeSelected)
        .Method("OnDrag", &ScrollRectBender3DSlot::OnDrag, Names("pointerEvent"))
        .Method("OnPointerClick", &ScrollRectBender3DSlot::OnPointerClick, Names("pointerEvent"))
        .Method("OnBeginDrag", &ScrollRectBender3DSlot::OnBeginDrag, Names("pointerEvent"))
        .Method("OnEndDrag", &ScrollRectBender3DSlot::OnEndDrag, Names("pointerEvent"))
        .Method("Refresh", &ScrollRectBender3DSlot::Refresh, Names("force"))
        .Field("degree", &ScrollRectBender3DSlot::degree)
        .Field("slotIndex", &ScrollRectBender3DSlot::slotIndex, Stored)
        .Field("dataIndex", &ScrollRectBender3DSlot::dataIndex, Stored)
        .Field("owner", &ScrollRectBender3DSlot::owner, Stored)
        .Field("targetScale", &ScrollRectBender3DSlot::targetScale, Stored)
        .Field("needShow", &ScrollRectBender3DSlot::needShow, Stored)
        .Field("contentObject", &ScrollRectBender3DSlot::contentObject, Stored)
        .Field("isShown", &ScrollRectBender3DSlot::isShown, Stored)
        .Field("pauseUpdate", &ScrollRectBender3DSlot::pauseUpdate, Stored)
        .Field("collder", &ScrollRectBender3DSlot::collder, Stored)
        .Field("dragState", &ScrollRectBender3DSlot::dragState)
        .Field("beginDragPosition", &ScrollRectBender3DSlot::beginDragPosition)
        .Stored("targetLocalPosition", &ScrollRectBender3DSlot::targetLocalPosition);
}

void ScrollRectBender3DDataSource::Describe(Class<ScrollRectBender3DDataSource, Behaviour>& type) {
    using Self = ScrollRectBender3DDataSource;
    // SlotCountChangeRefreshData, the method, and slotCountChangeRefreshData, the callback it
    // calls, differ only in the case of their first letter, and both names are registered.
    type.Method("RefreshSlot", &Self::RefreshSlot, Names("slot"))
        .Method("GetDataCount", &Self::GetDataCount)
        .Method("CenterSlotChange", &Self::CenterSlotChange, Names("slot"))
        .Method("SlotCountChangeRefreshData", &Self::SlotCountChangeRefreshData, Names("operation"))
        .Method("ChangeStateWithEffect", &Self::ChangeStateWithEffect, Names("key"))
        .Method("ProcessEffectGarbage", &Self::ProcessEffectGarbage, Names("garbage"))
        .Method("DoSlotBeginDrag", &Self::DoSlotBeginDrag, Names("slot"))
        .Method("DoSlotEndDragging", &Self::DoSlotEndDragging, Names("slot", "trueIsUp"))
        .Method("DoClickSlot", &Self::DoClickSlot, Names("slot"))
        .Field("centerSlotChangeFunction", &Self::centerSlotChangeFunction)
        .Field("slotRefreshFunction", &Self::slotRefreshFunction)
        .Field("changeStateWithEffectFunction", &Self::changeStateWithEffectFunction)
        .Field("slotCountChangeRefreshData", &Self::slotCountChangeRefreshData)
        .Field("processEffectGarbageFunction", &Self::processEffectGarbageFunction)
        .Field("initEffectCardCloneFunction", &Self::initEffectCardCloneFunction)
        .Field("dataCountFunction", &Self::dataCountFunction)
        .Field("slotBeginDragFunction", &Self::slotBeginDragFunction)
        .Field("slotEndDragFunction", &Self::slotEndDragFunction)
        .Field("slotClickFunction", &Self::slotClickFunction);
}

void ScrollRectBender3D::Describe(Class<ScrollRectBender3D, Behaviour>& type) {
    using Self = ScrollRectBender3D;
    // The properties at the end are given getters alone; the angles behind them change through
    // methods such as DoSlotCenterOnImmediate and OnCardDrag.
    type.Method("Init", &Self::Init, Names("headTileBlankCount", "showCardsNum", "fullRingCount"))
        .Method("ReCalculateRotationRange", &Self::ReCalculateRotationRange, Names("headTileBlankCount"))
        .Method("GetSlotIndexDegree", &Self::GetSlotIndexDegree, Names("slotIndex"))
        .Method("DoSlotCenterOn", &Self::DoSlotCenterOn, Names("slot"))
        .Method("DoSlotCenterOnImmediate", &Self::DoSlotCenterOnImmediate, Names("slotIndex"))
        .Method("DoSyncToDataSource", &Self::DoSyncToDataSource, Names("force"))
        .Method("CollectCurrentShowing", &Self::CollectCurrentShowing)
        .Method("OnCardDrag", &Self::OnCardDrag, Names("delta"))
        .Method("OnCardStartDrag", &Self::OnCardStartDrag)
        .Method("Clear", &Self::Clear)
        .Method("ReloadData", &Self::ReloadData, Names("keepPosition"))
        .Method("ClearAndResetToFirstOne", &Self::ClearAndResetToFirstOne)
        .Field("headTileBlankCount", &Self::headTileBlankCount, Stored)
        .Field("showCardsNum", &Self::showCardsNum, Stored)
        .Field("fullRingCount", &Self::fullRingCount, Stored)
        .Field("cardWidth", &Self::cardWidth, Stored)
        .Field("cardHeight", &Self::cardHeight, Stored)
        .Field("rotDeltaStrength", &Self::rotDeltaStrength, Stored)
        .Field("allSlots", &Self::allSlots)
        .Field("showingSlots", &Self::showingSlots)
        .Field("preSelectedSlot", &Self::preSelectedSlot)
        .Field("selected", &Self::selected)
        .Field("dataSource", &Self::dataSource, Stored)
        .Field("allowUpdate", &Self::allowUpdate, Stored)
        .Field("onStartDrag", &Self::onStartDrag)
        .Field("frezDragAndClick", &Self::frezDragAndClick)
        .Field("isPlayingEffect", &Self::isPlayingEffect)
        .Field("dragState", &Self::dragState)
        .Variable("topCamera", &Self::topCamera)
        .Property("centerObjectTransform", &Self::CenterObjectTransform)
        .Property("ringRadius", &Self::RingRadius)
        .Property("minEulerY", &Self::MinEulerY)
        .Property("maxEulerY", &Self::MaxEulerY)
        .Property("targetEulerY", &Self::TargetEulerY)
        .Property("degreeStep", &Self::DegreeStep);
}

// Within one source file such objects are constructed in the order they are written, here the slot
// and the data source before the ring whose fields refer to them.
const Described<ScrollRectBender3DSlot> kScrollRectBender3DSlot("ScrollRectBender3DSlot");
const Described<ScrollRectBender3DDataSource> kScrollRectBender3DDataSource("ScrollRectBender3DDataSource");
const Described<ScrollRectBender3D> kScrollRectBender3D("ScrollRectBender3D");

}  // namespace vorn
