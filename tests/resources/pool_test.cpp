/*
 * Checks how pools hand objects out and take them back: a named pool used from script, a keyed
 * cache of scene objects, stacks of plain objects and a queue of load results. Pooled scene
 * objects are parked under a root in the scene, so two of the tests also load another scene and
 * see what survives it. The plain ones are told apart by identity alone.
 */
#include "resources/pool.h"

#include <gmock/gmock.h>

#include "resources/async_load_result.h"
#include "resources/object_dict_cache.h"
#include "resources/pool_item.h"
#include "resources/pool_manager.h"
#include "scene/scene_manager.h"
#include "support/script_world.h"

namespace vorn {
namespace {

struct Recyclable : Behaviour, IPoolItem {
    void OnRecycle() override { ++recycled; }
    static inline int recycled = 0;
};

const Described<Recyclable> kRecyclable("Test.Recyclable");

void LoadAnotherScene() {
    SceneManager::Open("Next", LoadSceneMode::Single, {});
}

class Pools : public testing::Test, public ScriptWorld {
protected:
    // The counter is static and outlives a test, so it starts again from 0 here.
    Pools() { Recyclable::recycled = 0; }
};

TEST_F(Pools, ANamedPoolHandsOutAndTakesBackAcrossScenes) {
    const Ref<SceneObject> coin = SceneObject::Create("Coin");
    coin->AddComponent<Recyclable>();
    SetGlobal("coin", coin);
    Eval(R"(Pool = GameApp.Pool.Pool
            pool = Pool.Create("coins", coin, 2)
            assert(Pool.Create("coins", coin, 5) == pool and Pool.Fetch("gems") == nil))");
    // Filling the pool recycles its 2 objects; the second Create finds the name taken, returns the
    // same pool and ignores the 5.
    EXPECT_EQ(Recyclable::recycled, 2);

    LoadAnotherScene();
    // Fetch leaves the object parked, so two calls give the same one until it gets another parent.
    // The third object is made on demand.
    Eval(R"(local hand = Engine.SceneObject.New("Hand").transform
            local first = Pool.Fetch("coins")
            assert(pool:Fetch() == first and not first.activeInHierarchy)
            for i = 1, 3 do pool:Fetch().transform:SetParent(hand) end
            assert(hand.childCount == 3 and first.activeInHierarchy)

            pool:Recycle({first})
            pool:RecycleChilds(hand)
            assert(hand.childCount == 0 and first.transform.parent.childCount == 3)
            Pool.Destroy("coins")
            assert(not Pool.HasPool("coins"))
            free = first)");
    Step();
    // 2 from filling, 1 for `first` and 2 for the children left on the hand make 5.
    EXPECT_EQ(Recyclable::recycled, 5);
    EXPECT_FALSE(Eval("return Engine.Object.IsAlive(free)").As<bool>());
    EXPECT_EQ(coin->Parent()->Name(), "Host");
}

TEST_F(Pools, AnotherObjectOfTheRootsNameIsAnError) {
    SceneObject::Create("_Pool");
    EXPECT_THAT(ErrorOf("GameApp.Pool.Pool.HasPool('coins')"), testing::HasSubstr("_Pool"));
}

TEST_F(Pools, TheKeyedCacheForgetsItsKeysWhenItIsFull) {
    ObjectDictCache cache("Effects");
    for (int key = 0; key < 10; ++key) cache.Push(std::to_string(key), *SceneObject::Create("Effect"));
    Ref<SceneObject> popped;
    ASSERT_TRUE(cache.TryPop("3", &popped));
    EXPECT_TRUE(popped->ActiveInHierarchy() && cache.Contains("3"));

    cache.Push("10", *SceneObject::Create("Effect"));
    EXPECT_FALSE(cache.Contains("3"));
    cache.DoClear();
    Step();
    // Eleven were pushed, and clearing reaches just the one whose key was still known, which
    // leaves 10.
    EXPECT_EQ(SceneManager::Find("Effects")->Children().Count(), 10);
}

TEST_F(Pools, TheKeyedCacheHandsOutNothingThatASceneLoadDestroyed) {
    ObjectDictCache cache("Effects");
    cache.Push("fire", *SceneObject::Create("Old"));
    LoadAnotherScene();
    Ref<SceneObject> popped;
    EXPECT_FALSE(cache.TryPop("fire", &popped));

    cache.Push("fire", *SceneObject::Create("New"));
    ASSERT_TRUE(cache.TryPop("fire", &popped));
    EXPECT_EQ(popped, SceneManager::Find("/Effects/New"));
}

TEST_F(Pools, PlainObjectsComeBackLastFirstAndRecordsOnceTheFreeOnesAreGone) {
    PoolManager& stacks = PoolManager::Instance();
    const auto first = stacks.Get<Operation>();
    const auto second = stacks.Get<Operation>();
    stacks.Return(first);
    stacks.Return(second);
    EXPECT_EQ(stacks.Get<Operation>(), second);

    // `returned` joins the end of the queue, so the s_iInitFreeItem - 1 others come out before it;
    // this needs a full queue at the start.
    const Ref<AsyncLoadResult> returned = AsyncLoadResult::GetNewObject();
    AsyncLoadResult::ReturnToQueue(*returned);
    for (int taken = 1; taken < AsyncLoadResult::s_iInitFreeItem; ++taken) {
        ASSERT_NE(AsyncLoadResult::GetNewObject(), returned);
    }
    EXPECT_EQ(AsyncLoadResult::GetNewObject(), returned);
}

}  // namespace
}  // namespace vorn
