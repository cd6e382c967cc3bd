/*
 * Draws immediate mode controls from a behaviour's OnGUI hook and checks the pixels on the screen
 * and the presses that touches cause. A test hands a panel a function that makes the controls anew
 * whenever the hook runs, steps until they are shown, then taps or drags and steps again before it
 * reads the counts. GUI rectangles count y from the top and the screen from the bottom, so points
 * and areas are flipped on the way.
 */
#include "imgui/gui.h"

#include <gmock/gmock.h>

#include "base/types/class.h"
#include "graphics/camera.h"
#include "graphics/frame_renderer.h"
#include "support/test_input.h"
#include "support/test_screen.h"
#include "support/test_world.h"

namespace vorn {
namespace {

constexpr int kWidth = 320, kHeight = 240;

// Draws whatever the test gives it, and counts the presses of each button.
class Panel final : public GuiBehaviour {
public:
    void OnGUI() override {
        // AddPanel sets the function only after the component exists, and calling an empty
        // std::function would throw.
        if (draw) draw(*this);
    }

    std::function<void(Panel&)> draw;
    // Reading a name through the index operator adds it with a count of 0, so a test that compares
    // the whole map must not ask for a single name first.
    std::map<std::string, int> presses;
};

const Described<Panel> kPanel("Test.GuiPanel");

class DebugGui : public testing::Test, public TestWorld, public TestInput {
protected:
    // The panels share one object. The function is kept and runs in later frames, so whatever it
    // captures by reference has to live as long as the test steps.
    Ref<Panel> AddPanel(std::function<void(Panel&)> draw) const {
        const Ref<Panel> panel = m_object->AddComponent<Panel>();
        panel->draw = std::move(draw);
        return panel;
    }

    // From a point of the GUI, counted from the top left, to one of the screen.
    static Vector2 OnScreen(float x, float y) { return {x, kHeight - y}; }

    // The pixels of the frame in a rectangle of the GUI that are not the black behind it.
    static int Ink(const Rect& area) {
        // The lower edge in the GUI is where the area starts on the screen: for y 10 and height 40
        // that is 240 - 50 = 190.
        return TestScreen::CountPixels({area.x, kHeight - area.YMax(), area.width, area.height},
                                       [](Color32 pixel) {
                                           return !IsNear(pixel, {0, 0, 0, 255}, 8);
                                       });
    }

    const TestScreen m_screen{kWidth, kHeight};
    const Ref<SceneObject> m_object = SceneObject::Create("panels");
};

void TestButton(Panel& panel) {
    if (Gui::Button({10, 10, 100, 40}, "Test")) ++panel.presses["Test"];
}

TEST_F(DebugGui, AButtonIsDrawnAtItsPlaceAndPressedByATouch) {
    const Ref<Panel> panel = AddPanel(&TestButton);
    Step(2);
    // The button fills its rectangle without a gap, 4000 pixels.
    EXPECT_EQ(Ink({10, 10, 100, 40}), 100 * 40);
    EXPECT_EQ(Ink({0, 60, kWidth, kHeight - 60}), 0);
    EXPECT_EQ(Ink({115, 0, kWidth - 115, 60}), 0);

    Tap(OnScreen(60, 30));
    Step();
    EXPECT_EQ(panel->presses["Test"], 1);
    Tap(OnScreen(150, 30));
    // This drag begins on the button but is let go outside it, which is no press; the tap before
    // it lands to the right of the button's edge at 110.
    Drag(OnScreen(60, 30), OnScreen(200, 100));
    Step();
    EXPECT_EQ(panel->presses["Test"], 1);
}

// The hooks run once the cameras have drawn, so what one renders into the screen stays, under its windows.
TEST_F(DebugGui, ACameraThatAHookRendersIsNotDrawnOver) {
    const Ref<Camera> frame = SceneObject::Create("Frame")->AddComponent<Camera>();
    frame->backgroundColor = Color{0, 0, 1, 1};
    const Ref<Camera> oneOff = SceneObject::Create("OneOff")->AddComponent<Camera>();
    oneOff->backgroundColor = Color{1, 0, 0, 1};
    // Disabled, it takes no part in the frame's own drawing and renders only when the hook calls
    // it.
    oneOff->SetEnabled(false);
    AddPanel([&](Panel& panel) {
        TestButton(panel);
        oneOff->Render();
    });
    Step(2);
    // A corner away from the button shows the red of the hook's camera over the blue of the
    // frame's. The button stays on top, although its call comes before the render.
    EXPECT_EQ(TestScreen::Pixel(kWidth - 5, 5), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(Ink({10, 10, 100, 40}), 100 * 40);
    EXPECT_FALSE(IsNear(TestScreen::Pixel(60, kHeight - 30), {255, 0, 0, 255}, 8));
}

TEST_F(DebugGui, ALabelDrawsItsTextInsideItsRectangleOnly) {
    const Ref<Panel> panel = AddPanel([](Panel&) {
        Gui::Label({20, 20, 60, 40}, "wrapped label text that runs on past the bottom of its rectangle");
    });
    Step(2);
    EXPECT_GT(Ink({20, 20, 60, 40}), 100);
    // The rectangle ends at 60 down and 80 across, so the text is wrapped at its width and cut off
    // at its foot.
    EXPECT_EQ(Ink({0, 60, kWidth, kHeight - 60}), 0);
    EXPECT_EQ(Ink({80, 0, kWidth - 80, kHeight}), 0);
}

TEST_F(DebugGui, ChineseTextIsDrawnAndARareGlyphArrivesInTheNextFrame) {
    std::string text = "关闭高光";
    const Ref<Panel> panel = AddPanel([&](Panel&) { Gui::Label({10, 10, 200, 30}, text); });
    Step(2);
    const int common = Ink({10, 10, 200, 30});
    EXPECT_GT(common, 100);

    // Neither face of the font has the fallback glyph's shape for these, so the picture changes when they
    // come.
    text = "龘靐齉";
    // The function reads the text by reference, so this frame already draws the new one, with the
    // fallback glyph. The second has the real glyphs, and the third equals it, so nothing more
    // changes.
    Step();
    const Ref<Texture2D> missing = FrameRenderer::Capture();
    Step();
    const Ref<Texture2D> arrived = FrameRenderer::Capture();
    EXPECT_NE(missing->GetPixels(), arrived->GetPixels());
    Step();
    EXPECT_EQ(FrameRenderer::Capture()->GetPixels(), arrived->GetPixels());
}

void Profiler(Panel& panel, Rect& window) {
    // The call returns where the window now is, and the caller has to keep that for the next
    // frame, or a drag would be lost.
    window = Gui::Window(
        0, window,
        [&](int) {
            if (GuiLayout::Button("开始采样", {.height = 24})) ++panel.presses["start"];
            GuiLayout::Label("log 0.00MB", {.width = 120});
            Gui::DragWindow();
        },
        "VornProfiler");
}

TEST_F(DebugGui, AWindowHoldsLaidOutControlsAndIsDraggedOffThem) {
    Rect window{40, 40, 160, 100};
    const Ref<Panel> panel = AddPanel([&](Panel& self) { Profiler(self, window); });
    Step(2);
    EXPECT_EQ(window, (Rect{40, 40, 160, 100}));
    EXPECT_GT(Ink({40, 40, 160, 100}), 160 * 100 * 9 / 10);
    EXPECT_EQ(Ink({0, 150, kWidth, kHeight - 150}), 0);

    // The button is the window's first control, below its title, and as wide as the window.
    Tap(OnScreen(180, 75));
    Step();
    EXPECT_EQ(panel->presses["start"], 1);

    // The empty foot of the window drags it; the button does not.
    Drag(OnScreen(100, 130), OnScreen(150, 100), 5);
    Step();
    // The drag goes 50 right and 30 up, which takes the corner from 40, 40 to 90, 10.
    EXPECT_EQ(window, (Rect{90, 10, 160, 100}));
    // Measured from the window's corner this is the spot tapped before, 140 across and 35 down, so
    // the drag begins on the button.
    Drag(OnScreen(230, 45), OnScreen(260, 45), 3);
    Step();
    EXPECT_EQ(window, (Rect{90, 10, 160, 100}));
    EXPECT_EQ(Ink({0, 0, 80, kHeight}), 0);
}

TEST_F(DebugGui, LaidOutButtonsStandOneBelowTheOtherOnTheScreen) {
    const Ref<Panel> panel = AddPanel([](Panel& self) {
        if (GuiLayout::Button("ConsoleShow")) ++self.presses["ConsoleShow"];
        if (GuiLayout::Button("Init", {.width = 100, .height = 50})) ++self.presses["Init"];
    });
    Step(2);
    const int first = Ink({0, 0, kWidth, 40});
    EXPECT_GT(first, 0);
    // Without a width the button is not stretched over the screen, as it would then fill more than
    // half of this strip.
    EXPECT_LT(first, kWidth * 40 / 2);
    Tap(OnScreen(20, 12));
    Step();
    // Comparing the whole map also shows that the second button was not pressed, as it has no
    // entry.
    EXPECT_EQ(panel->presses, (std::map<std::string, int>{{"ConsoleShow", 1}}));
    EXPECT_EQ(Ink({120, 0, kWidth - 120, kHeight}), 0);
}

TEST_F(DebugGui, OnlyActiveEnabledPanelsDrawAndAFailingOneIsLogged) {
    // The window covers the other panel's button and goes on taking its touches although its
    // contents throw.
    const Ref<Panel> failing = AddPanel([](Panel&) {
        Gui::Window(
            3, {10, 10, 100, 100}, [](int) { throw Error("no contents"); }, "broken");
    });
    const Ref<Panel> panel = AddPanel(&TestButton);
    Step(2);
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("no contents")));
    Tap(OnScreen(60, 30));
    Step();
    EXPECT_EQ(panel->presses["Test"], 0) << "under the window";

    failing->SetEnabled(false);
    Step();
    Tap(OnScreen(60, 30));
    Step();
    EXPECT_EQ(panel->presses["Test"], 1);

    panel->SetEnabled(false);
    Step(2);
    EXPECT_EQ(Ink({0, 0, kWidth, kHeight}), 0);
    // Controls can be made only while a hook runs; here, between frames, the call throws.
    EXPECT_THROW(Gui::Button({0, 0, 10, 10}, "outside"), Error);
}

}  // namespace
}  // namespace vorn
