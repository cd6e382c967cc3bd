// A carousel of cards on a horizontal ring in 3D, for the scripts' card and hero collections. The ring has a
// fixed number of slots; as it turns, the slots around the centre take the data indexes that come into view
// and the scripts fill them. A sideways drag on a slot spins the ring, which then snaps to the nearest card;
// an upward or downward drag pulls a card out, which the scripts carry on with. The slots take pointers
// through their box colliders.
#pragma once

#include "base/types/collections.h"
#include "graphics/camera.h"
#include "physics/collider.h"
#include "uikit/events/handlers.h"

namespace vorn {

class ScrollRectBender3D;
class ScrollRectBender3DDataSource;

class ScrollRectBender3DSlot final : public Behaviour,
                                     public BeginDragHandler,
                                     public DragHandler,
                                     public EndDragHandler,
                                     public PointerClickHandler {
public:
    void DoSelected();
    void DoDeSelected();
    // Tells the scripts to fill it, unless `force` is false and it is shown as it should be already.
    void Refresh(bool force);

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

    static void Describe(Class<ScrollRectBender3DSlot, Behaviour>& type);

    float degree = 0;   // its distance from the centre, in cards; negative before it
    int slotIndex = 0;  // its place on the ring
    int dataIndex = 0;  // what it shows, which may lie outside the data
    Ref<ScrollRectBender3D> owner;
    Vector3 targetScale{1, 1, 1};
    Vector3 targetLocalPosition;  // where the content eases to
    bool needShow = false;
    Ref<SceneObject> contentObject;  // what the scripts put in it
    bool isShown = false;
    bool pauseUpdate = false;
    Ref<BoxCollider> collder;
    int dragState = 0;  // 0 undecided, 1 spinning the ring, -1 pulling the card out
    Vector2 beginDragPosition;

private:
    void Update() override;
    // Its drag will not end here.
    void OnDisable() override { EndDrag(); }

    void Decide(Vector2 movement);
    void EndDrag();
};

// The scripts' side of a ring: the callbacks that fill its slots and hear what happens to them.
class ScrollRectBender3DDataSource final : public Behaviour {
public:
    using SlotAction = Action<Ref<ScrollRectBender3DSlot>>;

    void RefreshSlot(const Ref<ScrollRectBender3DSlot>& slot) const;
    // 0 without a function.
    int GetDataCount() const { return dataCountFunction ? dataCountFunction() : 0; }
    void CenterSlotChange(const Ref<ScrollRectBender3DSlot>& slot) const {
        Tell(centerSlotChangeFunction, slot);
    }
    void SlotCountChangeRefreshData(const std::string& operation) const;
    void ChangeStateWithEffect(const std::string& key) const;
    // Without a function the object is destroyed at once.
    void ProcessEffectGarbage(const Ref<SceneObject>& garbage) const;
    void DoSlotBeginDrag(const Ref<ScrollRectBender3DSlot>& slot) const { Tell(slotBeginDragFunction, slot); }
    void DoSlotEndDragging(const Ref<ScrollRectBender3DSlot>& slot, bool trueIsUp) const;
    void DoClickSlot(const Ref<ScrollRectBender3DSlot>& slot) const { Tell(slotClickFunction, slot); }

    static void Describe(Class<ScrollRectBender3DDataSource, Behaviour>& type);

    SlotAction centerSlotChangeFunction;
    SlotAction slotRefreshFunction;
    Action<std::string> changeStateWithEffectFunction;
    Action<std::string> slotCountChangeRefreshData;
    Action<Ref<SceneObject>> processEffectGarbageFunction;
    Action<Ref<SceneObject>> initEffectCardCloneFunction;
    Func<int()> dataCountFunction;
    SlotAction slotBeginDragFunction;
    Action<Ref<ScrollRectBender3DSlot>, bool> slotEndDragFunction;
    SlotAction slotClickFunction;

private:
    void OnDestroy() override;

    static void Tell(const SlotAction& action, const Ref<ScrollRectBender3DSlot>& slot) {
        if (slot && action) action(slot);
    }
};

class ScrollRectBender3D final : public Behaviour {
public:
    // Builds the ring. It does nothing before.
    void Init(int headTileBlankCount, int showCardsNum, int fullRingCount);
    // Reads the data count again.
    void ReCalculateRotationRange(int headTileBlankCount);
    float GetSlotIndexDegree(int slotIndex) const { return m_degreeStep * static_cast<float>(slotIndex); }
    void DoSlotCenterOn(const Ref<ScrollRectBender3DSlot>& slot);
    // Selects the data index and turns the ring to it at once.
    void DoSlotCenterOnImmediate(int slotIndex);
    void DoSyncToDataSource(bool force);
    // The slots that hold content, in slot order.
    List<Ref<ScrollRectBender3DSlot>> CollectCurrentShowing() const;
    void OnCardDrag(Vector2 delta);
    void OnCardStartDrag();
    // Marks every slot hidden, until the next selection.
    void Clear();
    void ReloadData(bool keepPosition);
    void ClearAndResetToFirstOne();

    // The data index nearest to the rotation; halves go to the even one.
    int SelectCenterSlot() const;
    // False when it was selected already and nothing is forced.
    bool SelectSlotAndRefresh(int selIndex, bool forceRefresh);
    void DoRotCenterObjectWithClamped(float angle);
    void DoUpdate();

    const Ref<Transform>& CenterObjectTransform() const { return centerObjectTransform; }
    float RingRadius() const { return ringRadius; }
    float MinEulerY() const { return m_minEulerY; }
    float MaxEulerY() const { return m_maxEulerY; }
    float TargetEulerY() const { return m_targetEulerY; }
    float DegreeStep() const { return m_degreeStep; }
    bool IsBuilt() const { return !m_slots.empty(); }

    static void Describe(Class<ScrollRectBender3D, Behaviour>& type);

    // Shared by every ring and by the card that is pulled out: the camera of the child "topcamera", which
    // is off except during a pull-out.
    static inline Ref<Camera> topCamera;

    int headTileBlankCount = 4;  // for the scripts
    int showCardsNum = 8;        // the window around the centre, half of it on either side
    int fullRingCount = 40;
    float cardWidth = 1.55f;
    float cardHeight = 3;
    float rotDeltaStrength = 10;
    List<Ref<ScrollRectBender3DSlot>> allSlots;
    List<Ref<ScrollRectBender3DSlot>> showingSlots;  // for the scripts
    Ref<ScrollRectBender3DSlot> preSelectedSlot;
    Ref<ScrollRectBender3DSlot> selected;
    Ref<ScrollRectBender3DDataSource> dataSource;
    bool allowUpdate = false;  // for the scripts
    Action<> onStartDrag;
    // While it is set, the ring neither spins nor starts drags; clicks pass.
    bool frezDragAndClick = false;
    bool isPlayingEffect = false;
    int dragState = 0;  // 1 while a slot spins the ring

private:
    friend class ScrollRectBender3DSlot;

    void Update() override { DoUpdate(); }

    Ref<ScrollRectBender3DSlot> CreateSlot(int index);
    const Ref<ScrollRectBender3DSlot>& SlotOf(int dataIndex) const;
    void TurnAtOnce(float angle);

    Ref<Transform> centerObjectTransform;
    float ringRadius = 0;
    float m_minEulerY = 0;
    float m_maxEulerY = 0;
    float m_targetEulerY = 0;
    float m_degreeStep = 0;
    // The ring's own list; scripts may replace `allSlots` without taking the ring apart.
    std::vector<Ref<ScrollRectBender3DSlot>> m_slots;
};

}  // namespace vorn
