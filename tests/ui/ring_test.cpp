/*
 * Drives a ring of card slots with simulated frames and pointer input, and checks where it turns,
 * which slots it refreshes and what it tells its scripts. The Ring fixture puts a camera, a data
 * source and the ring into one script world; the script callbacks write into the tables calls,
 * refreshed and hidden, which the Take functions read and empty. A test that needs slots runs
 * Build, or Init itself, before it touches them. RingEffects adds a card and two flights to that
 * setup, DraggingCards a loose object to drag. The curve tweens and the ring's prefab are tested
 * in worlds of their own.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "content/resources.h"
#include "graphics/renderer.h"
#include "scene/cloning.h"
#include "scene/layers.h"
#include "scene/scene_manager.h"
#include "support/packed_source.h"
#include "support/project_files.h"
#include "support/script_world.h"
#include "support/test_input.h"
#include "support/test_quads.h"
#include "support/test_screen.h"
#include "ui/ring/curve_tweens.h"
#include "ui/ring/dragging_card.h"
#include "ui/ring/ring_effects.h"
#include "uikit/events/raycaster.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

// A ring in front of a camera, whose scripts note what they hear.
class Ring : public testing::Test, public ScriptWorld, public TestInput {
protected:
    Ring() {
        camera->GetTransform().SetPosition({0, 0, -12});
        // The slots are hit through their colliders, so the camera needs a raycaster for presses,
        // drags and taps to find them.
        camera->GetSceneObject().AddComponent<ColliderRaycaster>();
        SceneObject::Create("topcamera", ringObject)->AddComponent<Camera>()->depth = 1;
        SetGlobal("ring", ring);
        SetGlobal("source", source);
        // needShow sorts a slot into one of two tables, so a test can tell the cards that came
        // into view from those that left. The event callbacks append a line to calls in the order
        // they fire, such as "release 0 true". Taken empties the list it joins, so a later call
        // returns just what was noted since.
        Eval(R"(
            count, refreshed, hidden, calls = 12, {}, {}, {}
            local function note(...) table.insert(calls, table.concat({...}, " ")) end
            source.dataCountFunction = function() return count end
            source.slotRefreshFunction = function(slot)
                table.insert(slot.needShow and refreshed or hidden, slot.dataIndex)
            end
            source.centerSlotChangeFunction = function(slot) note("centre", slot.dataIndex) end
            source.slotClickFunction = function(slot) note("click", slot.dataIndex) end
            source.slotBeginDragFunction = function(slot) note("pull", slot.dataIndex) end
            source.slotEndDragFunction = function(slot, up) note("release", slot.dataIndex, tostring(up)) end
            source.slotCountChangeRefreshData = function(operation) note(operation) end
            function Taken(list) local taken = table.concat(list, " ") for k in pairs(list) do list[k] = nil end return taken end)");
    }

    // Makes 40 slots, 360 / 40 = 9 degrees apart. By the end of the step the window has been
    // refreshed and "centre 0" noted, so a test that doesn't want these has to take them away
    // first.
    void Build() {
        ring->Init(4, 8, 40);
        Step();
    }
    std::string TakeCalls() const { return Eval("return Taken(calls)").As<std::string>(); }
    // The data indexes that came into view, and those that left it.
    std::string TakeRefreshed() const {
        // Sorting makes the expected text independent of the order in which the slots are
        // refreshed.
        return Eval("table.sort(refreshed) return Taken(refreshed)").As<std::string>();
    }
    std::string TakeHidden() const {
        return Eval("table.sort(hidden) return Taken(hidden)").As<std::string>();
    }
    // The position is converted at the time of the call: a result kept in a variable goes on
    // naming the same pixel after the ring has turned.
    Vector2 OnScreen(const Ref<ScrollRectBender3DSlot>& slot) const {
        return ToVector2(camera->WorldToScreenPoint(slot->GetTransform().Position()));
    }
    Ref<ScrollRectBender3DSlot> Slot(int index) const { return ring->allSlots[index]; }
    float CentreAngle() const { return ring->CenterObjectTransform()->LocalEulerAngles().y; }

    // Members are initialised in the order they are declared, after the base classes, so
    // ringObject has to come before the two components that are added to it.
    const Ref<Camera> camera = SceneObject::Create("camera")->AddComponent<Camera>();
    const Ref<SceneObject> ringObject = SceneObject::Create("ring");
    const Ref<ScrollRectBender3DDataSource> source = ringObject->AddComponent<ScrollRectBender3DDataSource>();
    const Ref<ScrollRectBender3D> ring = ringObject->AddComponent<ScrollRectBender3D>();
};

// With 12 cards the ring can turn from 0 to 11 * 9 = 99 degrees. Slots and data indexes differ:
// what lies left of the first card has a negative index and sits in the last slots, so slot 36
// holds 36 - 40 = -4 and slot 39 holds -1. Slots out of the window have index 0 and a disabled
// collider.
TEST_F(Ring, TwelveCardsMakeARingWhoseWindowHoldsIndexesMinus4To4AtFirst) {
    Build();
    // Neighbouring slots lie 1.55 apart, so the radius is 1.55 / (2 * sin(4.5 degrees)) = 1.55 /
    // 0.157 = 9.88.
    EXPECT_THAT(ring->RingRadius(), FloatNear(9.88f, 0.01f));
    EXPECT_EQ(ring->DegreeStep(), 9);
    EXPECT_EQ(ring->MaxEulerY(), 99);
    EXPECT_EQ(TakeRefreshed(), "-4 -3 -2 -1 0 1 2 3 4");
    EXPECT_EQ(TakeCalls(), "centre 0");
    for (int index = 0; index < 40; ++index) {
        const bool shown = index <= 4 || index >= 36;
        EXPECT_EQ(Slot(index)->isShown, shown) << index;
        EXPECT_EQ(Slot(index)->collder->Enabled(), shown) << index;
        EXPECT_EQ(Slot(index)->dataIndex, shown ? (index <= 4 ? index : index - 40) : 0) << index;
    }
    // Slot 0 stands nearest the viewer, facing into the ring, and slot 1 on its right.
    const Vector3 front = Slot(0)->GetTransform().Position();
    EXPECT_THAT(front.x, FloatNear(0, 1e-4f));
    // The distance from the ring's axis to the middle of a chord, less the radius: 0.775 * (12.706
    // - 12.745) = -0.03.
    EXPECT_THAT(front.z, FloatNear(1.55f / 2 * (1 / std::tan(kPi / 40) - 1 / std::sin(kPi / 40)), 1e-4f));
    EXPECT_GT(Slot(0)->GetTransform().Forward().z, 0.99f);
    EXPECT_GT(Slot(1)->GetTransform().Position().x, 1.5f);
    EXPECT_THAT(Slot(0)->collder->Size().y, FloatNear(3, 1e-6f));

    // Numbers of cards, with the largest angle expected. The span is (count - 1) * 9, so 2 cards
    // give 9. Where it comes to a whole number of turns, 0 for one card and 360 for 41, the limit
    // is 0.1 wider. A count of 0 or less leaves no room to turn.
    const std::pair<int, float> kRanges[] = {{1, 0.1f}, {41, 360.1f}, {0, 0}, {-5, 0}, {2, 9}};
    for (const auto& [count, most] : kRanges) {
        Eval(fmt::format("count = {}", count));
        ring->ReCalculateRotationRange(4);
        EXPECT_THAT(ring->MaxEulerY(), FloatNear(most, 1e-3f)) << count << " cards";
        EXPECT_EQ(ring->MinEulerY(), 0);
    }
}

TEST_F(Ring, ASidewaysDragSpinsTheRingWhichThenSnapsToTheNearestCard) {
    Build();
    TakeRefreshed();
    const Vector2 start = OnScreen(Slot(0));
    // The drag begins after 10 pixels, and the next 10 decide its way.
    Press(start);
    for (int step = 1; step <= 12; ++step) MoveTo(start - Vector2{10.0f * step, 0});
    // Of the 120 pixels the first 10 just start the drag. The other 110 turn the ring by 10 / (pi
    // * 9.88) = 0.322 degrees each, which makes 35.4, a little short of card 4 at 36.
    EXPECT_THAT(ring->TargetEulerY(), FloatNear(110 * 10 / kPi / ring->RingRadius(), 1e-3f));
    EXPECT_THAT(CentreAngle(), FloatNear(ring->TargetEulerY(), 1e-3f)) << "held where the finger is";
    Release(start - Vector2{120, 0});
    // A frame of 1/30 s goes a third of the way to the nearest card.
    const float released = ring->TargetEulerY();
    Step();
    EXPECT_THAT(ring->TargetEulerY(), FloatNear(released + (36 - released) / 3, 1e-3f));
    StepSeconds(1);
    EXPECT_THAT(ring->TargetEulerY(), FloatNear(36, 1e-3f));
    EXPECT_EQ(ring->selected->dataIndex, 4);
    // The centre callback also fires for the cards passed on the way, not just for the one the
    // ring stops at.
    EXPECT_EQ(TakeCalls(), "centre 0 centre 1 centre 2 centre 3 centre 4");
    // The window went from -4..4 to 0..8. Indexes 0 to 4 were in view before and after, and aren't
    // refreshed again.
    EXPECT_EQ(TakeRefreshed(), "5 6 7 8");
    EXPECT_EQ(TakeHidden(), "-4 -3 -2 -1");

    // A long one stops at the last card.
    Drag(OnScreen(ring->selected), {-2000, OnScreen(ring->selected).y}, 30);
    // At 0.322 degrees a pixel, a drag to x = -2000 asks for several turns, but the angle is held
    // at its maximum of 99, which is card 11.
    StepSeconds(1);
    EXPECT_EQ(ring->selected->dataIndex, 11);
    EXPECT_THAT(CentreAngle(), FloatNear(99, 1e-3f));
}

TEST_F(Ring, AnUpwardDragPullsACardOutUnderTheTopCamera) {
    Build();
    const Ref<SceneObject> top = ring->topCamera->GetSceneObject();
    // The top camera is inactive at rest and active from the start of a pull until its release.
    // DraggingCard::usingCamera is static and is set to it by the pull.
    EXPECT_FALSE(top->ActiveFlag());
    const Vector2 start = OnScreen(Slot(0));
    Press(start);
    // The direction decides what a drag does: 80 pixels up against 8 sideways is a pull, which
    // goes to the card and leaves the ring's angle at 0.
    for (int step = 1; step <= 4; ++step) MoveTo(start + Vector2{2.0f * step, 20.0f * step});
    EXPECT_TRUE(top->ActiveFlag());
    EXPECT_EQ(DraggingCard::usingCamera, ring->topCamera);
    Release(start + Vector2{60, 90});
    EXPECT_FALSE(top->ActiveFlag());
    EXPECT_EQ(ring->TargetEulerY(), 0) << "no spin";

    // Without a function for its start, a pull still runs to its end, so this second drag adds
    // just a release. The flag in that line is true for the drag that went up and false for this
    // one, which goes down.
    Eval("source.slotBeginDragFunction = nil");
    Press(start);
    for (int step = 1; step <= 4; ++step) MoveTo(start - Vector2{0, 20.0f * step});
    Release(start + Vector2{0, -100});
    EXPECT_EQ(TakeCalls(), "centre 0 pull 0 release 0 true release 0 false");
}

TEST_F(Ring, ClicksReachShownSlotsAlsoWhileTheRingIsFrozen) {
    Build();
    TakeCalls();
    Tap(OnScreen(Slot(0)));
    // Freezing keeps the ring from turning but lets taps through: slot 1 still reports its click,
    // while the 200 pixel drag moves and notes nothing.
    ring->frezDragAndClick = true;
    Tap(OnScreen(Slot(1)));
    Drag(OnScreen(Slot(0)), OnScreen(Slot(0)) - Vector2{200, 0}, 10);
    EXPECT_EQ(ring->TargetEulerY(), 0);
    EXPECT_EQ(TakeCalls(), "click 0 click 1");

    ring->frezDragAndClick = false;
    int starts = 0;
    ring->onStartDrag = [&] { ++starts; };
    // The hook runs for the call made while the ring is free and not for the one made while it is
    // frozen, so two calls count one start.
    ring->OnCardStartDrag();
    ring->frezDragAndClick = true;
    ring->OnCardStartDrag();
    EXPECT_EQ(starts, 1);
}

TEST_F(Ring, SelectionsAndReloadsRefreshTheWindow) {
    ring->Init(4, 8, 40);
    // Before any frame, with nothing selected yet.
    ring->ReloadData(true);
    EXPECT_EQ(TakeRefreshed(), "-4 -3 -2 -1 0 1 2 3 4");
    // Sets the angle to 6 * 9 = 54 without a frame in between and refreshes the full window,
    // including 2, 3 and 4, which the reload had already shown.
    ring->DoSlotCenterOnImmediate(6);
    EXPECT_EQ(CentreAngle(), 54);
    EXPECT_EQ(TakeRefreshed(), "2 3 4 5 6 7 8 9 10");
    // This variant spins to the slot over several frames, hence the second of steps before the
    // selection is read.
    ring->DoSlotCenterOn(Slot(0));
    StepSeconds(1);
    EXPECT_EQ(ring->selected->dataIndex, 0);
    TakeRefreshed();
    ring->Clear();
    ring->DoSyncToDataSource(false);
    EXPECT_EQ(TakeRefreshed(), "") << "nothing forced, and the selection stands";
    ring->DoSyncToDataSource(true);
    EXPECT_EQ(TakeRefreshed(), "-4 -3 -2 -1 0 1 2 3 4");
    Eval("count = 3");
    // Three cards allow (3 - 1) * 9 = 18 degrees. A slot is collected as showing when it has a
    // content object, so the list stays empty until slot 2 gets one.
    ring->ClearAndResetToFirstOne();
    EXPECT_THAT(ring->MaxEulerY(), FloatNear(18, 1e-4f));
    EXPECT_THAT(ring->CollectCurrentShowing().Count(), 0);
    Slot(2)->contentObject = SceneObject::Create("card", Slot(2)->GetSceneObject());
    EXPECT_EQ(ring->CollectCurrentShowing()[0], Slot(2));

    // A refused slot count must leave the ring as it was: the script gets the error, and the 40
    // slots of the first Init are still there.
    EXPECT_THAT(ErrorOf("ring:Init(4, 8, 1)"), testing::HasSubstr("a ring has 2 to 3600 slots, not 1"));
    EXPECT_EQ(ring->allSlots.Count(), 40);
}

// These calls come before Init has made a slot. They have to return without an error and without
// asking the script for a refresh.
TEST_F(Ring, UntilItIsBuiltItIdles) {
    Step();
    ring->ReloadData(true);
    ring->DoSyncToDataSource(true);
    ring->ClearAndResetToFirstOne();
    ring->OnCardDrag({-100, 0});
    Step();
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_EQ(TakeRefreshed(), "");
}

TEST_F(Ring, ASlotThatGoesMidSpinLetsTheRingSnapAgain) {
    Build();
    const Vector2 start = OnScreen(Slot(0));
    Press(start);
    for (int step = 1; step <= 6; ++step) MoveTo(start - Vector2{10.0f * step, 0});
    EXPECT_EQ(ring->dragState, 1);
    // Slot 0 is the one under the finger. The spin outlasts its collider, but switching off its
    // object ends the drag and takes dragState from 1 back to 0.
    Slot(0)->collder->Destroy();
    MoveTo(start - Vector2{80, 0});
    EXPECT_EQ(ring->dragState, 1) << "a drag goes on without its collider";
    Slot(0)->GetSceneObject().SetActive(false);
    EXPECT_EQ(ring->dragState, 0);
    // The drag is over by now, so the last 10 pixels don't count. The 80 - 10 = 70 before them
    // give 22.55 degrees, just past the middle between card 2 at 18 and card 3 at 27.
    Release(start - Vector2{90, 0});
    StepSeconds(1);
    EXPECT_THAT(ring->TargetEulerY(), FloatNear(27, 1e-3f)) << "70 pixels, 2.5 cards";
}

TEST_F(Ring, AnEmptyRingAndADragThatLeavesTheWindowAreHarmless) {
    Eval("count = 0");
    Build();
    EXPECT_EQ(ring->MaxEulerY(), 0);
    const Vector2 start = OnScreen(Slot(0));
    // With no data there is no range to turn in, yet the centre slot still takes part in events
    // and can be clicked.
    Drag(start, start - Vector2{200, 0}, 10);
    Tap(start);
    StepSeconds(1);
    EXPECT_EQ(ring->TargetEulerY(), 0);
    EXPECT_EQ(TakeCalls(), "centre 0 click 0") << "the scripts leave a slot outside the data empty";

    Eval("count = 12");
    ring->ReCalculateRotationRange(4);
    // The first pass is a spin: the 20 pixels that start the drag don't count, the other 60 give
    // 19.3 degrees, and the ring snaps back to 18, card 2. The second pass climbs as far as it
    // goes sideways, which counts as a pull, so the angle stays at 18.
    for (const float up : {0.0f, 20.0f}) {
        Press(start);
        for (int step = 1; step <= 4; ++step) MoveTo(start + Vector2{-20.0f * step, up * step});
        // A cancelled pointer has to end the drag as a release does: the state returns to 0, the
        // top camera goes off, and a pulled card still gets its release callback.
        Input::Send(PointerInput{kFinger, PointerPhase::Cancel, start});
        Step();
        EXPECT_FALSE(ring->topCamera->GetSceneObject().ActiveFlag());
        EXPECT_EQ(ring->dragState, 0);
        StepSeconds(1);
        EXPECT_THAT(ring->TargetEulerY(), FloatNear(18, 1e-3f)) << "snapped after the spin";
    }
    EXPECT_EQ(TakeCalls(), "centre 1 centre 2 pull 2 release 2 true");
}

TEST_F(Ring, AFrameMidSpinShowsTheCardsTurning) {
    const TestScreen screen(640, 360);
    camera->GetTransform().SetPosition({0, 3, -6});
    camera->GetTransform().SetEulerAngles({16, 0, 0});
    camera->backgroundColor = Color{0.1f, 0.1f, 0.15f, 1};
    // Replaces the script's callback. A slot is used for one card after another, so its old quad
    // is destroyed before a new one is made, or quads would pile up in it. Slots that leave the
    // window and indexes outside 0 to 11 stay empty.
    source->slotRefreshFunction = [](Ref<ScrollRectBender3DSlot> slot) {
        if (slot->contentObject) slot->contentObject->DestroyNow();
        slot->contentObject = nullptr;
        if (!slot->needShow || slot->dataIndex < 0 || slot->dataIndex >= 12) return;
        const float hue = static_cast<float>(slot->dataIndex) / 12;
        // Three cosines about a third of a turn apart give the cards different hues, so a pixel
        // can tell that another card has come to the front.
        const Color colour{0.5f + 0.5f * std::cos(6.283f * hue),
                           0.5f + 0.5f * std::cos(6.283f * (hue - 0.33f)),
                           0.5f + 0.5f * std::cos(6.283f * (hue - 0.67f)), 1};
        const Ref<MeshRenderer> card = AddQuad({-0.7f, -1.4f, 1.4f, 2.8f}, colour);
        card->GetSceneObject().SetParent(slot->GetSceneObject(), false);
        slot->contentObject = card->GetSceneObject();
    };
    Build();
    const Color32 atRest = TestScreen::Pixel(320, 170);
    const Vector2 start = OnScreen(Slot(0));
    Press(start);
    for (int step = 1; step <= 8; ++step) MoveTo(start - Vector2{12.0f * step, 0});
    Release(start - Vector2{96, 0});
    TestScreen::Keep("ring-mid-spin");
    // 96 - 12 = 84 pixels count, about 27 degrees or three cards.
    EXPECT_GT(ring->TargetEulerY(), 20);
    EXPECT_FALSE(IsNear(TestScreen::Pixel(320, 170), atRest, 40)) << "another card is in front";
    const Rect whole{0, 0, 640, 360};
    // The background's red and green are 0.1, about 26 of 255, so the threshold of 60 counts the
    // cards and leaves it out.
    EXPECT_GT(TestScreen::CountPixels(whole, [](Color32 pixel) { return pixel.r > 60 || pixel.g > 60; }),
              20000);
}

// The effects fly a copy of the centre card between the ring and a marker.
class RingEffects : public Ring {
protected:
    // Gives slot 0 a card to copy and both effects a place off to the side to fly from or to. The
    // curves run straight from 0 to 1 in 0.5 s, which fixes the timing the tests rely on.
    // pauseUpdate is set beforehand so that a test can see an effect clear it.
    RingEffects() {
        Build();
        card = SceneObject::Create("card", Slot(0)->GetSceneObject());
        Slot(0)->contentObject = card;
        Slot(0)->pauseUpdate = true;
        outside->GetTransform().SetPosition({6, 4, -3});
        for (const Ref<ScollRectBender3DEffect_Base>& effect :
             {flyIn.As<ScollRectBender3DEffect_Base>(), flyOut.As<ScollRectBender3DEffect_Base>()}) {
            effect->gotoOutSideDummy = outside->GetTransform();
            for (Ref<AnimationCurve>* curve :
                 {&effect->stayCurve_Position, &effect->stayCurve_Rotation,
                  &effect->gotoOutSizeCurve_Position, &effect->gotoOutSizeCurve_Rotation}) {
                *curve = AnimationCurve::Linear(0, 0, 0.5f, 1);
            }
        }
        TakeCalls();
    }

    // Counts root objects only, which is where a flight keeps its copy and its markers; 0 after a
    // flight shows that it has cleaned up.
    static int Count(std::string_view name) {
        int count = 0;
        for (const Ref<SceneObject>& root : SceneManager::AllRoots()) {
            count += root->Name() == name;
        }
        return count;
    }

    Ref<SceneObject> card;
    const Ref<SceneObject> outside = SceneObject::Create("outside");
    const Ref<ScollRectBender3DEffect_AddCenterCountNotChange> flyIn =
        ringObject->AddComponent<ScollRectBender3DEffect_AddCenterCountNotChange>();
    const Ref<ScollRectBender3DEffect_RemoveCenterCountNotChange> flyOut =
        ringObject->AddComponent<ScollRectBender3DEffect_RemoveCenterCountNotChange>();
};

TEST_F(RingEffects, AFlyInFreezesTheRingMovesACopyAndReportsRemove) {
    // While one effect plays, further requests are dropped, whether they go to the same effect or
    // to the other. Three calls therefore leave one copy and two markers.
    flyIn->PlayChangeState(nullptr);
    flyIn->PlayChangeState(nullptr);
    flyOut->PlayChangeState(nullptr);
    EXPECT_TRUE(ring->isPlayingEffect && ring->frezDragAndClick);
    EXPECT_EQ(Count("card(Clone)"), 1);
    EXPECT_EQ(Count("marker"), 2);
    const Ref<SceneObject> copy = SceneManager::Find("card(Clone)");
    EXPECT_THAT(Distance(copy->GetTransform().Position(), outside->GetTransform().Position()),
                FloatNear(0, 1e-4f));
    Drag(OnScreen(Slot(0)), OnScreen(Slot(0)) - Vector2{200, 0}, 10);
    EXPECT_EQ(ring->TargetEulerY(), 0) << "frozen";
    Tap(OnScreen(Slot(0)));
    EXPECT_EQ(TakeCalls(), "click 0") << "a tap passes";
    // 0.6 s is past the 0.5 s of one curve: the copy has come in from outside and is near the
    // point 1 unit before the card. After another 0.6 s the flight is over and has reported,
    // unfrozen the ring and removed its objects.
    StepSeconds(0.6f);
    const Vector3 near = card->GetTransform().Position() + Vector3{0, 0, -1};
    EXPECT_LT(Distance(copy->GetTransform().Position(), near), 0.5f);
    StepSeconds(0.6f);
    // The script is told "remove" here and "add" after the fly-out. Go by these strings, not by
    // the class names.
    EXPECT_EQ(TakeCalls(), "remove");
    EXPECT_FALSE(ring->isPlayingEffect || ring->frezDragAndClick);
    EXPECT_FALSE(Slot(0)->pauseUpdate);
    EXPECT_EQ(Count("card(Clone)") + Count("marker"), 0);
}

TEST_F(RingEffects, AFlyOutReportsAddAndTakesTheScriptsCopy) {
    SetGlobal("effect", flyOut);
    // Given a function, the effect flies the object it returns instead of a clone of its own. It
    // destroys that object at the end of the flight too, after which the Ref tests false.
    Eval(R"(effect:PlayChangeState(function(card)
              local copy = Engine.Object.Instantiate(card)
              copy.name = "theirs"
              return copy
            end))");
    const Ref<SceneObject> copy = SceneManager::Find("theirs");
    ASSERT_TRUE(copy);
    const Vector3 source = card->GetTransform().Position();
    EXPECT_THAT(copy->GetTransform().Position().z, FloatNear(source.z - 0.5f, 0.01f)) << "towards the viewer";
    StepSeconds(1.5f);
    EXPECT_FALSE(copy);
    EXPECT_EQ(TakeCalls(), "add");
    EXPECT_FALSE(ring->isPlayingEffect);
}

TEST_F(RingEffects, NoWayOutOfAnEffectLeavesTheRingFrozen) {
    // A script that fails on the copy.
    Eval("source.initEffectCardCloneFunction = function() error('no') end");
    // No frame runs between this call and the checks, so the failed effect has to lift the freeze
    // and remove its objects before it returns.
    flyIn->PlayChangeState(nullptr);
    EXPECT_FALSE(ring->isPlayingEffect || ring->frezDragAndClick);
    EXPECT_EQ(Count("card(Clone)") + Count("marker"), 0);
    Eval("source.initEffectCardCloneFunction = nil");

    // An effect destroyed in mid-flight.
    flyOut->PlayChangeState(nullptr);
    StepSeconds(0.3f);
    flyOut->Destroy();
    Step(2);
    EXPECT_FALSE(ring->isPlayingEffect || ring->frezDragAndClick);
    EXPECT_EQ(Count("card(Clone)") + Count("marker"), 0);

    // A script that fails on the report, and a centre slot without a card, which has nothing to fly.
    Eval("source.slotCountChangeRefreshData = function(operation) error(operation) end");
    Slot(0)->contentObject = nullptr;
    flyIn->PlayChangeState(nullptr);
    EXPECT_FALSE(ring->isPlayingEffect || ring->frezDragAndClick);
    EXPECT_FALSE(Slot(0)->pauseUpdate);
    // Nothing was noted in all three cases: neither the failed clone nor the destroyed effect
    // reported a change, and the last callback raises an error instead of noting one.
    EXPECT_EQ(TakeCalls(), "");
}

TEST(CurveTweens, ACurveEndsOnTheTargetAfterItsLastKeyEvenBeyondZeroToOne) {
    ScriptWorld world;
    const Ref<Transform> moved = SceneObject::Create("moved")->GetTransform();
    const Ref<Transform> target = SceneObject::Create("target")->GetTransform();
    target->SetPosition({10, 0, 0});
    // Taken as it is, this curve would carry the object to x = -10 at first and to x = 20 at its
    // peak. The tween holds the progress between 0 and 1.
    const Ref<AnimationCurve> wild =
        New<AnimationCurve>(std::vector<Keyframe>{{0, -1}, {0.25f, 2}, {0.5f, 1}});
    TweenToTargetTransfomByCurve tween(moved, target, wild, wild, 1, 0);
    std::vector<float> xs;
    // 14 frames of 1/30 s make 0.467 s, short of the last key at 0.5, so the tween has to go on
    // waiting.
    for (int frame = 1; frame <= 14; ++frame) {
        world.Step();
        ASSERT_TRUE(tween.KeepWaiting()) << frame;
        xs.push_back(moved->GetTransform().Position().x);
    }
    EXPECT_EQ(xs.front(), 0) << "clamped below";
    EXPECT_EQ(*std::ranges::max_element(xs), 10) << "clamped above";
    EXPECT_EQ(moved->Position().y, 1) << "raised by the offset on the way";
    // The target moves while the tween runs, to show that the end point is read from it late and
    // not kept from the start.
    target->SetPosition({20, 0, 0});
    world.Step(2);
    // The time is past the last key now. Just the second call has to report the end; the answer of
    // this one is left open.
    tween.KeepWaiting();
    EXPECT_FALSE(tween.KeepWaiting());
    EXPECT_EQ(moved->Position(), (Vector3{20, 0, 0})) << "where the target has gone, without the offset";

    TweenToTargetRotationByCurve turn(moved, Quaternion::Euler({0, 90, 0}),
                                      AnimationCurve::Linear(0, 0, 0.5f, 1));
    // The turn advances by one frame's time for the call, not by the time since it was made. Eight
    // frames would give 48 degrees, but one gives 90 / 15 = 6, as 0.5 s holds 15 frames.
    world.Step(8);
    turn.KeepWaiting();
    EXPECT_THAT(Quaternion::Angle(moved->Rotation(), {}), FloatNear(6, 1)) << "after one step";
}

class DraggingCards : public Ring {
protected:
    // usingCamera is static and outlives a test, so it is set anew here. The object starts at z =
    // 5, away from the plane it is to be dragged on.
    DraggingCards() {
        DraggingCard::usingCamera = camera;
        dragged->GetTransform().SetPosition({0, 0, 5});
    }
    const Ref<SceneObject> dragged = SceneObject::Create("dragged");
};

TEST_F(DraggingCards, AHeldCardFollowsOnThePlaneInFront) {
    const Ref<MeshRenderer> face = AddQuad({0, 0, 1, 1}, kWhite);
    face->GetSceneObject().SetParent(dragged);
    const Ref<MeshRenderer> hidden = AddQuad({0, 0, 1, 1}, kWhite);
    hidden->GetSceneObject().SetParent(dragged);
    hidden->GetSceneObject().SetActive(false);
    SetGlobal("dragged", dragged);
    // The active child goes to the top layer with its parent; the inactive one is passed over and
    // keeps layer 0.
    Eval("DraggingCard.AddToObject(dragged)");
    EXPECT_EQ(face->GetSceneObject().Layer(), *Layers::Find("CardTroopCardTop"));
    EXPECT_EQ(hidden->GetSceneObject().Layer(), 0);

    Press({300, 600});
    MoveTo({200, 500});
    const Vector3 held = dragged->GetTransform().Position();
    // The plane lies 11 units in front of the camera at z = -12. Projecting the held object back
    // has to give the pointer's pixel.
    EXPECT_THAT(held.z, FloatNear(-1, 1e-4f));
    EXPECT_THAT(Distance(ToVector2(camera->WorldToScreenPoint(held)), {200, 500}), FloatNear(0, 0.01f));
    Release({200, 500});
    MoveTo({100, 100}, PointerInput::kMouse);
    EXPECT_EQ(dragged->GetTransform().Position(), held) << "the button is up";
    // Without a camera a pixel can't be turned into a point in the scene, so a press must leave
    // the object where it is.
    DraggingCard::usingCamera = nullptr;
    Press({400, 400});
    EXPECT_EQ(dragged->GetTransform().Position(), held) << "no camera";
}

TEST(RingTemplate, BringsItsTopCameraAndTheCurvesOfItsFlights) {
    ScriptWorld world;
    Install({{"Resources/CardRing.prefab", ReadFile(ProjectFile("sample/Assets/UI/Cards/CardRing.prefab"))}});
    const Ref<SceneObject> object = Instantiate(*Resources::Load<SceneObject>("CardRing"));
    const Ref<ScrollRectBender3D> ring = object->GetComponent<ScrollRectBender3D>();
    ring->Init(4, 8, 40);
    ASSERT_TRUE(ring->topCamera);
    EXPECT_FALSE(ring->topCamera->GetSceneObject().ActiveFlag());
    // This camera draws the layer of pulled cards and leaves out layer 0, which it would otherwise
    // draw a second time.
    EXPECT_TRUE(ring->topCamera->Sees(DraggingCard::TopLayer()));
    EXPECT_FALSE(ring->topCamera->Sees(0));
    const Ref<ScollRectBender3DEffect_AddCenterCountNotChange> flyIn =
        object->GetComponent<ScollRectBender3DEffect_AddCenterCountNotChange>();
    // References inside the prefab have to lead to the new instance's own objects: its Outside
    // child and its ring.
    EXPECT_EQ(flyIn->gotoOutSideDummy, Ref(object->FindChild("Outside")->GetTransform()));
    EXPECT_EQ(flyIn->scroller, ring);
    EXPECT_THAT(flyIn->gotoOutSizeCurve_Position->Evaluate(0.35f), FloatNear(1, 1e-5f));
    EXPECT_THAT(world.log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace vorn
