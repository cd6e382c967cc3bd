#include "bench.h"
#include "support/cell_rows.h"
#include "support/test_world.h"
#include "uikit/canvas/canvas.h"

namespace vorn {
namespace {

// Each run scrolls on by a little more than a row, over the first hundred rows, and steps a frame.
class Scrolling {
public:
    Scrolling(const Ref<SceneObject>& canvas, int rows) {
        m_rows.count = rows;
        m_rows.named = false;
        m_scroller = m_rows.AddScroller(canvas, {0, 0, 200, 400});
        m_scroller->ReloadData();
    }

    void operator()() {
        m_position = std::fmod(m_position + 57, 100 * 50 - 400);
        m_scroller->SetScrollPosition(m_position);
        TestWorld::Step();
    }

private:
    CellRows m_rows;
    Ref<lists::CellScroller> m_scroller;
    float m_position = 0;
};

const Suite kScrolling("lists/scrolling", [] {
    const TestWorld world;
    const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Scrolling many(canvas, 100'000), few(canvas, 100);
    for (int frame = 0; frame < 200; ++frame) {
        many();
        few();
    }
    Report("a frame scrolling 100,000 rows, to 100 rows", RatioOfPairs(std::ref(many), std::ref(few)), 1.2);
    Report("allocations in a frame scrolling 100,000 rows", AllocationsOf(std::ref(many)), 0);
});

}  // namespace
}  // namespace vorn
