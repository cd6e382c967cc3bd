/*
 * Tests the script functions for interface objects, called through Eval() as a script would,
 * against real renderers and canvases. The sorting tests give children their own orders, move them
 * with one call and read the orders, and in one test the drawn pixels too. The others check the
 * shortening of text with tags and the setting up of a canvas at the root or below another.
 * Objects pass to the scripts as globals, so SetGlobal() has to come before the Eval() that names
 * them.
 */
#include <gmock/gmock.h>

#include "graphics/camera.h"
#include "support/script_world.h"
#include "support/test_quads.h"
#include "support/test_screen.h"
#include "ui/screens/canvas_helper.h"
#include "uikit/canvas/canvas.h"
#include "uikit/canvas/canvas_scaler.h"
#include "uikit/events/raycaster.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed{1, 0, 0, 0.999f}, kGreen{0, 1, 0, 0.999f};

class UIUtilsTest : public testing::Test, public ScriptWorld {
protected:
    // Half the view is 50 high and its centre is at (50, 50), so on the square screen one world
    // unit is one pixel and a quad of 100 by 100 fills it.
    UIUtilsTest() {
        const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 50;
        camera->GetTransform().SetPosition({50, 50, -10});
    }

    // Over the whole view, under the screen, at that order.
    Ref<MeshRenderer> AddLayer(Color color, int order) {
        const Ref<MeshRenderer> quad = AddQuad({0, 0, 100, 100}, color);
        quad->GetTransform().SetParent(Ref<Transform>(&screenObject->GetTransform()));
        quad->sortingOrder = order;
        return quad;
    }

    Ref<SceneObject> screenObject = SceneObject::Create("Screen");
    TestScreen screen{100, 100};
};

// An order takes the hundred of the argument, and the rest is summed and wrapped: 2 gives 300 + (2
// + 5) % 100 = 307, and 98 gives 300 + 103 % 100 = 303. So the red quad, at first below, ends on
// top.
TEST_F(UIUtilsTest, OrdersWrapWithinTheHundredThatTheyMoveTo) {
    const Ref<MeshRenderer> low = AddLayer(kRed, 2), high = AddLayer(kGreen, 98);
    Step();
    screen.Keep("obj_order_before.png");
    EXPECT_TRUE(IsNear(screen.Pixel(50, 50), Color32{0, 255, 0, 255}));

    SetGlobal("screen", screenObject);
    Eval("GameApp.Util.UIUtils.SetObjOrder(screen, 305)");
    EXPECT_EQ(low->sortingOrder, 307);
    EXPECT_EQ(high->sortingOrder, 303);
    Step();
    screen.Keep("obj_order_after.png");
    EXPECT_TRUE(IsNear(screen.Pixel(50, 50), Color32{255, 0, 0, 255}));
    Eval("GameApp.Util.UIUtils.SetObjOrder(nil, 305)");
}

// The canvas above is at 250. With -1 the children count from its hundred, 200, so 10 becomes 210;
// with -2 they count from 250 itself, so 10 becomes 260.
TEST_F(UIUtilsTest, ANegativeOrderTakesTheHundredOfTheCanvasAbove) {
    const Ref<Canvas> outer = screenObject->AddComponent<Canvas>();
    outer->SetSortingLayer(2);
    outer->SetSortingOrder(250);
    const Ref<SceneObject> panel = SceneObject::Create("Panel", screenObject);
    const Ref<Canvas> inner = SceneObject::Create("Inner", panel)->AddComponent<Canvas>();
    const Ref<SceneObject> pinnedObject = SceneObject::Create("Pinned", panel);
    const Ref<Canvas> pinned = pinnedObject->AddComponent<Canvas>();
    pinnedObject->AddComponent<CanvasHelper>()->fixedOrder = true;
    const Ref<MeshRenderer> quad = AddLayer(kRed, 10);
    quad->GetTransform().SetParent(Ref<Transform>(&panel->GetTransform()));
    // Inactive children are re-based as well.
    quad->GetSceneObject().SetActive(false);
    SetGlobal("panel", panel);

    const struct {
        int rootOrder;
        int quadOrder, innerOrder;
    } kCases[] = {{-1, 210, 205}, {-2, 260, 255}};
    for (const auto& with : kCases) {
        // Put back for each case, as the call changes the orders in place and the second case
        // would start from the results of the first.
        inner->SetSortingOrder(5);
        pinned->SetSortingOrder(7);
        quad->sortingOrder = 10;
        log.Clear();
        Eval(fmt::format("GameApp.Util.UIUtils.SetObjOrder(panel, {})", with.rootOrder));
        EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("Panel->Screen: 界面的order必须为100的整数倍!")));
        EXPECT_EQ(quad->sortingOrder, with.quadOrder) << with.rootOrder;
        EXPECT_EQ(quad->sortingLayer, 2);
        EXPECT_EQ(inner->SortingOrder(), with.innerOrder) << with.rootOrder;
        EXPECT_EQ(inner->SortingLayer(), 2);
        EXPECT_EQ(pinned->SortingOrder(), 7);
        EXPECT_EQ(pinned->SortingLayer(), 0);
        // The canvas above is read but not changed.
        EXPECT_EQ(outer->SortingOrder(), 250);
    }

    // With no canvas around it there is nothing to re-base on.
    const Ref<SceneObject> loose = SceneObject::Create("Loose");
    const Ref<MeshRenderer> alone = AddLayer(kRed, 10);
    alone->GetTransform().SetParent(Ref<Transform>(&loose->GetTransform()));
    SetGlobal("loose", loose);
    Eval("GameApp.Util.UIUtils.SetObjOrder(loose, -1)");
    EXPECT_EQ(alone->sortingOrder, 10);
}

// The limit counts characters, not bytes. The suffix is added when something was cut, so 'abc' at
// 3 stays bare. In the case with cdef inside a span, two letters stand before it and its four make
// six, over the limit of 3, so the span goes and "ab…" is left.
TEST_F(UIUtilsTest, ShrinkTextCountsWhatIsShownAndDropsACutSpanWhole) {
    const struct {
        const char* call;
        const char* result;
    } kCases[] = {
        {"'abcdef', 3, '…'", "abc…"},
        {"'abc', 3, '…'", "abc"},
        {"'abcdef', 3, nil", "abc"},
        {"'', 3, '…'", ""},
        {"'你好世界', 2, '…'", "你好…"},
        // A closing tag past the limit takes its span with it.
        {"'ab<b>cdef</b>', 3, '…'", "ab…"},
        // An opening one cuts the text before it at the limit.
        {"'abcd<b>x</b>', 3, '…'", "abc…"},
        // What follows the last tag is not measured.
        {"'<b>ab</b>cdefgh', 3, '…'", "<b>ab</b>cdefgh"},
        // A tag may hold a line break.
        {"'a<color\\n=red>bcdef</color>', 2, '…'", "a…"},
        {"'a<>bcdef', 3, '…'", "a<>…"},
    };
    for (const auto& with : kCases) {
        EXPECT_EQ(
            Eval(fmt::format("return GameApp.Util.UIUtils.ShrinkText({})", with.call)).As<std::string>(),
            with.result)
            << with.call;
    }
    // Compared in the script, so that C++ has a bool to read and no nil.
    EXPECT_TRUE(Eval("return GameApp.Util.UIUtils.ShrinkText(nil, 3, '…') == nil").As<bool>());
}

TEST_F(UIUtilsTest, SetCanvasScalesARootAndLetsANestedOneSortOnItsOwn) {
    SetGlobal("screen", screenObject);
    // The panel joins the screen before SetCanvas() is called on it, because having a canvas above
    // is what makes it nested: it sorts by itself and gets no scaler.
    Eval(R"(
        local UIUtils = GameApp.Util.UIUtils
        local camera = Engine.Camera.main
        UIUtils.SetCanvas(screen, camera, 300, 50)
        panel = Engine.SceneObject('Panel')
        panel.transform:SetParent(screen.transform)
        UIUtils.SetCanvas(panel, camera, 310, 40))");
    const Ref<Canvas> root = screenObject->GetComponent<Canvas>();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->SortingOrder(), 300);
    EXPECT_EQ(root->PlaneDistance(), 50);
    EXPECT_EQ(root->GetRenderMode(), RenderMode::ScreenCamera);
    EXPECT_EQ(root->shaderChannels, 3);
    const Ref<CanvasScaler> scaler = screenObject->GetComponent<CanvasScaler>();
    ASSERT_TRUE(scaler);
    EXPECT_EQ(scaler->referenceResolution, (Vector2{990, 1760}));
    EXPECT_EQ(scaler->screenMatchMode, CanvasScaler::ScreenMatchMode::Expand);
    EXPECT_TRUE(screenObject->GetComponent<GraphicRaycaster>());

    const Ref<SceneObject> panel = screenObject->GetTransform().Find("Panel")->GetSceneObject();
    EXPECT_TRUE(panel->GetComponent<Canvas>()->OverrideSorting());
    EXPECT_FALSE(panel->GetComponent<CanvasScaler>());
    EXPECT_EQ(Eval("return GameApp.Util.UIUtils.ReferenceResolution.y").As<float>(), 1760);
}

}  // namespace
}  // namespace vorn
