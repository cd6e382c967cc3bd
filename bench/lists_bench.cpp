/*
 * Checks that the cost of scrolling a list does not depend on how many rows it has, and that
 * bending and fading the rows adds a bounded share. Each list is a callable object that moves its
 * scroller on and steps one world frame, so that a run is a whole frame. Both suites first scroll
 * for 200 frames, which goes over the range more than twice, and then take a ratio and an
 * allocation count.
 */
#include "bench.h"
#include "graphics/camera.h"
#include "support/cell_rows.h"
#include "support/test_screen.h"
#include "support/test_world.h"
#include "ui/lists/scroll_rect_effects.h"
#include "uikit/canvas/canvas.h"
#include "uikit/drawing/image.h"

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
        // A hundred rows of 50 less the 400 in view give a range of 4,600. A step of 57 brings a
        // new row in, and past the end it wraps: 4,560 goes to 17. Lists of any length thus cover
        // the same stretch.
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
    // Both lists share the canvas and stay active, so the idle one costs the same on either side
    // of the ratio.
    Scrolling many(canvas, 100'000), few(canvas, 100);
    for (int frame = 0; frame < 200; ++frame) {
        many();
        few();
    }
    // Passed by reference, since a Side stores its callable by value and a copy would have a
    // scroll position of its own.
    Report("a frame scrolling 100,000 rows, to 100 rows", RatioOfPairs(std::ref(many), std::ref(few)), 1.2);
    Report("allocations in a frame scrolling 100,000 rows", AllocationsOf(std::ref(many)), 0);
});

// A list of 10,000 rows of an image with a card on it, scrolled on by a little more than a row in each run,
// on a canvas of its own. Of the lists, only this one is active while its side runs.
class Dressed {
public:
    Dressed(const Ref<Camera>& camera, bool effects, std::vector<Ref<SceneObject>>& lists) : m_lists(lists) {
        const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenCamera);
        canvas->GetComponent<Canvas>()->SetWorldCamera(camera);
        m_rows.count = 10'000;
        m_rows.named = false;
        m_rows.rowTemplate->AddComponent<Image>();
        const Ref<RectTransform> card = RectTransform::Create("card", m_rows.rowTemplate);
        card->SetAnchors({0, 0}, {1, 1});
        // Anchored to the row's corners, the card follows the row's size and is 10 smaller each
        // way, so some of the image behind it shows.
        card->SetSizeDelta({-10, -10});
        card->GetSceneObject().AddComponent<Image>()->SetColor({0.9f, 0.6f, 0.2f, 1});
        m_scroller = m_rows.AddScroller(canvas, {0, 0, 200, 400});
        // The two lists differ in nothing but these components, so the ratio gives their cost.
        if (effects) {
            const Ref<ScrollRectBender> bender =
                m_scroller->GetSceneObject().AddComponent<ScrollRectBender>();
            bender->zCurve = AnimationCurve::Linear(0, 0, 1, 1);
            bender->rotateCurve = AnimationCurve::EaseInOut(0, 0.5f, 1, -0.5f);
            bender->useScale = true;
            // Flat at 1, so the scaling is switched on without changing a row's size.
            bender->scaleCurve = AnimationCurve::Linear(0, 1, 1, 1);
            m_scroller->GetSceneObject().AddComponent<ScrollRectAlphaHandler>()->startPercent = 0.2f;
        }
        m_scroller->ReloadData();
        m_lists.push_back(canvas);
        m_canvas = canvas;
    }

    void operator()() {
        m_position = std::fmod(m_position + 57, 100 * 50 - 400);
        m_scroller->SetScrollPosition(m_position);
        TestWorld::Step();
    }

    void Enter() const {
        // Leaves just this list's canvas active. It is called before the list's runs, as a world
        // step would otherwise update the other list too.
        for (const Ref<SceneObject>& list : m_lists) list->SetActive(list == m_canvas);
    }

private:
    // The caller's list, shared by reference, so that an object built earlier also sees the
    // canvases added later. It must outlive them all.
    std::vector<Ref<SceneObject>>& m_lists;
    CellRows m_rows;
    Ref<lists::CellScroller> m_scroller;
    Ref<SceneObject> m_canvas;
    float m_position = 0;
};

const Suite kDressed("lists/effects", [] {
    const TestWorld world;
    const TestScreen screen(400, 400);
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    std::vector<Ref<SceneObject>> lists;
    Dressed plain(camera, false, lists), dressed(camera, true, lists);
    for (Dressed* side : {&plain, &dressed}) {
        // Each list warms up alone, in the state in which it is measured.
        side->Enter();
        for (int frame = 0; frame < 200; ++frame) (*side)();
    }
    const Side bent(std::ref(dressed), [&] { dressed.Enter(); });
    Report("a frame of 10,000 rows bent and faded, to one of them plain",
           RatioOfPairs(bent, Side(std::ref(plain), [&] { plain.Enter(); })), 1.5);
    // The pairs may have left the plain list active.
    dressed.Enter();
    Report("allocations in a frame scrolling 10,000 bent and faded rows", AllocationsOf(std::ref(dressed)),
           0);
});

}  // namespace
}  // namespace vorn
