#include "battle/buff_overlay.h"
#include "battle/effect_manager.h"
#include "battle/effect_playback.h"
#include "bench.h"
#include "graphics/renderer.h"
#include "particles/particle_system.h"
#include "particles/particle_system_renderer.h"
#include "resources/object_dict_cache.h"
#include "support/battle_rig.h"
#include "support/test_screen.h"
#include "support/test_world.h"

namespace vorn {
namespace {

constexpr int kHeroes = 10, kEffects = 3;
constexpr int kWidth = 540, kHeight = 1080;
// The base camera draws the heroes, the middle one their icons and effects, the front one the mask.
constexpr int kMiddleLayer = 8, kMaskLayer = 9;
// Each replay plays for this long, and the next starts once it is back in the cache.
constexpr float kReplaySeconds = 0.5f;

Ref<MeshRenderer> Quad(const Ref<SceneObject>& object, std::string_view shader, Color color) {
    const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = Mesh::UnitQuad();
    const Ref<Material> material = New<Material>(Shader::Require(shader));
    material->SetColor(kMainColor, color);
    renderer->SetSharedMaterial(material);
    return renderer;
}

Ref<SceneObject> Icon(const char* name, Color color) {
    const Ref<SceneObject> icon = SceneObject::CreateTemplate(name);
    icon->SetLayer(kMiddleLayer);
    Quad(icon, "Unlit/Texture", color)->GetTransform().SetLocalScale({0.3f, 0.3f, 1});
    return icon;
}

// A looping spray of a few particles, cached under its path.
Ref<SceneObject> CacheEffect(const std::string& path) {
    const Ref<SceneObject> effect = SceneObject::Create(path);
    effect->SetLayer(kMiddleLayer);
    effect->SetActive(false);
    const Ref<ParticleSystem> system = effect->AddComponent<ParticleSystem>();
    system->main.startLifetime = 0.4f;
    system->main.startSize = 0.3f;
    system->main.maxParticles = 20;
    system->emission.rateOverTime = 30;
    system->GetComponent<ParticleSystemRenderer>()->SetSharedMaterial(
        New<Material>(Shader::Require("Particles/Billboard")));
    EffectManager::Instance().Store(path, *effect);
    return effect;
}

// A hero with five buff icons ringing over it in two kinds and a glowing weapon.
Ref<SceneObject> Hero(int index) {
    const Ref<SceneObject> hero = SceneObject::Create("hero");
    hero->GetTransform().SetPosition({index % 5 * 5 - 10.0f, index / 5 * 8 - 4.0f, 0});
    hero->GetTransform().SetLocalScale({3, 3, 3});
    Quad(hero, "Model/Lit", kWhite);
    const Ref<SceneObject> weapon = SceneObject::Create("weapon", hero);
    weapon->GetTransform().SetLocalPosition({0.5f, 0, -0.1f});
    Quad(weapon, "Model/Lit", kWhite);
    hero->SetActive(false);
    const Ref<HeroViewController> view = hero->AddComponent<HeroViewController>();
    view->weapon1 = weapon;
    const Ref<SceneObject> overlay = SceneObject::Create("buffs", hero);
    const Ref<OverlayBuffController> buffs = overlay->AddComponent<OverlayBuffController>();
    buffs->buffPrefabList = {
        std::vector<Ref<SceneObject>>{Icon("burn", {1, 0.5f, 0, 1}), Icon("shield", Color{0, 0, 1, 1})}};
    hero->SetActive(true);
    buffs->SetBuffNum(0, 3);
    buffs->SetBuffNum(1, 2);
    view->BeginWeaponGlow1();
    return hero;
}

std::string EffectPath(int hero, int effect) {
    return fmt::format("Fx/{}/{}", hero, effect);
}

const Suite kFrame("battle/frame", [] {
    const TestWorld world;
    const TestScreen screen(kWidth, kHeight);
    BattleRig(1 << kMiddleLayer, kMaskLayer);
    // The manager's cache keeps one object to a path, and ten paths: thirty effects at once need thirty.
    EffectManager& effects = EffectManager::Instance();
    effects.Cache().MaxNum = kHeroes * kEffects;
    std::vector<Ref<SceneObject>> heroes;
    std::vector<std::string> paths;
    std::vector<Ref<SceneObject>> cached;
    for (int index = 0; index < kHeroes; ++index) {
        heroes.push_back(Hero(index));
        for (int effect = 0; effect < kEffects; ++effect) {
            paths.push_back(EffectPath(index, effect));
            cached.push_back(CacheEffect(paths.back()));
        }
    }
    int shown = kHeroes, replays = 0;
    // Each effect of a shown hero that is back in the cache, and so inactive, plays again, over its hero as
    // the scripts would place it.
    const auto replay = [&] {
        for (int index = 0; index < shown * kEffects; ++index) {
            if (cached[index]->ActiveFlag()) continue;
            effects.PlayEffect(paths[index], kReplaySeconds, {}, &heroes[index / kEffects]->GetTransform());
            cached[index]->GetTransform().SetLocalPosition({0.3f * (index % kEffects - 1), 0.5f, -0.5f});
            ++replays;
        }
    };
    const auto frame = [&] {
        replay();
        world.Step();
    };
    // The heroes' effects start a frame apart, so that some replay in most frames; by then the glow has
    // ramped.
    for (int step = 0; step < 60; ++step) {
        shown = std::min(step + 1, kHeroes);
        frame();
    }
    const auto showing = [&](int count) {
        return [&heroes, &shown, count] {
            shown = count;
            for (int index = 0; index < kHeroes; ++index) heroes[index]->SetActive(index < count);
        };
    };
    TestScreen::Keep("battle_bench.png");
    Report("a battle frame of 10 heroes, to one",
           RatioOfPairs({frame, showing(kHeroes)}, {frame, showing(1)}), 11);
    showing(kHeroes)();
    for (int step = 0; step < 30; ++step) frame();
    // A second of frames, in which every effect replays at least once.
    replays = 0;
    const double allocations = AllocationsOf([&] {
        for (int step = 0; step < 30; ++step) frame();
    });
    Report(fmt::format("allocations in a second of battle frames of 10 heroes, {} replays", replays),
           allocations, 0);
});

}  // namespace
}  // namespace vorn
