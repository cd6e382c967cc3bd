/*
 * Checks that a marker's count and time reach a recorder only for work done after the recorder was
 * enabled, and only once the frame that did the work is over. FrameMeasuring posts the work and
 * steps the loop once, so a further Step comes before the numbers are read.
 */
#include "base/profiler_markers.h"

#include <gmock/gmock.h>

#include "scene/frame_loop.h"
#include "support/test_world.h"

namespace vorn {
namespace {

// Runs one frame in which the marker's work is done the given number of times.
void FrameMeasuring(const ProfilerMarker& marker, int times) {
    FrameLoop::Post([&marker, times] {
        for (int i = 0; i < times; ++i) {
            const auto scope = marker.Measure();
            // The volatile variable keeps the compiler from dropping the loop, so the time
            // measured is above zero.
            volatile int work = 0;
            for (int j = 0; j < 1000; ++j) work = work + j;
        }
    });
    FrameLoop::Step();
}

TEST(ProfilerMarkers, RecordersReadTheLastWholeFrameOnceEnabled) {
    TestWorld world;
    EXPECT_FALSE(ProfilerRecorder::Find("Test.Unknown").Valid());

    const ProfilerMarker marker("Test.Work");
    ProfilerRecorder recorder = ProfilerRecorder::Find("Test.Work");
    ASSERT_TRUE(recorder.Valid());
    EXPECT_FALSE(recorder.Enabled());

    FrameMeasuring(marker, 3);
    FrameLoop::Step();
    EXPECT_EQ(recorder.LastCount(), 0) << "a marker nobody records counts nothing";

    recorder.Enable();
    FrameMeasuring(marker, 3);
    EXPECT_EQ(recorder.LastCount(), 0) << "the frame in progress is not the last whole one";
    FrameLoop::Step();
    EXPECT_EQ(recorder.LastCount(), 3);
    EXPECT_GT(recorder.LastNanoseconds(), 0);

    EXPECT_TRUE(ProfilerRecorder::Find("Test.Work").Enabled()) << "every recorder of a marker shares it";
    FrameLoop::Post([&marker] { marker.Mark(); });
    // This Step runs the mark; the next one makes that frame the last whole one.
    FrameLoop::Step();
    FrameLoop::Step();
    EXPECT_EQ(recorder.LastCount(), 1) << "a frame after the marked one";
    EXPECT_EQ(recorder.LastNanoseconds(), 0) << "only the marked frame counts, and a mark takes no time";
}

}  // namespace
}  // namespace vorn
