/*
 * Drags one element onto another with simulated fingers and checks the callbacks, the floating
 * drag object and its end. The callbacks are script functions that append to a list, which
 * TakeCalls joins with commas and empties. A drag that begins ends in one of three ways here: a
 * matching drop removes its object at once, another release or an interruption reports "end" and
 * lets the object fly back, and destroying the element removes it silently. Drags that are refused
 * create no object.
 */
#include <gmock/gmock.h>

#include "scene/frame_loop.h"
#include "support/script_world.h"
#include "support/touch_panel.h"
#include "ui/drag/vorn_drag.h"
#include "uikit/canvas/canvas_group.h"
#include "uikit/controls/scroll_view.h"

namespace vorn {
namespace {

using testing::FloatNear;

constexpr Rect kHand{0, 0, 100, 100};
constexpr Vector2 kInHand{50, 50};
constexpr Rect kTarget{300, 0, 100, 100};
constexpr Vector2 kOnTarget{350, 50};

class DragAndDrop : public testing::Test, public ScriptWorld, public TouchPanel {
protected:
    DragAndDrop() {
        SetGlobal("drag", drag);
        SetGlobal("drop", drop);
        drag->SetData("7", "card");
        drag->dragable = true;
        drop->Type = "card";
        // Each callback records its name and arguments, so the tests can check both the order and
        // what was passed. TakeCalls starts a new list, so later calls are not mixed with earlier
        // ones.
        Eval(R"(
            calls = {}
            local function note(...) table.insert(calls, table.concat({...}, " ")) end
            drag.OnBeginAction = function(object) note("begin", object.name) end
            drag.OnEndAction = function(object) note("end", object.name) end
            drag.OnEnterAction = function(type) note("enter", type) end
            drag.OnExitAction = function(type) note("exit", type) end
            drop.OnDropAction = function(type, data) note("drop", type, data) end
            function TakeCalls() local taken = table.concat(calls, ", ") calls = {} return taken end)");
        Step();
    }

    // The held finger, in equal steps.
    static void Slide(Vector2 from, Vector2 to, int frames = 4) {
        // Starts at 1 because the finger already rests at the first point. From 50 to 350 in four
        // frames it visits 125, 200, 275 and 350. The cast keeps the division from being done in
        // whole numbers.
        for (int frame = 1; frame <= frames; ++frame)
            MoveTo(Lerp(from, to, static_cast<float>(frame) / frames));
    }
    std::string TakeCalls() const { return Eval("return TakeCalls()").As<std::string>(); }
    // The drag object is a child of the canvas, not of the dragged element, and the result is
    // empty when there is none.
    Ref<SceneObject> DragObject() const { return canvas->FindChild("DragObject"); }

    // Both are made before the constructor's body runs, which needs them, and after the TouchPanel
    // base, whose Add makes them.
    const Ref<VornDrag> drag = Add<VornDrag>("hand", kHand);
    const Ref<VornDrop> drop = Add<VornDrop>("target", kTarget);
};

TEST_F(DragAndDrop, AMatchingDropTakesTheDragObjectAtOnce) {
    Press(kInHand);
    MoveTo({150, 50});
    ASSERT_TRUE(DragObject());
    EXPECT_EQ(DragObject()->SiblingIndex(), canvas->Children().Count() - 1) << "drawn on top";
    EXPECT_THAT(DragObject()->GetTransform().Position().x, FloatNear(150, 0.01f));
    MoveTo(kOnTarget);
    EXPECT_THAT(DragObject()->GetTransform().Position().x, FloatNear(350, 0.01f)) << "over the target";
    Release(kOnTarget);
    // A taken drop is reported by "drop" alone. No "end" comes with it, nor during the second
    // stepped below.
    EXPECT_EQ(TakeCalls(), "begin DragObject, enter card, drop card 7");
    EXPECT_FALSE(DragObject());
    StepSeconds(1);
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(DragAndDrop, ADropThatNothingTakesFliesBackAndFadesIn0_4Seconds) {
    drop->Type = "hero";
    Drag(kInHand, kOnTarget, 10);
    // Entering is reported with the target's type even when it does not match the drag's "card".
    // The mismatch shows only at the release, as "end" in place of "drop".
    EXPECT_EQ(TakeCalls(), "begin DragObject, enter hero, end DragObject");
    const Ref<SceneObject> flying = DragObject();
    ASSERT_TRUE(flying);
    StepSeconds(0.2f);
    const float x = flying->GetTransform().Position().x;
    EXPECT_GT(x, 50);
    EXPECT_LT(x, 350);
    const float alpha = flying->GetComponent<CanvasGroup>()->Alpha();
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, 1);
    // Brings the flight to 0.5 seconds, past its 0.4. The reference then tests false because its
    // object is destroyed.
    StepSeconds(0.3f);
    EXPECT_FALSE(flying) << "gone when it lands";

    Press(kInHand);
    Slide(kInHand, kOnTarget);
    Slide(kOnTarget, kInHand);
    Release(kInHand);
    EXPECT_EQ(TakeCalls(), "begin DragObject, enter hero, exit hero, end DragObject");
}

TEST_F(DragAndDrop, ARefusedDirectionGoesToTheScrollViewBehind) {
    const Ref<ScrollView> view = Add<ScrollView>("view", {0, 0, 540, 300});
    view->content =
        AddBox("content", {0, 0, 2000, 300}, view->GetSceneObject())->GetComponent<RectTransform>();
    view->vertical = false;
    // As a child of the content, the element lies in front of the view and moves along when the
    // view scrolls.
    drag->GetSceneObject().SetParent(view->content->GetSceneObject());
    drag->dragType = VornDrag::DragType::Vertical;
    Step();

    const Vector2 start = view->content->AnchoredPosition();
    for (const bool dragable : {true, false}) {
        drag->dragable = dragable;
        const float before = view->content->AnchoredPosition().x;
        Press(kInHand);
        // The slide goes 40 pixels sideways. In the first round the vertical drag type refuses it,
        // in the second the dragable flag does, and both times the view must take it over. The
        // check asks for only 20 pixels, since part of the slide is spent before scrolling starts.
        Slide(kInHand, {10, 50});
        EXPECT_FALSE(DragObject());
        Release({10, 50});
        EXPECT_LT(view->content->AnchoredPosition().x, before - 20) << "scrolled, dragable " << dragable;
    }
    EXPECT_EQ(TakeCalls(), "");

    drag->dragable = true;
    // Ends any scrolling still under way and puts the content back, so that the element is under
    // kInHand again for the vertical drag.
    view->StopMovement();
    view->content->SetAnchoredPosition(start);
    Step();
    Press(kInHand);
    Slide(kInHand, {50, 90});
    EXPECT_TRUE(DragObject());
    Release({50, 90});
    EXPECT_EQ(TakeCalls(), "begin DragObject, end DragObject");
}

TEST_F(DragAndDrop, EachFingerHasADragObjectAndEveryOneEndsWhateverChangedMeanwhile) {
    drag->dragType = VornDrag::DragType::Vertical;
    Press({20, 20}, 0);
    MoveTo({20, 80}, 0);
    Press({80, 20}, 1);
    MoveTo({80, 80}, 1);
    EXPECT_EQ(canvas->GetComponentsInChildren<CanvasGroup>().size(), 2U) << "two drag objects";
    Press({50, 50}, 2);
    MoveTo({120, 50}, 2);  // sideways: refused
    // Switched off while two drags are running: this may refuse new drags but must not keep the
    // running ones from ending. The third finger was refused earlier, so its release on the target
    // yields "enter" without a drop.
    drag->dragable = false;
    Release({20, 80}, 0);
    Release({80, 80}, 1);
    Release(kOnTarget, 2);
    EXPECT_EQ(TakeCalls(), "begin DragObject, begin DragObject, end DragObject, end DragObject, enter card");
    StepSeconds(0.5f);
    EXPECT_FALSE(DragObject());

    // A refused drag that ends on a matching target is no drop.
    drag->dragable = true;
    // Refused by its direction, since the type is still Vertical. The second drag is refused by
    // the flag although its type allows every direction.
    Drag(kInHand, kOnTarget, 4);
    drag->dragType = VornDrag::DragType::All;
    drag->dragable = false;
    Drag(kInHand, kOnTarget, 4);
    EXPECT_EQ(TakeCalls(), "enter card, enter card");
}

TEST_F(DragAndDrop, ADragThatLeavesTheWindowFliesBack) {
    // The finger is lost at the edge, or the mouse is let go beyond it.
    for (const bool released : {false, true}) {
        Press(kInHand);
        Slide(kInHand, {-40, 50});
        if (released) {
            Release({-40, 50});
        } else {
            Input::Send(PointerInput{kFinger, PointerPhase::Cancel, {-40, 50}});
            Step();
        }
        EXPECT_EQ(TakeCalls(), "begin DragObject, end DragObject") << "released " << released;
        StepSeconds(0.5f);
        EXPECT_FALSE(DragObject());
    }
}

TEST_F(DragAndDrop, ComingBackToTheApplicationEndsADrag) {
    Press(kInHand);
    Slide(kInHand, {200, 50});
    FrameLoop::SetFocused(false);
    // No frame is stepped between the focus change and the check, so the drag has to end within
    // these calls. The release that follows must not report a second "end".
    FrameLoop::SetFocused(true);
    EXPECT_EQ(TakeCalls(), "begin DragObject, end DragObject");
    Release({200, 50});
    StepSeconds(0.5f);
    EXPECT_FALSE(DragObject());
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(DragAndDrop, DestroyingTheElementTakesItsDragObjectsAndCallbacks) {
    Press(kInHand);
    Slide(kInHand, {200, 50});
    // The script callbacks go with the element, so neither the destruction nor the later release
    // is reported as "end".
    drag->GetSceneObject().Destroy();
    Step();
    EXPECT_EQ(TakeCalls(), "begin DragObject");
    Release({200, 50});
    EXPECT_FALSE(DragObject());
    EXPECT_EQ(TakeCalls(), "");
}

TEST(DragHelpers, AListenerHearsTheDragAndAnElementFollowsItsGrip) {
    ScriptWorld world;
    TouchPanel panel;
    const Ref<DragListener> listener = panel.Add<DragListener>("listener", kHand);
    const Ref<UIDrag> moved = panel.Add<UIDrag>("moved", kTarget);
    world.SetGlobal("listener", listener);
    world.Eval(R"(
        heard = ""
        local function note(word) return function(event) heard = heard .. word .. event.pointerId .. " " end end
        listener.enterListener = DragListener.Callback(note("begin"))
        listener.dragListener = note("drag")
        listener.exitListener = note("end"))");
    world.Step();
    TestInput::Drag(kInHand, {50, 80}, 3);
    // The drag covers 30 pixels in three moves of 10. The first move is already enough to begin,
    // and it is reported as a drag as well.
    EXPECT_EQ(world.Eval("return heard").As<std::string>(), "begin0 drag0 drag0 drag0 end0 ");

    // Each move is (20, 10), about 22 pixels, so the drag begins at the first, at (330, 20). The
    // remaining (80, 40) takes the centre from (350, 50) to (430, 90).
    TestInput::Drag({310, 10}, {410, 60}, 5);
    // It moves as far as the finger has since the drag began, 10 pixels or more after the press.
    EXPECT_THAT(moved->GetTransform().Position().x, FloatNear(430, 0.01f));
    EXPECT_THAT(moved->GetTransform().Position().y, FloatNear(90, 0.01f));
}

}  // namespace
}  // namespace vorn
