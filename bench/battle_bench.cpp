#include "battle/buff_overlay.h"
#include "battle/effect_playback.h"
#include "bench.h"
#include "graphics/renderer.h"
#include "support/test_world.h"

namespace vorn {
namespace {

constexpr int kHeroes = 10;

// A hero with five buff icons ringing over it in two kinds, a glowing weapon, and three effects in flight.
Ref<SceneObject> Hero(int index) {
    const Ref<SceneObject> hero = SceneObject::Create("hero");
    hero->GetTransform().SetPosition({static_cast<float>(index) * 2, 0, 0});
    const Ref<SceneObject> weapon = SceneObject::Create("weapon", hero);
    weapon->AddComponent<MeshRenderer>()->SetSharedMaterial(New<Material>(Shader::Require("Model/Lit")));
    hero->SetActive(false);
    const Ref<HeroViewController> view = hero->AddComponent<HeroViewController>();
    view->weapon1 = weapon;
    const Ref<SceneObject> overlay = SceneObject::Create("buffs", hero);
    const Ref<OverlayBuffController> buffs = overlay->AddComponent<OverlayBuffController>();
    buffs->buffPrefabList = {std::vector<Ref<SceneObject>>{SceneObject::CreateTemplate("burn"),
                                                           SceneObject::CreateTemplate("shield")}};
    hero->SetActive(true);
    buffs->SetBuffNum(0, 3);
    buffs->SetBuffNum(1, 2);
    view->BeginWeaponGlow1();
    for (int effect = 0; effect < 3; ++effect) {
        const Ref<EffectFly> fly = SceneObject::Create("effect", hero)->AddComponent<EffectFly>();
        fly->StartMove(hero->GetTransform().Position(), {0, 0, 20}, 1e6f,
                       EffectFly::FinishCallback([](Ref<SceneObject>) {}));
    }
    return hero;
}

const Suite kFrame("battle/frame", [] {
    const TestWorld world;
    std::vector<Ref<SceneObject>> heroes;
    for (int index = 0; index < kHeroes; ++index) heroes.push_back(Hero(index));
    world.Step(60);  // the glow has ramped, and every effect plays
    const auto showing = [&](int count) {
        return [&heroes, count] {
            for (int index = 0; index < kHeroes; ++index) heroes[index]->SetActive(index < count);
        };
    };
    const auto frame = [&] { world.Step(); };
    Report("a battle frame of 10 heroes, to one",
           RatioOfPairs({frame, showing(kHeroes)}, {frame, showing(1)}), 11);
    showing(kHeroes)();
    Report("allocations in a battle frame of 10 heroes", AllocationsOf(frame), 0);
});

}  // namespace
}  // namespace vorn
