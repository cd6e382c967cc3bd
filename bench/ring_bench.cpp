/*
 * Times a frame of a card ring that is dragged without pause, for 100 cards against 10. Each ring
 * builds its own data source and slots, and calling it applies one drag and steps the world once.
 * Both rings share that world, so the setup of each side hides the other ring.
 */
#include "bench.h"
#include "support/test_world.h"
#include "ui/ring/scroll_rect_bender_3d.h"

namespace vorn {
namespace {

// A ring with a card in every slot, which each run turns by a few degrees, sweeping to and fro, and steps.
class Spinning {
public:
    explicit Spinning(int cards) {
        const Ref<ScrollRectBender3DDataSource> source =
            m_object->AddComponent<ScrollRectBender3DDataSource>();
        source->dataCountFunction = [cards] { return cards; };
        source->slotRefreshFunction = [](Ref<ScrollRectBender3DSlot> slot) {
            // A slot makes its card on its first refresh and keeps it, so later refreshes only
            // switch it on or off.
            if (!slot->contentObject)
                slot->contentObject = SceneObject::Create("card", slot->GetSceneObject());
            slot->contentObject->SetActive(slot->needShow);
        };
        m_ring = m_object->AddComponent<ScrollRectBender3D>();
        m_ring->Init(4, 8, cards);
        m_ring->dragState = 1;
    }

    void Show(bool shown) const { m_object->SetActive(shown); }

    void operator()() {
        // The direction holds until an end is reached, then flips. If both ends coincide, the
        // second test wins and the drag is -10.
        if (m_ring->TargetEulerY() >= m_ring->MaxEulerY()) m_pixels = 10;
        if (m_ring->TargetEulerY() <= m_ring->MinEulerY()) m_pixels = -10;
        m_ring->OnCardDrag({m_pixels, 0});
        TestWorld::Step();
    }

private:
    const Ref<SceneObject> m_object = SceneObject::Create("ring");
    Ref<ScrollRectBender3D> m_ring;
    float m_pixels = -10;
};

const Suite kSpinning("ui/ring", [] {
    const TestWorld world;
    Spinning many(100), few(10);
    const auto alone = [](Spinning& shown, Spinning& hidden) {
        return [&] {
            hidden.Show(false);
            shown.Show(true);
        };
    };
    // The rings are passed by reference, since a copy would keep a direction of its own.
    Report("a frame of a spinning ring of 100 cards, to one of 10",
           RatioOfPairs(Side(std::ref(many), alone(many, few)), Side(std::ref(few), alone(few, many))), 11);
});

}  // namespace
}  // namespace vorn
