/*
 * Taps the on-screen button of a profiler component in a simulated world and reads back the files
 * that the sampling leaves on disk. The fixture clones the component from a template, taps its
 * button by position and opens a part's summary by swapping the number at the end of the current
 * base path. Two steps have to come first: the development_build override before the component is
 * made, and InitPath before the button is pressed.
 */
#include "qa/profiler_capture.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "base/files.h"
#include "base/game_time.h"
#include "base/settings.h"
#include "base/text.h"
#include "scene/cloning.h"
#include "support/test_input.h"
#include "support/test_screen.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;

constexpr int kWidth = 320, kHeight = 240;

class ProfilerCapture : public testing::Test, public TestWorld, public TestInput {
protected:
    Ref<VornProfilerSDK> AddCapture(bool profileUI = true) const {
        const Ref<SceneObject> object = SceneObject::CreateTemplate("Capture");
        object->AddComponent<VornProfilerSDK>()->profileUI = profileUI;
        const Ref<SceneObject> made = Instantiate(*object);
        // Empty when the component has removed itself by the time the clone is made, which the
        // first test looks for.
        return made ? made->GetComponent<VornProfilerSDK>() : nullptr;
    }

    // The window's button, below its title.
    static void PressButton(const VornProfilerSDK& capture) {
        // The rect counts y down from the top and a tap counts it up from the bottom: a window at
        // y 120 is tapped at 240 - 165 = 75.
        Tap({capture.rect.x + 12, kHeight - (capture.rect.y + 45)});
        Step();
    }

    // The frame of the tap's last step is the one that the button counts in.
    static void StepToFrame(int frame) {
        while (Time::FrameCount() < frame - 2) Step();
    }

    // Cuts the base path at its last underscore, so a base ending in _1 with part 0 reads the file
    // ending in _0.frame. The lines are the part's first frame, its end frame, the options and a
    // number above zero.
    std::vector<std::string> Summary(int part) const {
        return Split(
            ReadFile(VornProfilerSDK::CurrentBase().substr(0, VornProfilerSDK::CurrentBase().rfind('_')) +
                     fmt::format("_{}.frame", part)),
            '\n');
    }

    const TestScreen m_screen{kWidth, kHeight};
    const std::string m_folder = folder / "captures";
};

TEST_F(ProfilerCapture, OutsideADevelopmentBuildItRemovesItself) {
    const Ref<VornProfilerSDK> capture = AddCapture();
    EXPECT_FALSE(capture);
    EXPECT_FALSE(VornProfilerSDK::useable());
    EXPECT_THAT(log.Lines(), Contains("[VornProfiler]Profiler无法在Release版本上工作，删除自身"));
}

TEST_F(ProfilerCapture, PartsOfTwoHundredAndFiftyOneFramesEachGetASummary) {
    Settings::Override("development_build", "true");
    const Ref<VornProfilerSDK> capture = AddCapture();
    ASSERT_TRUE(capture);
    EXPECT_EQ(capture->rect, (Rect{160, 120, 32, 48})) << "its corner at the screen's centre";
    Step(3);
    EXPECT_EQ(TestScreen::CountPixels({160, 0, 160, 120},
                                      [](Color32 pixel) { return pixel.a > 0 && pixel.r > 20; }),
              0)
        << "no window before there is a folder";
    VornProfilerSDK::InitPath(m_folder);
    EXPECT_TRUE(IsFolder(m_folder));

    // Stops at frame 998; the tap then brings the start to frame 1000.
    StepToFrame(1000);
    PressButton(*capture);
    ASSERT_TRUE(VornProfilerSDK::isSampleing());
    EXPECT_THAT(VornProfilerSDK::CurrentBase(), EndsWith("_0"));
    // From frame 1001 this reaches 1261, past the part's end at 1251 and short of the next at
    // 1502, so exactly one part is finished.
    Step(260);
    EXPECT_THAT(VornProfilerSDK::CurrentBase(), EndsWith("_1"));
    const std::vector<std::string> first = Summary(0);
    ASSERT_THAT(first, SizeIs(4));
    EXPECT_EQ(first[0], "1000");
    EXPECT_EQ(first[1], "1251");
    EXPECT_EQ(first[2], "|gpu||ui||memory|");
    EXPECT_GT(std::stod(first[3]), 0);
    EXPECT_GT(
        std::filesystem::file_size(
            VornProfilerSDK::CurrentBase().substr(0, VornProfilerSDK::CurrentBase().size() - 1) + "0.raw"),
        8u)
        << "frames beyond the header";

    PressButton(*capture);
    EXPECT_FALSE(VornProfilerSDK::isSampleing());
    EXPECT_EQ(Summary(1)[0], "1251") << "the next part starts on the frame that ended the last";
    EXPECT_THAT(VornProfilerSDK::preSaveSize(), EndsWith("MB"));
    EXPECT_THAT(ListFolder(m_folder).files, SizeIs(4));
}

TEST_F(ProfilerCapture, TheOptionsOnlyAnnotateTheSummary) {
    Settings::Override("development_build", "true");
    const Ref<VornProfilerSDK> capture = AddCapture(false);
    VornProfilerSDK::InitPath(m_folder);
    Step(3);
    PressButton(*capture);
    ASSERT_TRUE(VornProfilerSDK::isSampleing()) << capture->rect.x << "," << capture->rect.y;
    Step(5);
    PressButton(*capture);
    ASSERT_FALSE(VornProfilerSDK::isSampleing()) << capture->rect.x << "," << capture->rect.y;
    // Five frames stay inside part 0, and the option that is off drops its |ui| alone.
    EXPECT_EQ(Summary(0)[2], "|gpu||memory|");
}

}  // namespace
}  // namespace vorn
