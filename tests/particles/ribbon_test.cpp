/*
 * Draws lines and trails onto a small screen and reads pixels back, a little inside and a little
 * outside the edges that a ribbon should have. Add gives a ribbon its material, Step draws the
 * frame and Lit reads it, so a change is looked at only after the next Step.
 */
#include <gmock/gmock.h>

#include "graphics/camera.h"
#include "graphics/graphics.h"
#include "particles/line_renderer.h"
#include "particles/trail_renderer.h"
#include "support/test_screen.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using namespace testing;

// The camera sees x and y from 0 to 100, one unit to a pixel.
class Ribbons : public Test, public TestWorld {
protected:
    Ribbons() {
        camera->orthographic = true;
        camera->orthographicSize = 50;
        camera->GetTransform().SetPosition({50, 50, -10});
    }

    template <class T>
    static Ref<T> Add(const std::string& name) {
        const Ref<T> renderer = SceneObject::Create(name)->AddComponent<T>();
        renderer->SetSharedMaterial(New<Material>(Shader::Require("Particles/Ribbon")));
        return renderer;
    }

    static bool Lit(int x, int y) { return TestScreen::Pixel(x, y).r > 128; }

    const TestScreen screen{100, 100};
    const Ref<Camera> camera = SceneObject::Create("camera")->AddComponent<Camera>();
};

TEST_F(Ribbons, ALineIsAsWideAsItSaysAtEachEnd) {
    const Ref<LineRenderer> line = Add<LineRenderer>("line");
    line->SetPositions({{10, 50, 0}, {50, 50, 0}, {90, 50, 0}});
    line->startWidth = 20;
    line->endWidth = 4;
    Step();
    // The width runs evenly from 20 at x = 10 to 4 at x = 90. At 12 it is 19.6, so the line covers
    // 40.2 to 59.8; at 88 it is 4.4, which leaves 54 dark.
    EXPECT_TRUE(Lit(12, 58) && Lit(12, 42));
    EXPECT_FALSE(Lit(12, 62) || Lit(88, 54) || Lit(5, 50) || Lit(95, 50));
    EXPECT_TRUE(Lit(88, 50));

    // Seen end on, a line has no breadth, and turning the camera keeps its width across it on the screen.
    line->SetPositions({{50, 10, 0}, {50, 90, 0}});
    line->startWidth = line->endWidth = 10;
    camera->GetTransform().SetEulerAngles({0, 0, 90});
    Step();
    // The turned camera shows the upright line lying flat, 5 pixels to either side of y = 50.
    EXPECT_TRUE(Lit(50, 54) && Lit(50, 46));
    EXPECT_FALSE(Lit(50, 58) || Lit(50, 42));
    line->SetPositions({{50, 50, -5}, {50, 50, 5}});
    Step();
    EXPECT_EQ(TestScreen::CountPixels({0, 0, 100, 100}, [](Color32 pixel) { return pixel.r > 0; }), 0);

    EXPECT_THAT([&] { line->SetPosition(2, {}); }, ThrowsMessage<Error>(HasSubstr("out of range")));
    EXPECT_THAT([&] { line->SetPositionCount(-1); }, ThrowsMessage<Error>(HasSubstr("below 0")));
    EXPECT_THAT([&] { line->SetPositionCount(std::numeric_limits<int>::max()); },
                ThrowsMessage<Error>(HasSubstr("positionCount: 2147483647 is above 1000000")));
    // The refused counts have left both positions in place.
    EXPECT_EQ(line->PositionCount(), 2);
}

TEST_F(Ribbons, ATrailFollowsItsObjectAndFades) {
    const Ref<TrailRenderer> trail = Add<TrailRenderer>("trail");
    trail->time = 1;
    trail->startWidth = 10;
    trail->endWidth = 10;
    trail->endColor = kWhite;
    Transform& mover = trail->GetTransform();
    mover.SetPosition({10, 50, 0});
    for (int x = 10; x <= 50; x += 4) {
        mover.SetPosition({static_cast<float>(x), 50, 0});
        Step();
    }
    // One point for each of the 11 places from 10 to 50. The steps take less than 0.4 s together,
    // so no point has reached the age of 1 s.
    EXPECT_EQ(trail->PositionCount(), 11);
    EXPECT_TRUE(Lit(14, 50) && Lit(48, 50));
    EXPECT_FALSE(Lit(60, 50));

    // Standing still, its points age away until only the object's own is left.
    StepSeconds(1.1f);
    EXPECT_EQ(trail->PositionCount(), 1);
    EXPECT_FALSE(Lit(30, 50));

    mover.SetPosition({20, 50, 0});
    Step();
    mover.SetPosition({80, 50, 0});
    // The jump from 20 to 80 is drawn as one stretch, which covers 50 and, until Clear, 30 as
    // well.
    Step();
    EXPECT_TRUE(Lit(50, 50));
    trail->Clear();
    Step();
    EXPECT_FALSE(Lit(30, 50));
}

}  // namespace
}  // namespace vorn
