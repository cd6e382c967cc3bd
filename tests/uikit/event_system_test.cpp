/*
 * Checks which objects hear a pointer event and in what order, how overlapping hits are sorted,
 * and how keys move the selection. Small probe components note each event as object.event, with a
 * star added while the pointer is dragging. The tests build boxes with such probes, send input and
 * compare the whole sequence, so the order of the notes matters as much as their presence.
 */
#include "uikit/events/event_system.h"

#include <gmock/gmock.h>

#include "graphics/camera.h"
#include "support/test_world.h"
#include "support/touch_panel.h"
#include "uikit/canvas/canvas.h"
#include "uikit/canvas/canvas_group.h"
#include "uikit/controls/button.h"
#include "uikit/events/raycaster.h"

namespace vorn {
namespace {

// The panel has to be set before the first event arrives, because Note writes through it. Probe
// does this as it adds each component.
class Noting : public Behaviour {
public:
    TouchPanel* panel = nullptr;

protected:
    void Note(const char* what, const PointerEvent& event) const {
        panel->Note(fmt::format("{}.{}{}", Name(), what, event.dragging ? "*" : ""));
    }
};

class Pressable : public Noting,
                  public PointerDownHandler,
                  public PointerUpHandler,
                  public PointerClickHandler {
    void OnPointerDown(PointerEvent& event) override { Note("down", event); }
    void OnPointerUp(PointerEvent& event) override { Note("up", event); }
    void OnPointerClick(PointerEvent& event) override { Note("click", event); }
};

class Draggable : public Noting,
                  public BeginDragHandler,
                  public DragHandler,
                  public EndDragHandler,
                  public DropHandler {
    void OnBeginDrag(PointerEvent& event) override { Note("begin", event); }
    void OnDrag(PointerEvent& event) override { Note("drag", event); }
    void OnEndDrag(PointerEvent& event) override { Note("end", event); }
    void OnDrop(PointerEvent& event) override { Note("drop", event); }
};

class Hoverable : public Noting, public PointerEnterHandler, public PointerExitHandler {
    void OnPointerEnter(PointerEvent& event) override { Note("enter", event); }
    void OnPointerExit(PointerEvent& event) override { Note("exit", event); }
};

const Described<Pressable> kPressable("Test.Pressable");
const Described<Draggable> kDraggable("Test.Draggable");
const Described<Hoverable> kHoverable("Test.Hoverable");

class Pointers : public testing::Test, public TestWorld, public TouchPanel {
protected:
    // Puts one component of each kind on the same box, in the order listed, and steps once so that
    // the box has been through a frame before input reaches it.
    template <class... Kinds>
    Ref<SceneObject> Probe(const std::string& name, Rect area, const Ref<SceneObject>& parent = nullptr) {
        const Ref<SceneObject> box = AddBox(name, area, parent);
        ((box->AddComponent<Kinds>()->panel = this), ...);
        Step();
        return box;
    }
};

TEST_F(Pointers, APressBubblesAndClicksOnlyWhereItBegan) {
    // The label has no handlers of its own, so a press on it goes up to a.
    AddBox("label", {10, 10, 20, 20}, Probe<Pressable>("a", {0, 0, 100, 100}));
    Probe<Pressable>("b", {100, 0, 100, 100});
    // The release lands on a but outside the label. It still clicks, because what counts is the
    // object that handles the press and not the one that was hit. Nothing here handles drags, so
    // no note has a star.
    Drag({15, 15}, {80, 80});
    EXPECT_EQ(TakeNotes(), "a.down a.up a.click");
    Drag({15, 15}, {150, 50});
    EXPECT_EQ(TakeNotes(), "a.down a.up");
}

TEST_F(Pointers, AReleaseGivesUpThenClickOrDropThenEndDrag) {
    Probe<Pressable, Draggable>("card", {0, 0, 100, 100});
    Probe<Draggable>("slot", {100, 0, 100, 100});
    // A move of 9 stays below the drag threshold and remains a plain click.
    Drag({10, 10}, {19, 10}, 1);
    EXPECT_EQ(TakeNotes(), "card.down card.up card.click");
    // The card handles both press and drag, so dragging it within its own area still clicks. It
    // gets the click in place of a drop.
    Drag({10, 10}, {50, 10}, 1);
    EXPECT_EQ(TakeNotes(), "card.down card.begin* card.drag* card.up* card.click* card.end*");
    Drag({10, 10}, {150, 10}, 1);
    EXPECT_EQ(TakeNotes(), "card.down card.begin* card.drag* card.up* slot.drop* card.end*");

    Press({10, 10});
    MoveTo({150, 10});
    // A cancelled pointer ends the press and the drag, but gives neither click nor drop, although
    // it is over the slot.
    Input::Send(PointerInput{0, PointerPhase::Cancel, {150, 10}});
    Step();
    EXPECT_EQ(TakeNotes(), "card.down card.begin* card.drag* card.up* card.end*");
}

TEST_F(Pointers, ADragOfTheParentTakesThePressAway) {
    Probe<Pressable>("row", {0, 0, 100, 100}, Probe<Draggable>("list", {0, 0, 100, 300}));
    // The row has no drag handler, so the drag goes to the list. As that is not the pressed
    // object, the row gets its up at once and no click later. The release is over the row, and its
    // drop goes up to the list.
    Drag({10, 10}, {10, 50}, 1);
    EXPECT_EQ(TakeNotes(), "row.down list.begin* row.up* list.drag* list.drop* list.end*");
}

TEST_F(Pointers, FingersAreApartAndSurviveTheEndOfWhatTheyHold) {
    const Ref<SceneObject> a = Probe<Pressable, Draggable>("a", {0, 0, 100, 100});
    Probe<Pressable>("b", {100, 0, 100, 100});
    Press({50, 50}, 0);
    Press({150, 50}, 1);
    // Finger 0 now holds an object that is gone. Its move and release over b must leave no notes
    // there, and b must still get its click from finger 1.
    a->DestroyNow();
    MoveTo({150, 50}, 0);
    Release({150, 50}, 0);
    Release({150, 50}, 1);
    EXPECT_EQ(TakeNotes(), "a.down b.down b.up b.click");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Pointers, HoverFollowsTheChainAlsoWhenTheMouseKeepsStill) {
    // The outer box is built first, as an argument, and becomes the parent of the inner one.
    const Ref<SceneObject> inner =
        Probe<Hoverable>("inner", {0, 0, 50, 50}, Probe<Hoverable>("outer", {0, 0, 100, 100}));
    MoveTo({10, 10}, PointerInput::kMouse);
    EXPECT_EQ(TakeNotes(), "inner.enter outer.enter");
    // The object moves while the mouse does not, so hover has to be worked out again on each step
    // and not just on input.
    inner->GetTransform().Translate({500, 0, 0});
    Step();
    EXPECT_EQ(TakeNotes(), "inner.exit");
    EXPECT_TRUE(EventSystem::IsPointerOverObject(PointerInput::kMouse));
    // Takes the mouse off outer first, so that the enter and exit that follow belong to the
    // finger, which hovers only while it touches.
    MoveTo({300, 300}, PointerInput::kMouse);
    Tap({10, 10});
    EXPECT_EQ(TakeNotes(), "outer.exit outer.enter outer.exit");
}

TEST_F(Pointers, HitsComeTopmostFirstAcrossCanvases) {
    const Rect area{0, 0, 100, 100};
    const Ref<SceneObject> raised = AddBox("raised", area);
    raised->AddComponent<GraphicRaycaster>();
    // Created first, this box would lie lowest among its siblings; its own sorting order lifts it
    // to the top.
    raised->GetComponent<Canvas>()->SetOverrideSorting(true);
    raised->GetComponent<Canvas>()->SetSortingOrder(1);
    AddBox("lower", area);
    AddBox("upper", area);
    // Last and therefore uppermost, but it must not appear among the hits.
    Add<CanvasGroup>("ghost", area)->SetBlocksRaycasts(false);

    const TouchPanel scene;
    scene.canvas->GetComponent<Canvas>()->SetRenderMode(RenderMode::ScreenCamera);
    scene.canvas->GetComponent<Canvas>()->SetWorldCamera(
        SceneObject::Create("Camera")->AddComponent<Camera>());
    // Even order 5 does not bring a camera canvas in front of the panel's own: its box comes last.
    scene.canvas->GetComponent<Canvas>()->SetSortingOrder(5);
    scene.AddBox("behind", area);
    Step();

    const Ref<PointerEvent> event = New<PointerEvent>();
    event->position = {50, 50};
    for (const PointerHit& hit : EventSystem::RaycastAll(*event)) Note(hit.object->Name());
    EXPECT_EQ(TakeNotes(), "raised upper lower behind");
}

TEST_F(Pointers, KeysMoveTheSelectionAndSubmitIt) {
    const Ref<Button> left = Add<Button>("left", {0, 0, 50, 50});
    // The nearest button to the right is disabled, so the selection has to pass over it.
    Add<Button>("off", {60, 0, 50, 50})->SetInteractable(false);
    // Its column is closer than that of "right", but it lies 200 higher; the one straight ahead
    // wins.
    Add<Button>("askew", {100, 200, 50, 50});
    Watch("right", *Add<Button>("right", {200, 0, 50, 50})->onClick);
    Step();
    Tap({10, 10});
    EXPECT_EQ(left->CurrentState(), SelectionState::Selected);
    Key(KeyCode::RightArrow);
    Key(KeyCode::Return);
    EXPECT_EQ(TakeNotes(), "right");
    // A tap on empty space clears the selection.
    Tap({400, 400});
    EXPECT_FALSE(EventSystem::Selected());
}

}  // namespace
}  // namespace vorn
