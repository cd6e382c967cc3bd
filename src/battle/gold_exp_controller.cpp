/*
 * Turns reward counts into scene items and keeps what it knows of each in parallel lists that
 * share one index. Spawn checks the counts, then has SpawnOne clone, place and animate a template
 * for each item; repeated calls add to the same lists. RemoveItems empties the lists together, and
 * both StartFly and OnDisable go through it. Code that adds or erases an entry in one list must do
 * the same in the others, or an item would be paired with another item's kind, delay or time.
 */
#include "battle/gold_exp_controller.h"

#include "base/game_time.h"
#include "base/random.h"
#include "base/types/class.h"
#include "graphics/camera.h"
#include "scene/cloning.h"

namespace vorn {
namespace {

// The ground that each kind lands on.
constexpr float kHeights[GoldExpController::kKinds] = {2.8f, 3.1f, 3.2f};

// The most items that one drop makes.
constexpr std::int64_t kMostItems = 10000;

}  // namespace

// The counts become running limits, so one loop serves all kinds: 2, 1 and 3 give first = 2,
// second = 3 and total = 6.
void GoldExpController::Spawn(Vector3 pos, int num1, int num2, int num3) {
    // Summed wide, so that no count a script gives overflows; a drop that no screen could show is refused.
    const std::int64_t first = num1, second = first + num2, total = second + num3;
    // Tested before anything is changed, so a refused drop leaves numList and the earlier items as
    // they were.
    if (total > kMostItems) {
        throw Error("@@GoldExpController {}: a drop of {} items is more than {}", GetSceneObject().Name(),
                    total, kMostItems);
    }
    // Holds the counts asked for in the latest drop, including those of a kind that has no prefab
    // and so spawns nothing.
    numList = {num1, num2, num3};
    bool warned[kKinds] = {};
    for (std::int64_t i = 0; i < total; ++i) {
        // With limits 2 and 3, items 0 and 1 are gold, item 2 is experience and the rest are
        // stone.
        const int kind = i < first ? 0 : i < second ? 1 : 2;
        if (ItemOfKind(kind).prefab) {
            SpawnOne(kind, pos);
        } else if (!std::exchange(warned[kind], true)) {
            // The flag is set by the same test that reads it, so a kind without a prefab warns
            // once per drop instead of once per item.
            Log::Warning("@@GoldExpController {}: reward kind {} has no prefab", GetSceneObject().Name(),
                         kind);
        }
    }
}

void GoldExpController::StartFly() {
    m_flyTimer = 0;
    m_flying = false;
    RemoveItems();
}

void GoldExpController::Start() {
    if (isTesting) Spawn(GetTransform().Position(), testSpawnNum, testSpawnNum, testSpawnNum);
}

void GoldExpController::Update() {
    if (m_flying) Fly();
}

// Any kind other than 0 and 1 falls through to stone, so callers must keep to 0, 1 and 2.
const ResourceItem& GoldExpController::ItemOfKind(int kind) const {
    return kind == 0 ? goldItem : kind == 1 ? expItem : stoneItem;
}

// Needs a kind whose prefab is set, since the reference is followed without a test; Spawn checks
// it first.
void GoldExpController::SpawnOne(int kind, Vector3 pos) {
    const Ref<SceneObject> item = Instantiate(*ItemOfKind(kind).prefab, GetTransform());
    Transform& transform = item->GetTransform();
    transform.SetPosition({pos.x, kHeights[kind], pos.z});
    transform.SetLocalEulerAngles({0, Random::Range(0.0f, 360.0f), 0});
    item->SetActive(true);
    // A template without an animator still spawns, and so does one with an empty clip list; it
    // just plays nothing.
    const Ref<Animator> animator = item->GetComponentInChildren<Animator>();
    if (animator && !clipNameList.empty()) {
        animator->Play(clipNameList[Random::Range(0, static_cast<int>(clipNameList.size()))]);
    }
    m_items.push_back(transform);
    // Pushed even when null, to keep this list level with m_items.
    m_animators.push_back(animator);
    m_kinds.push_back(kind);
    m_flyTimes.push_back(Random::Range(minFlyTime, maxFlyTime));
    m_delays.push_back(Random::Range(0.0f, maxDelayFlyTime));
}

void GoldExpController::RemoveItems() {
    for (const Ref<Transform>& item : m_items) {
        // An item may have been destroyed elsewhere, in which case its reference tests false and
        // is passed over.
        if (item) item->GetSceneObject().Destroy();
    }
    m_items.clear();
    m_animators.clear();
    m_kinds.clear();
    m_flyTimes.clear();
    m_delays.clear();
    m_startPositions.clear();
}

Vector3 GoldExpController::FlightTarget(const Camera& camera, Vector2 viewport) {
    // The ray leaves the camera's plane: from the camera itself when it has perspective.
    const Vector3 from = camera.WorldPointFromViewport({viewport.x, viewport.y, 0});
    // The difference is normalised because a point at depth 1 off the middle of the view is
    // further than 1 unit away: an offset of (0.75, 0, 1) in the camera's axes has length 1.25 and
    // becomes (0.6, 0, 0.8).
    const Vector3 through = camera.WorldPointFromViewport({viewport.x, viewport.y, 1});
    return from + Normalized(through - from);
}

void GoldExpController::Fly() {
    m_flyTimer += Time::DeltaTime();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    for (int kind = 0; kind < kKinds; ++kind)
        targetPosList[kind] = FlightTarget(*camera, ItemOfKind(kind).targetPos);
    // Only items whose start was recorded can fly.
    const std::size_t flown = std::min(m_items.size(), m_startPositions.size());
    for (std::size_t i = 0; i < flown; ++i) {
        const float time = m_flyTimer - m_delays[i];
        if (!m_items[i] || time < 0) continue;
        if (time > m_flyTimes[i]) {
            m_items[i]->GetSceneObject().Destroy();
            continue;
        }
        m_items[i]->SetPosition(Lerp(m_startPositions[i], targetPosList[m_kinds[i]], time / m_flyTimes[i]));
    }
}

void ResourceItem::Describe(Class<ResourceItem>& type) {
    type.Field("id", &ResourceItem::id, Stored)
        .Field("prefab", &ResourceItem::prefab, Stored)
        .Field("minNum", &ResourceItem::minNum, Stored)
        .Field("maxNum", &ResourceItem::maxNum, Stored)
        .Field("targetPos", &ResourceItem::targetPos, Stored)
        .Field("icon", &ResourceItem::icon, Stored);
}

void GoldExpController::Describe(Class<GoldExpController, Behaviour>& type) {
    type.Method("Spawn", &GoldExpController::Spawn, Names("pos", "num1", "num2", "num3"))
        .Method("StartFly", &GoldExpController::StartFly)
        .Field("maxDelayFlyTime", &GoldExpController::maxDelayFlyTime, Stored)
        .Field("maxFlyTime", &GoldExpController::maxFlyTime, Stored)
        .Field("minFlyTime", &GoldExpController::minFlyTime, Stored)
        .Field("goldItem", &GoldExpController::goldItem, Stored)
        .Field("expItem", &GoldExpController::expItem, Stored)
        .Field("stoneItem", &GoldExpController::stoneItem, Stored)
        .Field("isTesting", &GoldExpController::isTesting, Stored)
        .Field("testSpawnNum", &GoldExpController::testSpawnNum, Stored)
        .Stored("clipNameList", &GoldExpController::clipNameList);
}

const Described<ResourceItem> kResourceItem("ResourceItem");
const Described<GoldExpController> kGoldExpController("GoldExpController");

}  // namespace vorn
