/*
 * Drives buttons, toggles, sliders, scroll views, dropdowns and a tween as a user would, and
 * checks what they show and report. The fixture adds builders for the larger controls; a test then
 * sends input, steps the world and reads the result. Watch turns a callback into a short note such
 * as value(5), and TakeNotes returns the notes gathered so far and empties them. Each comparison
 * therefore covers just what happened since the one before, and an unexpected callback fails it as
 * surely as a missing one.
 */
#include <gmock/gmock.h>

#include "scene/cloning.h"
#include "support/test_world.h"
#include "support/touch_panel.h"
#include "uikit/controls/button.h"
#include "uikit/controls/dropdown.h"
#include "uikit/controls/scroll_view.h"
#include "uikit/ui_tweens.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Controls : public testing::Test, public TestWorld, public TouchPanel {
protected:
    static Ref<RectTransform> RectOf(const Ref<SceneObject>& object) { return RectTransform::Of(*object); }

    // The handle is a child of the control itself, so it travels over the control's whole area.
    // The positions in the slider and scrollbar tests rest on that.
    Ref<RectTransform> AddHandle(TrackControl& control, Vector2 size) {
        const Ref<RectTransform> handle = RectOf(AddBox("handle", {}, control.GetSceneObject()));
        handle->SetSizeDelta(size);
        control.SetHandleRect(handle);
        return handle;
    }

    // 200 high, over a content of 1000 whose top it shows.
    Ref<ScrollView> AddScrollView() {
        const Ref<ScrollView> view = Add<ScrollView>("view", {0, 0, 100, 200});
        view->horizontal = false;
        // From -800 up to 200, level with the top of the view, which leaves 800 units hidden
        // below.
        view->content = RectOf(AddBox("content", {0, -800, 100, 1000}, view->GetSceneObject()));
        Step();
        return view;
    }

    // How far the content has risen: its top edge is at 200 at the start and at 1000 when fully
    // scrolled. Content pulled down past the start gives a negative number.
    static float Scrolled(const ScrollView& view) { return view.content->OffsetMax().y - 200; }

    // 30 high, with a list of rows of 20 that hangs below it.
    Ref<Dropdown> AddDropdown(float y) {
        const Ref<Dropdown> dropdown = Add<Dropdown>("dropdown", {0, y, 100, 30});
        const Ref<SceneObject> list = AddBox("Template", {}, dropdown->GetSceneObject());
        dropdown->listTemplate = RectOf(list);
        // Anchors along the dropdown's bottom edge and a pivot at the list's own top make it grow
        // downwards from there.
        dropdown->listTemplate->SetAnchors({0, 0}, {1, 0});
        dropdown->listTemplate->SetPivot({0.5f, 1});
        dropdown->listTemplate->SetSizeDelta({0, 150});
        const Ref<SceneObject> content = AddBox("Content", {}, list);
        RectOf(content)->SetAnchors({0, 1}, {1, 1});
        RectOf(content)->SetPivot({0.5f, 1});
        RectOf(content)->SetSizeDelta({0, 20});
        Add<Toggle>("Item", {0, 0, 100, 20}, content);
        // The list that opens is a separate object, looked up later as "Dropdown List"; the
        // template stays hidden.
        list->SetActive(false);
        dropdown->captionText = RectTransform::Create("Caption", dropdown->GetSceneObject())
                                    ->GetSceneObject()
                                    .AddComponent<Text>();
        dropdown->captionText->raycastTarget = false;
        dropdown->AddOptions({"red", "green", "blue"});
        Watch("value", *dropdown->onValueChanged);
        Step();
        return dropdown;
    }
};

TEST_F(Controls, AButtonShowsItsStatesAndAGroupDisablesIt) {
    const Ref<CanvasGroup> group = Add<CanvasGroup>("group", {0, 0, 200, 200});
    const Ref<Button> button = Add<Button>("button", {0, 0, 100, 100}, group->GetSceneObject());
    // The tint fades from state to state, so time has to pass before the renderer's colour can be
    // compared.
    const auto settledTint = [&] {
        StepSeconds(0.2f);
        return button->TargetGraphic()->GetCanvasRenderer().GetColor();
    };
    Watch("click", *button->onClick);
    EXPECT_EQ(settledTint(), button->Colors().normal);
    MoveTo({50, 50}, PointerInput::kMouse);
    EXPECT_EQ(settledTint(), button->Colors().highlighted);
    Press({50, 50}, PointerInput::kMouse);
    EXPECT_EQ(settledTint(), button->Colors().pressed);
    Release({50, 50}, PointerInput::kMouse);
    // The right button must not click: the notes hold a single click, from the release above.
    Tap({50, 50}, PointerInput::kRightButton);
    EXPECT_EQ(TakeNotes(), "click");

    group->SetInteractable(false);
    EXPECT_EQ(settledTint(), button->Colors().disabled);
    Tap({50, 50});
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(Controls, AToggleGroupKeepsOneOnUnlessItAllowsNone) {
    const Ref<ToggleGroup> group = canvas->AddComponent<ToggleGroup>();
    for (const auto& [name, x] : {std::pair("a", 0.0f), {"b", 100}}) {
        const Ref<Toggle> toggle = Add<Toggle>(name, {x, 0, 100, 100});
        toggle->SetGroup(group);
        Watch(name, *toggle->onValueChanged);
    }
    Step();
    // The second tap turns b on and the group turns a off. The third hits b while it is the only
    // one on, so it changes nothing and leaves no note.
    for (const float x : {50, 150, 150}) Tap({x, 50});
    EXPECT_EQ(TakeNotes(), "a(true) a(false) b(true)");
    group->allowSwitchOff = true;
    Tap({150, 50});
    EXPECT_EQ(TakeNotes(), "b(false)");
}

TEST_F(Controls, ASliderFollowsPointerAndKeysAndItsCloneKeepsTheValue) {
    const Ref<Slider> slider = Add<Slider>("slider", {100, 0, 200, 20});
    const Ref<RectTransform> handle = AddHandle(*slider, {40, 0});
    slider->SetMaxValue(20);
    slider->SetWholeNumbers(true);
    Watch("value", *slider->onValueChanged);
    Step();

    // 52 of 200 units along a range of 20 is 5.2, which rounds to 5.
    Tap({152, 10});
    // Taken by its edge, the handle does not jump.
    Drag({168, 10}, {198, 10}, 1);
    Key(KeyCode::RightArrow);
    EXPECT_EQ(TakeNotes(), "value(5) value(8) value(9)");
    EXPECT_FLOAT_EQ(handle->Position().x, 190);
    EXPECT_EQ(Instantiate(*slider)->GetValue(), 9);
    // Lowering the maximum below the current 9 pulls the value down to it and reports the change.
    slider->SetMaxValue(4);
    EXPECT_EQ(TakeNotes(), "value(4)");
}

TEST_F(Controls, AScrollViewFollowsTheDragAndCoastsToAStop) {
    const Ref<ScrollView> view = AddScrollView();
    Press({50, 20});
    for (const float y : {40, 60, 80, 100}) MoveTo({y, y});
    // The pointer rose by 80, but the move to 40 only starts the drag; the content follows from
    // there, 100 - 40 = 60.
    EXPECT_FLOAT_EQ(Scrolled(*view), 60);
    Release({50, 100});
    StepSeconds(5);
    EXPECT_GT(Scrolled(*view), 150);
    // The pointer also went sideways, which a view with horizontal off ignores.
    EXPECT_EQ(view->content->OffsetMin().x, 0);

    Watch("moved", *view->onValueChanged);
    // Once at rest the view must stop reporting, or listeners would be called on every frame.
    Step(5);
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(Controls, AnElasticEdgeResistsAndSpringsBackAndAClampedOneHolds) {
    const Ref<ScrollView> view = AddScrollView();
    Press({50, 180});
    for (const float y : {160, 60}) MoveTo({50, y});
    // The drag starts at 160 and pulls 100 further down, past the edge. Unresisted, that would
    // give -100.
    EXPECT_THAT(Scrolled(*view), testing::AllOf(testing::Lt(-20), testing::Gt(-60)));
    Release({50, 60});
    StepSeconds(1);
    EXPECT_NEAR(Scrolled(*view), 0, 0.01f);

    view->movementType = ScrollView::MovementType::Clamped;
    Drag({50, 180}, {50, 20});
    EXPECT_NEAR(Scrolled(*view), 0, 0.01f);
}

TEST_F(Controls, AScrollViewAndItsBarFollowEachOther) {
    const Ref<ScrollView> view = AddScrollView();
    const Ref<Scrollbar> bar = Add<Scrollbar>("bar", {100, 0, 20, 200});
    bar->SetDirection(TrackDirection::BottomToTop);
    AddHandle(*bar, {});
    view->SetScrollbar(1, bar);
    view->autoHideScrollbars = true;
    Step();
    // The view shows 200 of 1000.
    EXPECT_FLOAT_EQ(bar->Size(), 0.2f);

    // The handle is 40 long and starts at the top, so it has 160 to travel. Moving it 80 is half
    // of that, and half of the hidden 800 is 400.
    Drag({110, 180}, {110, 100});
    EXPECT_NEAR(Scrolled(*view), 400, 0.1f);
    MoveTo({50, 50}, PointerInput::kMouse);
    Input::Send(WheelInput{{0, -100}});
    Step();
    EXPECT_NEAR(bar->GetValue(), 0, 1e-4f);

    // Content that fits leaves nothing to scroll: the bar hides and the position is zero on both
    // axes.
    view->content->SetSizeAlong(1, 0);
    StepSeconds(1);
    EXPECT_FALSE(bar->GetSceneObject().ActiveFlag());
    EXPECT_EQ(view->NormalizedPosition(), Vector2());
}

TEST_F(Controls, ADropdownOpensBelowAndClosesOnAChoiceAClickOutsideOrEscape) {
    const Ref<Dropdown> dropdown = AddDropdown(300);
    // This button lies under the tap that closes the list. No "behind" in the notes shows that the
    // tap went no further.
    Watch("behind", *Add<Button>("behind", {200, 0, 100, 100})->onClick);
    Tap({50, 310});
    // The rows hang down from 300 in steps of 20, so 250 falls in the third, from 240 to 260,
    // which has index 2.
    Tap({50, 250});
    EXPECT_EQ(TakeNotes(), "value(2)");
    EXPECT_EQ(dropdown->captionText->GetText(), "blue");

    Tap({50, 310});
    Tap({250, 50});
    EXPECT_FALSE(dropdown->IsOpen());
    // Return opens the list, the arrow goes from 2 up to 1 and Return picks it. The last two keys
    // open the list again and leave it without a choice.
    for (const KeyCode key :
         {KeyCode::Return, KeyCode::UpArrow, KeyCode::Return, KeyCode::Return, KeyCode::Escape}) {
        Key(key);
    }
    EXPECT_EQ(TakeNotes(), "value(1)");
    // Gives the closed list time to disappear before its absence is checked.
    StepSeconds(0.3f);
    EXPECT_FALSE(dropdown->GetSceneObject().FindChild("Dropdown List"));
    EXPECT_FALSE(canvas->FindChild("Blocker"));
    EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(Controls, ADropdownAtTheBottomOpensUpwardsAndOneWithoutAnItemSaysSo) {
    const Ref<Dropdown> dropdown = AddDropdown(0);
    Tap({50, 10});
    // There is no room below, so the three rows stand on the dropdown's top, from 30 to 90. The
    // middle one, from 50 to 70, is index 1.
    Tap({50, 60});
    EXPECT_EQ(TakeNotes(), "value(1)");

    Tap({50, 10});
    // The blocker hangs on the canvas and not under the dropdown, so it does not go with its
    // parent and has to be removed separately.
    dropdown->GetSceneObject().DestroyNow();
    Step();
    EXPECT_FALSE(canvas->FindChild("Blocker"));

    AddDropdown(0)->listTemplate->Find("Content/Item")->GetSceneObject().DestroyNow();
    Tap({50, 10});
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("must have a child object with a Toggle")));
}

TEST_F(Controls, ASnappedTweenKeepsToWholeUnits) {
    const Ref<RectTransform> rect = RectOf(AddBox("box", {}));
    TweenAnchoredPosition(*rect, {10, -7}, 1, Snapping::On);
    // This is still on the way to -7, where an unsnapped tween could stand at a fraction.
    Step(15);
    EXPECT_EQ(rect->AnchoredPosition().y, -5);
}

}  // namespace
}  // namespace vorn
