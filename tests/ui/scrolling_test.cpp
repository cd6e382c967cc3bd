/*
 * Checks the helpers around scroll views: cards that fade or bend by their place, hidden bars and
 * snapping, moves to an item, locks at rest, and list sections that unfold. The fixtures build
 * layouts of known size on a test canvas, so that positions, alphas and pixel counts can be worked
 * out by hand. The tests send touches through the panel or call the components from C++ and Lua,
 * run frames, and then read the transforms, the rendered screen or what the callbacks noted.
 */
#include <gmock/gmock.h>

#include "graphics/camera.h"
#include "support/script_world.h"
#include "support/test_screen.h"
#include "support/touch_panel.h"
#include "ui/lists/scroll_rect_effects.h"
#include "ui/lists/scroll_rect_expander.h"
#include "ui/lists/scroll_rect_helpers.h"
#include "uikit/canvas/canvas.h"
#include "uikit/canvas/canvas_group.h"
#include "uikit/controls/track_control.h"

namespace vorn {
namespace {

// A rectangle hung from the top left corner of its parent, `down` below it.
Ref<RectTransform> Hang(const TouchPanel& panel, std::string name, const Ref<SceneObject>& parent,
                        Vector2 size, Vector2 at = {}) {
    // With both anchors and the pivot in the top left corner, the position is the offset of the
    // rectangle's corner from its parent's. A place further down has a negative y, as in {0,
    // -300}.
    const Ref<RectTransform> rect = RectTransform::Of(*panel.AddBox(std::move(name), {}, parent));
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// Picks out white cards and leaves out the grey rows, whose red is 0.2 * 255 = 51.
const auto kWhiteish = [](Color32 pixel) { return pixel.r > 200; };

class ScrollEffects : public testing::Test, public ScriptWorld, public TouchPanel {
protected:
    // The canvas is to draw through a camera, but none is assigned here: the fade test assigns it,
    // and the test without one depends on its absence.
    ScrollEffects() { canvas->GetComponent<Canvas>()->SetRenderMode(RenderMode::ScreenCamera); }

    // 400 by 100 at the bottom of the screen, over a strip of cards 100 wide whose centres start at x = 0.
    Ref<ScrollView> AddStrip() {
        const Ref<ScrollView> view = Add<ScrollView>("strip", {0, 0, 400, 100});
        view->vertical = false;
        // Without inertia the content stops where the finger does, so positions after a drag are
        // exact.
        view->inertia = false;
        view->content = Hang(*this, "cards", view->GetSceneObject(), {1000, 100}, {-50, 0});
        // Over black, a white card's alpha can be read off a pixel: 0.5 gives about 128.
        view->GetComponent<Image>()->SetColor(kBlack);
        view->content->GetComponent<Image>()->SetColor(kBlack);
        for (int index = 0; index < 10; ++index) {
            const Ref<RectTransform> card =
                Hang(*this, fmt::format("card {}", index), view->content->GetSceneObject(), {100, 100},
                     {index * 100.0f + 50, 0});
            // A new pivot leaves the anchored position as it is, so card n has its centre at n *
            // 100 + 50 in the content and, as that starts at -50, at n * 100 on the screen.
            card->SetPivot({0.5f, 1});
        }
        return view;
    }

    // Returns -1 for a card without a CanvasGroup, which tells a card that was left alone from one
    // faded to 0.
    float AlphaOf(const ScrollView& view, int card) const {
        const Ref<CanvasGroup> group = view.content->GetChild(card).GetComponent<CanvasGroup>();
        return group ? group->Alpha() : -1;
    }

    TestScreen screen{400, 400};
    const Ref<Camera> camera = SceneObject::Create("camera")->AddComponent<Camera>();
};

TEST_F(ScrollEffects, CardsFadeByTheirDistanceFromTheScreensCentre) {
    canvas->GetComponent<Canvas>()->SetWorldCamera(camera);
    const Ref<ScrollView> strip = AddStrip();
    strip->GetSceneObject().AddComponent<ScrollRectAlphaHandler>();
    Step();
    TestScreen::Keep("alpha_strip.png");
    // Centres at 0, 100, ..., 500: the edge, a quarter screen off, the centre, a quarter, the edge, beyond.
    EXPECT_THAT((std::vector<float>{AlphaOf(*strip, 0), AlphaOf(*strip, 1), AlphaOf(*strip, 2),
                                    AlphaOf(*strip, 3), AlphaOf(*strip, 4), AlphaOf(*strip, 5)}),
                testing::Pointwise(testing::FloatNear(1e-4f), std::vector<float>{0.5f, 1, 1, 1, 0.5f, 0}));
    // Card 4 covers x from 350 to 450, so pixel 375 shows it at half alpha; pixel 200 is the
    // middle of card 2.
    EXPECT_NEAR(TestScreen::Pixel(375, 50).r, 128, 3);
    EXPECT_NEAR(TestScreen::Pixel(200, 50).r, 255, 3);

    Drag({300, 50}, {175, 50}, 5);  // 100, once the drag has begun
    Step();
    TestScreen::Keep("alpha_strip_dragged.png");
    // The drag has taken card 4 from 400 to 300, a quarter of the screen from the centre, and card
    // 5 from 500 to 400, the edge.
    EXPECT_NEAR(AlphaOf(*strip, 4), 1, 1e-4f);
    EXPECT_NEAR(AlphaOf(*strip, 5), 0.5f, 1e-4f);
    EXPECT_NEAR(TestScreen::Pixel(325, 50).r, 255, 3);
    EXPECT_NEAR(TestScreen::Pixel(375, 50).r, 128, 3);
}

TEST_F(ScrollEffects, WithoutAWorldCameraTheCardsStayAsTheyAre) {
    const Ref<ScrollView> strip = AddStrip();
    strip->GetSceneObject().AddComponent<ScrollRectAlphaHandler>();
    Step();
    EXPECT_EQ(AlphaOf(*strip, 0), -1);
}

TEST_F(ScrollEffects, ABenderPushesBackAndTurnsTheCardsByTheirPlaceInTheView) {
    // An overlay is drawn without perspective, so a card pushed back keeps its size and a turned
    // one loses height by the cosine of its angle alone.
    canvas->GetComponent<Canvas>()->SetRenderMode(RenderMode::ScreenOverlay);
    const Ref<ScrollView> list = Add<ScrollView>("list", {100, 0, 200, 400});
    list->horizontal = false;
    list->inertia = false;
    list->content = Hang(*this, "rows", list->GetSceneObject(), {200, 1000});
    for (int index = 0; index < 10; ++index) {
        const Ref<RectTransform> row =
            Hang(*this, fmt::format("row {}", index), list->content->GetSceneObject(), {200, 100},
                 {0, -100.0f * index});
        row->GetComponent<Image>()->SetColor({0.2f, 0.2f, 0.2f, 1});
        const Ref<RectTransform> card = RectTransform::Of(*AddBox("card", {}, row->GetSceneObject()));
        card->SetAnchors({0, 0}, {1, 1});
        card->SetSizeDelta({-20, -20});
    }
    // This child of the content has no child of its own, so there is no card to bend, and its
    // scale must still be 1 afterwards.
    AddBox("bare", {0, 0, 10, 10}, list->content->GetSceneObject());
    const Ref<ScrollRectBender> bender = list->GetSceneObject().AddComponent<ScrollRectBender>();
    // The curves are read at the row's place in the view, 0 at the top and 1 at the bottom, and
    // multiplied by the base. Row 1 at 150 / 400 = 0.375 gets z = 3.75 and a turn of (1 - 2 *
    // 0.375) * 60 = 15 degrees; row 0 at 0.125 gets 45.
    bender->zBase = 10;
    bender->zCurve = AnimationCurve::Linear(0, 0, 1, 1);
    bender->rotateBase = 60;
    bender->rotateCurve = AnimationCurve::Linear(0, 1, 1, -1);
    Step(2);
    TestScreen::Keep("bent_list.png");

    const auto card = [&](int row) -> Transform& { return list->content->GetChild(row).GetChild(0); };
    // Row 1's centre stands at 150 of 400, and row 2's at 250.
    EXPECT_FLOAT_EQ(card(1).LocalPosition().z, 150.0f / 400 * 10);
    EXPECT_NEAR(card(1).LocalEulerAngles().x, 0.25f * 60, 1e-3f);
    EXPECT_FLOAT_EQ(card(2).LocalPosition().z, 250.0f / 400 * 10);
    // Turned 45 degrees about x, the first card is drawn about 0.71 of its height, and the second, at 15,
    // about 0.97.
    EXPECT_NEAR(TestScreen::CountPixels({200, 300, 1, 100}, kWhiteish), 80 * 0.707f, 2);
    EXPECT_NEAR(TestScreen::CountPixels({200, 200, 1, 100}, kWhiteish), 80 * 0.966f, 2);
    EXPECT_EQ(list->content->GetChild(10).LocalScale(), (Vector3{1, 1, 1}));

    Drag({200, 100}, {200, 225}, 5);  // 100, once the drag has begun
    Step();
    TestScreen::Keep("bent_list_dragged.png");
    // The list has gone up by 100: row 2 stands where row 1 was and takes over its depth, and row
    // 1, now at the top, is turned by 45 degrees.
    EXPECT_FLOAT_EQ(card(2).LocalPosition().z, 150.0f / 400 * 10);
    EXPECT_NEAR(TestScreen::CountPixels({200, 300, 1, 100}, kWhiteish), 80 * 0.707f, 2);
}

TEST_F(ScrollEffects, ABenderThatAlwaysRefreshesBendsInEveryFrame) {
    const Ref<ScrollView> strip = AddStrip();
    for (int index = 0; index < 10; ++index)
        AddBox("face", {0, 0, 10, 10}, &strip->content->GetChild(index).GetSceneObject());
    const Ref<ScrollRectBender> bender = strip->GetSceneObject().AddComponent<ScrollRectBender>();
    bender->alwaysRefresh = true;
    bender->useScale = true;
    // The curve rises from 0 to 2, so the middle of the view, 200 / 400 = 0.5, gives a scale of 1.
    bender->scaleCurve = AnimationCurve::Linear(0, 0, 1, 2);
    Step(2);
    Transform& face = strip->content->GetChild(2).GetChild(0);
    // Card 2's centre is at the strip's middle.
    EXPECT_FLOAT_EQ(face.LocalScale().x, 1);
    EXPECT_EQ(face.LocalPosition().z, 0);
    // Nothing scrolls from here on, so it is alwaysRefresh that brings the new curve into effect
    // at the next step.
    bender->zCurve = AnimationCurve::Linear(0, 1, 1, 1);
    Step();
    EXPECT_EQ(face.LocalPosition().z, 1);
}

// A view of 400 by 400 at the bottom left of the screen, over content hung from its top left corner.
class ScrollHelpers : public testing::Test, public ScriptWorld, public TouchPanel {
protected:
    template <class View>
    Ref<View> AddView(Vector2 contentSize) {
        const Ref<View> view = Add<View>("view", {0, 0, 400, 400});
        view->content = Hang(*this, "content", view->GetSceneObject(), contentSize);
        return view;
    }

    TestScreen screen{400, 400};
};

TEST_F(ScrollHelpers, ABarHiddenForShortContentHoldsItAtRest) {
    const Ref<NwScrollRect> view = AddView<NwScrollRect>({400, 300});
    const Ref<Scrollbar> bar = Add<Scrollbar>("bar", {400, 0, 20, 400});
    view->SetScrollbar(1, bar);
    view->autoHideScrollbars = true;
    Step();
    EXPECT_FALSE(bar->GetSceneObject().ActiveFlag());
    // The content of 300 fits into the view of 400. With its bar hidden it must not move even
    // while the finger is down, where a plain view would let it be pulled.
    Press({200, 100});
    for (const float y : {150, 200, 250}) MoveTo({200, y});
    EXPECT_EQ(view->content->AnchoredPosition(), Vector2());
    Release({200, 250});
    EXPECT_FLOAT_EQ(view->StableThreshold(), 0.5f);
}

TEST_F(ScrollHelpers, AContentWithinHalfAUnitOfRestSnapsToIt) {
    const Ref<NwScrollRect> view = AddView<NwScrollRect>({1000, 1000});
    Step();
    // Across, 0 is at the left and 1 is 600 on; up, 1 is at the top and 0 is 600 on.
    view->SetNormalizedPositionAlong(0, -0.3f / 600);
    view->SetNormalizedPositionAlong(1, 1 + 0.4f / 600);
    EXPECT_EQ(view->content->AnchoredPosition(), Vector2());
    // Content of 1000 in a view of 400 has 600 to travel. The offsets before were 0.3 and 0.4
    // units, under the threshold of 0.5; this one is 0.6, over it, and stays.
    view->SetNormalizedPositionAlong(0, -0.6f / 600);
    EXPECT_NEAR(view->content->AnchoredPosition().x, 0.6f, 1e-3f);
}

TEST_F(ScrollHelpers, TheIndicatorShowsWhileContentLiesBelowAndMoveToBringsAnItemUp) {
    const Ref<ScrollView> view = AddView<ScrollView>({400, 1000});
    view->horizontal = false;
    const Ref<SceneObject> indicator = AddBox("more", {180, 0, 40, 20});
    const Ref<RectTransform> item =
        Hang(*this, "item", view->content->GetSceneObject(), {400, 100}, {0, -300});
    const Ref<ScrollRectHelper> helper = view->GetSceneObject().AddComponent<ScrollRectHelper>();
    helper->indicatorBottom = indicator;
    SetGlobal("helper", helper);
    SetGlobal("item", item);
    Step();
    EXPECT_TRUE(indicator->ActiveFlag());

    // A duration of 0 moves the content within the call. The item lies 300 down of the 600 there
    // are to travel, and the normalized position counts from the bottom: 1 - 300 / 600 = 0.5.
    Eval("helper:MoveTo(item, Engine.Vector2(0, 0), 0, 0)");
    EXPECT_FLOAT_EQ(view->NormalizedPosition().y, 0.5f);
    EXPECT_FLOAT_EQ(view->content->AnchoredPosition().y, 300);
    Step();
    TestScreen::Keep("moved_to_item.png");
    EXPECT_TRUE(kWhiteish(TestScreen::Pixel(200, 350)));

    // This move takes 0.5 s and adds 300 to the item's own 300. That makes 600, the end of the
    // content, so nothing is left below and the indicator goes off.
    Eval("helper:MoveTo(item, Engine.Vector2(0, 0), 0.5, 300)");
    StepSeconds(0.25f);
    EXPECT_THAT(view->content->AnchoredPosition().y, testing::AllOf(testing::Gt(300), testing::Lt(600)));
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(view->content->AnchoredPosition().y, 600);
    EXPECT_FALSE(indicator->ActiveFlag());
}

TEST_F(ScrollHelpers, MoveToLeavesAnAxisWhoseContentIsAsLongAsTheViewAlone) {
    const Ref<ScrollView> view = AddView<ScrollView>({400, 400});
    const Ref<RectTransform> item =
        Hang(*this, "item", view->content->GetSceneObject(), {100, 100}, {0, -300});
    const Ref<ScrollRectHelper> helper = view->GetSceneObject().AddComponent<ScrollRectHelper>();
    Step();
    // Content and view are both 400 long, so there is 0 to travel and no normalized position to
    // work out. The content must stay put, whether the move is made at once or over time.
    helper->MoveTo(item, {0.5f, 0.5f}, 0, 0);
    EXPECT_EQ(view->content->AnchoredPosition(), Vector2());
    helper->MoveTo(item, {0.5f, 0.5f}, 1, 10);
    StepSeconds(1.5f);
    EXPECT_EQ(view->content->AnchoredPosition(), Vector2());
}

TEST_F(ScrollHelpers, ALockPinsContentThatFitsHalfASecondAfterTheLastTouch) {
    const Ref<ScrollView> view = AddView<ScrollView>({400, 300});
    view->GetSceneObject().AddComponent<ScrollRectLock>();
    Step();
    Press({200, 100});
    for (const float y : {150, 200}) MoveTo({200, y});
    const float held = view->content->AnchoredPosition().y;
    EXPECT_GT(held, 10);
    StepSeconds(0.4f);
    // The finger still touches: nothing pins yet.
    EXPECT_EQ(view->content->AnchoredPosition().y, held);
    // The half second runs from the last touch, so 0.6 s after the release the content is pinned,
    // and a position set from outside is undone at the next step.
    Release({200, 200});
    StepSeconds(0.6f);
    const Vector2 pinned = view->content->AnchoredPosition();
    view->content->SetAnchoredPosition({30, 40});
    Step();
    EXPECT_EQ(view->content->AnchoredPosition(), pinned);
}

TEST_F(ScrollHelpers, ALockLetsLongContentCoastAndFollowsItsMoves) {
    const Ref<ScrollView> view = AddView<ScrollView>({400, 3000});
    view->horizontal = false;
    view->GetSceneObject().AddComponent<ScrollRectLock>();
    Step();
    Drag({200, 100}, {200, 300}, 4);
    const float released = view->content->AnchoredPosition().y;
    // The content is longer than the view and goes on by its inertia; a lock that took hold at the
    // release would cut this short.
    Step(3);
    EXPECT_GT(view->content->AnchoredPosition().y, released);
    StepSeconds(6);
    const Vector2 rest = view->content->AnchoredPosition();
    StepSeconds(1);
    EXPECT_EQ(view->content->AnchoredPosition(), rest);
    // Content that scrolls tells of each move, which frees it.
    view->content->SetAnchoredPosition(rest + Vector2{0, 50});
    StepSeconds(1);
    EXPECT_EQ(view->content->AnchoredPosition(), rest + Vector2(0, 50));
}

// A section 300 wide whose header is 40 high, with rows of 30 below it, in a vertical list.
class Expanders : public testing::Test, public ScriptWorld, public TouchPanel {
protected:
    // Puts two sections into one list, so that opening the first can be seen to push down or shut
    // the second. Just the first has Lua callbacks, which note in told what they are asked.
    // onRecycle destroys a row at once, so Rows is right without another frame.
    Expanders() {
        const Ref<SceneObject> list = AddBox("list", {0, 0, 300, 400});
        list->GetComponent<Image>()->SetColor(kBlack);
        list->AddComponent<VerticalLayoutGroup>();
        section = AddSection(list, "section");
        other = AddSection(list, "other");
        rowTemplate->AddComponent<Image>();
        RectTransform::Of(*rowTemplate)->SetSizeDelta({300, 30});
        SetGlobal("section", section);
        SetGlobal("rowTemplate", rowTemplate);
        Eval(R"lua(
            told = {}
            function Tell(what) told[#told + 1] = what end
            section.onGet = function(index)
                Tell("get" .. index)
                return Engine.Object.Instantiate(rowTemplate)
            end
            section.onRefresh = function(index, row) Tell("show" .. index); row.name = "row " .. index end
            section.onRecycle = function(row) Tell("recycle " .. row.name); Engine.Object.DestroyNow(row) end
            section.onStatusChange = function(open) Tell(open and "open" or "shut") end
        )lua");
        Step();
    }

    // The layout element tells the list how tall the section is: 40 when shut, and 30 more for a
    // row. childSize and defaultSize repeat these sizes for the expander and have to agree with
    // the real ones, or it would leave the wrong room. Three rows need 40 + 3 * 30 = 130.
    Ref<ScrollRectExpander> AddSection(const Ref<SceneObject>& list, std::string name) {
        const Ref<SceneObject> object = AddBox(std::move(name), {}, list);
        object->GetComponent<Image>()->SetColor({0.3f, 0.3f, 0.3f, 1});
        const Ref<ScrollRectExpander> expander = object->AddComponent<ScrollRectExpander>();
        expander->layoutElement = object->AddComponent<LayoutElement>();
        expander->layoutElement->preferredWidth = 300;
        expander->layoutElement->preferredHeight = 40;
        // The rows hang below the header, at their own size.
        expander->content = RectTransform::Create("content", object);
        expander->content->SetAnchors({0, 1}, {1, 1});
        expander->content->SetPivot({0.5f, 1});
        expander->content->SetAnchoredPosition({0, -40});
        expander->content->SetSizeDelta({0, 300});
        const Ref<VerticalLayoutGroup> rows =
            expander->content->GetSceneObject().AddComponent<VerticalLayoutGroup>();
        // The rows keep their template's size, and the layout group just stacks them.
        rows->childControlWidth = rows->childControlHeight = false;
        expander->childSize = {300, 30};
        expander->defaultSize = {300, 40};
        return expander;
    }

    // Empties the list as it reads it, so the next call tells just what came after.
    std::string Told() {
        return Eval("local all = table.concat(told, ' '); told = {}; return all").As<std::string>();
    }
    int Rows() const { return section->content->ChildCount(); }
    bool Shown(int row) const { return section->content->GetChild(row).GetSceneObject().ActiveFlag(); }

    TestScreen screen{300, 400};
    Ref<ScrollRectExpander> section, other;
    const Ref<SceneObject> rowTemplate = SceneObject::CreateTemplate("row", TypeOf<RectTransform>());
};

TEST_F(Expanders, FiveRowsAreMadeRevealedInTurnAndRoomIsMadeForThem) {
    Eval("section:Expand(5)");
    EXPECT_TRUE(section->Expanded());
    // The rows are fetched within the call but stay hidden. onRefresh runs when a row is revealed,
    // not when it is made, so there is no "show" yet.
    EXPECT_EQ(Told(), "open get0 get1 get2 get3 get4");
    EXPECT_EQ(Rows(), 5);
    EXPECT_FALSE(Shown(0));
    // One every 0.04 s, each at the first frame after it is due.
    std::vector<int> shownAt;
    for (int frame = 1; frame <= 12; ++frame) {
        Step();
        for (int row = 0; row < 5; ++row) {
            // The size of shownAt equals the row only until that row is recorded, so a row goes in
            // once, with the first frame that shows it.
            if (Shown(row) && std::ssize(shownAt) == row) shownAt.push_back(frame);
        }
    }
    // A wait of 0.04 s ends with the second frame of 1/30 s, at 0.067 s, and the next wait starts
    // there, which makes two frames a row.
    EXPECT_EQ(shownAt, (std::vector<int>{2, 4, 6, 8, 10}));
    TestScreen::Keep("expanded_section.png");
    // Five white rows below the grey header, and the next header below them.
    EXPECT_EQ(TestScreen::CountPixels({150, 210, 1, 150}, [](Color32 pixel) { return pixel.r > 200; }), 150);
    // From the top, the header covers y from 400 to 360, the rows 360 to 210 and the next header
    // 210 to 170. Both pixels are header grey, 0.3 * 255 or about 77.
    EXPECT_TRUE(IsNear(TestScreen::Pixel(150, 380), {77, 77, 77, 255}, 3));
    EXPECT_TRUE(IsNear(TestScreen::Pixel(150, 190), {77, 77, 77, 255}, 3));
    EXPECT_EQ(Told(), "show0 show1 show2 show3 show4");
    EXPECT_FLOAT_EQ(section->layoutElement->preferredHeight, 40 + 5 * 30);
    EXPECT_FLOAT_EQ(section->layoutElement->preferredWidth, 300);
    // The next section is pushed down by as much.
    EXPECT_NEAR(RectTransform::Of(other->GetSceneObject())->WorldCorners()[1].y, 400 - 40 - 150, 0.5f);

    // A smaller count recycles the rows beyond it and keeps the first two without fetching them
    // again. "open" is told once more, although the section was open already.
    Eval("section:Expand(2)");
    EXPECT_EQ(Told(), "open recycle row 2 recycle row 3 recycle row 4");
    EXPECT_EQ(Rows(), 2);
}

TEST_F(Expanders, AnEarlierExpandsRevealsDoNothingOnceAnotherBegan) {
    Eval("section:Expand(5)");
    Eval("section:Expand(2)");
    Told();
    // Long enough for five reveals. Those of the first call would go on to rows 2 to 4, which the
    // second call has recycled, so they have to be dropped.
    StepSeconds(0.5f);
    EXPECT_EQ(Told(), "show0 show1");
    EXPECT_TRUE(Shown(0) && Shown(1));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Expanders, HidingFoldsAtOnceAndStopsTheGrowing) {
    Eval("section:Expand(4)");
    Step(2);
    // Row 0 has been revealed by now. Hide has to stop the reveals as well as the growing, or
    // later frames would show more rows and raise the height from 40 again.
    Eval("section:Hide()");
    EXPECT_FALSE(section->Expanded());
    EXPECT_FALSE(section->content->GetSceneObject().ActiveFlag());
    EXPECT_FLOAT_EQ(section->layoutElement->preferredHeight, 40);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(section->layoutElement->preferredHeight, 40);
    EXPECT_EQ(Told(), "open get0 get1 get2 get3 show0 shut");

    Eval("section:Toggle()");
    EXPECT_TRUE(section->Expanded());
    Eval("section:Toggle()");
    EXPECT_FALSE(section->Expanded());
}

TEST_F(Expanders, AHeaderInTheContentStaysAndTheRowsFollowIt) {
    // The offset keeps the first child for the header, so row n is child n + 1. The height counts
    // the two rows but not the header: 40 + 2 * 30 = 100. With useTween off, rows and height are
    // in place without a step.
    section->indexOffset = 1;
    section->useTween = false;
    section->hideOthers = true;
    const Ref<SceneObject> header = AddBox("header", {}, &section->content->GetSceneObject());
    // Opened first, so that hideOthers has a section to shut when its neighbour opens.
    other->Expand(1);
    section->Expand(2);
    EXPECT_FALSE(other->Expanded());
    EXPECT_TRUE(header->ActiveFlag());
    EXPECT_EQ(section->content->GetChild(0).GetSceneObject().Name(), "header");
    EXPECT_EQ(section->content->GetChild(2).GetSceneObject().Name(), "row 1");
    EXPECT_TRUE(Shown(2));
    EXPECT_FLOAT_EQ(section->layoutElement->preferredHeight, 40 + 2 * 30);
}

TEST_F(Expanders, EmptyAndNegativeSectionsAndAMissingLayoutAreHarmless) {
    // With no children, Toggle neither opens the section nor tells the script. Expand tells "open"
    // even for 0 or -3, and a negative count makes no rows.
    section->childCount = 0;
    section->Toggle();
    EXPECT_FALSE(section->Expanded());
    Eval("section:Expand(0)");
    Eval("section:Expand(-3)");
    EXPECT_EQ(Rows(), 0);
    EXPECT_FLOAT_EQ(section->layoutElement->preferredHeight, 40);
    StepSeconds(0.5f);
    EXPECT_EQ(Told(), "open open");

    section->content->GetSceneObject().GetComponent<VerticalLayoutGroup>()->DestroyNow();
    section->resetPreferSize = true;
    const Ref<ScrollRectExpander> bare = AddSection(canvas, "bare");
    bare->content->GetSceneObject().GetComponent<VerticalLayoutGroup>()->DestroyNow();
    // This section has no onGet and makes its rows from the child template. The missing layout
    // group is logged as an error but doesn't keep the rows from being made and shown.
    bare->child = rowTemplate;
    bare->useTween = false;
    bare->Expand(2);
    EXPECT_EQ(bare->content->ChildCount(), 2);
    EXPECT_TRUE(bare->content->GetChild(1).GetSceneObject().ActiveFlag());
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_EQ(log.Errors().back(), "null layout group on content!");
}

}  // namespace
}  // namespace vorn
