/*
 * Checks single toggles, toggle groups and tabs: the order in which their events fire, how quick
 * changes are dropped, and how the look follows the state. The fixture lays out a row, joins it to
 * a group and records every change under the toggle's name, so one string shows both which events
 * came and in which order. The template tests use a bare world instead and create their objects
 * from a prefab text.
 */
#include <gmock/gmock.h>

#include "content/resources.h"
#include "scene/cloning.h"
#include "support/packed_source.h"
#include "support/script_world.h"
#include "support/touch_panel.h"
#include "ui/toggles/vorn_tab.h"
#include "ui/toggles/vorn_toggle_group.h"

namespace vorn {
namespace {

class Toggles : public testing::Test, public ScriptWorld, public TouchPanel {
protected:
    // Side by side, 100 wide.
    template <class Switch, class Group>
    std::vector<Ref<Switch>> AddRow(const Ref<Group>& group) {
        std::vector<Ref<Switch>> row;
        for (const char* name : {"A", "B", "C"}) {
            row.push_back(Add<Switch>(name, {100.0f * row.size(), 0, 100, 100}));
            // An empty group is allowed and leaves the toggles on their own.
            row.back()->SetGroup(group);
            Watch(name, *row.back()->onValueChanged);
            SetGlobal(name, row.back());
        }
        SetGlobal("group", group);
        Step();
        return row;
    }

    // The name matters, because clips are added to and played from an Animation by name.
    static Ref<AnimationClip> Clip(std::string name, ClipCurve curve) {
        const Ref<AnimationClip> clip = New<AnimationClip>();
        clip->SetName(std::move(name));
        clip->SetCurves({std::move(curve)});
        return clip;
    }
};

TEST_F(Toggles, AGroupSwitchesTheOldOffBeforeTheNewOnAndIsNotThrottled) {
    AddRow<VornToggle>(canvas->AddComponent<VornToggleGroup>());
    Tap({50, 50});
    EXPECT_EQ(TakeNotes(), "A(true)");
    // No time passes between these taps, and still the change to B goes through. The second tap
    // finds B already on and, as the group keeps one on, does nothing.
    Tap({150, 50});
    Tap({150, 50});
    EXPECT_EQ(TakeNotes(), "A(false) B(true)");

    // Forcing C on raises no event for C itself, but the group still switches B off. The list was
    // fetched while B was on and holds C afterwards, so it follows the group and is not a
    // snapshot.
    Eval("active = group:ActiveToggles(); C:ZorvForceSet(true)");
    EXPECT_EQ(TakeNotes(), "B(false)");
    EXPECT_EQ(Eval("return #active == 1 and active[0] == C and group.selectId == C.id"), true);
    // Given an id, the group switches that toggle on. Given the toggle itself, it only switches
    // the others off, so there is no B(true).
    Eval("group:NotifyToggleOn(A.id); group:NotifyToggleOn(B)");
    EXPECT_EQ(TakeNotes(), "C(false) A(true) A(false)");
    // Disabling a toggle takes it out of its group.
    EXPECT_THAT(ErrorOf("B.enabled = false; group:NotifyToggleOn(B)"),
                testing::HasSubstr("is not part of ToggleGroup"));
}

TEST(ToggleTemplates, ACopyHasItsStoredGroupStateAndListeners) {
    TestWorld world;
    Install({{"Resources/Choice.prefab", R"({
        "components": {"GraphicRaycaster": {}, "VornToggleGroup": {}},
        "children": [
            {"name": "A", "components": {"VornToggle": {"m_Group": "/", "m_IsOn": true,
                                                        "onValueChanged": [["/Page", "SetActive"]]}}},
            {"name": "B", "components": {"Image": {}, "VornToggle": {"m_Group": "/"}}},
            {"name": "Page"}]})"}});
    const Ref<SceneObject> choice = Instantiate(*Resources::Load<SceneObject>("Choice"));
    world.Step();
    TestInput::Tap(*choice->FindChild("B"));
    // The page is hidden only if A was on in the copy, B's tap reached A through the copied group,
    // and A's listener passed its false on to the copy's own page.
    EXPECT_FALSE(choice->FindChild("Page")->ActiveFlag());
}

TEST(ToggleTemplates, TabsThatAreWiredToEachOtherAreAnError) {
    TestWorld world;
    Install({{"Resources/Mirror.prefab", R"({
        "components": {"GraphicRaycaster": {}},
        "children": [
            {"name": "A", "components": {"VornTab": {"onValueChanged": [["/B#VornTab", "Set"]]}}},
            {"name": "B", "components": {"VornTab": {"onValueChanged": [["/A#VornTab", "Set"]]}}}]})"}});
    const Ref<SceneObject> mirror = Instantiate(*Resources::Load<SceneObject>("Mirror"));
    // Tabs fire even when their state does not change, so A sets B, B sets A and so on. The chain
    // has to end in an error and not in a stack overflow.
    EXPECT_THAT([&] { mirror->FindChild("A")->GetComponent<VornTab>()->Set(true); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("without end")));
}

TEST_F(Toggles, MembersMayBeDestroyedWhileTheGroupWalksThem) {
    const auto row = AddRow<VornToggle>(canvas->AddComponent<VornToggleGroup>());
    row[0]->Set(true);
    // Added after A is on, so it first runs when the tap on B switches A off. It then destroys the
    // group and all its members while the group is still in the middle of that change.
    row[0]->onValueChanged->AddListener([&](bool) { canvas->DestroyNow(); });
    Tap({150, 50});
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Toggles, OnItsOwnAToggleDropsQuickChangesAlsoFromScripts) {
    AddRow<VornToggle>(Ref<VornToggleGroup>());
    // The wait also applies right after creation, so this first change is dropped.
    Eval("A.isOn = true");
    EXPECT_EQ(TakeNotes(), "");
    StepSeconds(0.3f);
    // A's second change comes too soon and is dropped. B is forced on without an event, and the
    // change straight after it is dropped too; the B(false) from the later tap shows that B had
    // stayed on.
    Eval("A.isOn = true; A.isOn = false; B:ZorvForceSet(true); B.isOn = false");
    EXPECT_EQ(TakeNotes(), "A(true)");
    StepSeconds(0.3f);
    Tap({150, 50});
    EXPECT_EQ(TakeNotes(), "B(false)");
}

TEST_F(Toggles, TheLookPlaysTheClipAndFadesMarkAndTargetOppositeWays) {
    const Ref<SceneObject> object = AddBox("toggle", {0, 0, 100, 100});
    // Kept inactive until everything is assigned, so that the first activation already finds the
    // clips and graphics.
    object->SetActive(false);
    const Ref<VornToggle> toggle = object->AddComponent<VornToggle>();
    toggle->SetTransition(Transition::None);
    toggle->SetTargetGraphic(AddBox("back", {}, object)->GetComponent<Image>());
    toggle->graphic = AddBox("mark", {}, object)->GetComponent<Image>();
    toggle->HideTargetGraphic = true;
    toggle->anim_toggle = object->AddComponent<Animation>();
    // Each clip holds the mark at its own depth, so the z read later tells which one was played: 7
    // for on, 3 for off.
    for (const auto& [name, depth] : {std::pair("anim_tab_up", 7.0f), {"anim_tab_down", 3}, {"idle", 0}}) {
        toggle->anim_toggle->AddClip(*Clip(name, {"mark", "RectTransform", "localPosition.z", {{0, depth}}}));
    }
    // Waits for the fades to end, then gives the mark's alpha, the target's alpha and the mark's
    // depth.
    const auto look = [&] {
        StepSeconds(0.3f);
        return Vector3{toggle->graphic->GetCanvasRenderer().Alpha(),
                       toggle->TargetGraphic()->GetCanvasRenderer().Alpha(),
                       toggle->graphic->GetTransform().LocalPosition().z};
    };

    object->SetActive(true);
    EXPECT_EQ(look(), (Vector3{0, 1, 3}));
    Tap({50, 50});
    EXPECT_EQ(look(), (Vector3{1, 0, 7}));

    Watch("animated", *toggle->onValueChanged);
    // This clip writes the stored state directly, past the setter. The toggle must notice and
    // catch up with its event, its fades and its own clip.
    toggle->anim_toggle->AddClip(*Clip("off", {"", "VornToggle", "m_IsOn", {{0, 0}}}));
    toggle->anim_toggle->Play("off");
    EXPECT_EQ(look(), (Vector3{0, 1, 3}));
    EXPECT_EQ(TakeNotes(), "animated(false)");
}

TEST_F(Toggles, TabsFireAgainAndNeverAllGoOff) {
    const Ref<VornTabGroup> group = canvas->AddComponent<VornTabGroup>();
    const auto tabs = AddRow<VornTab>(group);
    Watch("index", *group->onValueChanged);
    group->SetAllTabsOff();
    // A tab group always keeps one tab on, here the first.
    EXPECT_THAT(group->ActiveTabs(), testing::ElementsAre(tabs[0]));
    TakeNotes();

    // The group reports its index after the first tab goes off and before the chosen tab's own
    // event. The whole sequence repeats on a second tap, although nothing changes.
    const char* kSwitchToB = "A(false) index(1) C(false) B(true)";
    for (int time = 0; time < 2; ++time) {
        Tap({150, 50});
        EXPECT_EQ(TakeNotes(), kSwitchToB);
    }
    // Switching the chosen tab off amounts to choosing it again.
    tabs[1]->Set(false);
    EXPECT_EQ(TakeNotes(), kSwitchToB);
    EXPECT_EQ(tabs[1]->TargetGraphic()->GetCanvasRenderer().GetColor(), tabs[1]->Colors().pressed);

    // Enabling a tab again puts it at the end of the group, so the order is now A, C, B and B's
    // index is 2.
    tabs[1]->SetEnabled(false);
    tabs[1]->SetEnabled(true);
    tabs[1]->Set(true);
    EXPECT_EQ(group->Index(), 2);
}

}  // namespace
}  // namespace vorn
