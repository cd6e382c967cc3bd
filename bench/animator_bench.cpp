/*
 * Measures how the cost of stepping animators grows with their number, and whether a settled frame
 * allocates. One controller with two looping clips is shared by a group of 10 figures and a group
 * of 100. The clips find their bones by name, so the curve paths and the child objects must be
 * named alike. The ratio steps the animators directly, while the allocation count covers a whole
 * world frame with both groups in it.
 */
#include "animation/animator.h"
#include "base/game_time.h"
#include "bench.h"
#include "support/test_world.h"

namespace vorn {
namespace {

constexpr int kBones = 30;

// Every bone turns and bobs in both clips, and the animator crosses between them on a parameter.
Ref<AnimationClip> Clip(std::string name, float amplitude) {
    std::vector<ClipCurve> curves;
    for (int bone = 0; bone < kBones; ++bone) {
        const std::string path = fmt::format("b{}", bone);
        // A quaternion holds the sine and cosine of half the angle. For 40 degrees the half is 20,
        // so at 0.5 s x is 0.342 and w is 0.940, and the key is of unit length.
        const float half = amplitude * kRadiansPerDegree / 2;
        curves.push_back({path, "Transform", "localRotation.x", {{0, 0}, {0.5f, std::sin(half)}, {1, 0}}});
        curves.push_back({path, "Transform", "localRotation.w", {{0, 1}, {0.5f, std::cos(half)}, {1, 1}}});
        // Flat curves, so that all four components of the rotation are animated and the turn stays
        // about x.
        curves.push_back({path, "Transform", "localRotation.y", {{0, 0}, {1, 0}}});
        curves.push_back({path, "Transform", "localRotation.z", {{0, 0}, {1, 0}}});
        curves.push_back({path, "Transform", "localPosition.y", {{0, 0.1f}, {0.5f, 0.12f}, {1, 0.1f}}});
    }
    const Ref<AnimationClip> clip = New<AnimationClip>();
    clip->SetName(std::move(name));
    clip->SetCurves(std::move(curves));
    clip->SetLoops(true);
    return clip;
}

std::vector<Ref<Animator>> Figures(int count, const Ref<AnimatorController>& controller) {
    std::vector<Ref<Animator>> animators;
    for (int figure = 0; figure < count; ++figure) {
        const Ref<SceneObject> root = SceneObject::Create("figure");
        // These names are the paths that Clip gives its curves.
        for (int bone = 0; bone < kBones; ++bone) SceneObject::Create(fmt::format("b{}", bone), root);
        const Ref<Animator> animator = root->AddComponent<Animator>();
        animator->SetController(controller);
        // Above the 0.5 that the transition to Walk asks for, and so out of reach of the one back
        // to Idle.
        animator->SetFloat("speed", 1);
        animators.push_back(animator);
    }
    return animators;
}

const Suite kAnimators("animation/animators", [] {
    const TestWorld world;
    const Ref<AnimatorController> controller = New<AnimatorController>();
    controller->SetParameters({{"speed", AnimatorControllerParameterType::Float}});
    AnimatorStateTransition walk{.destinationState = "Walk", .duration = 0.5f};
    walk.conditions.push_back({AnimatorConditionMode::Greater, "speed", 0.5f});
    AnimatorStateTransition stand{.destinationState = "Idle", .duration = 0.5f};
    stand.conditions.push_back({AnimatorConditionMode::Less, "speed", 0.5f});
    controller->SetLayers({{.name = "Base",
                            .states = {{.name = "Idle", .clip = Clip("Idle", 5), .transitions = {walk}},
                                       {.name = "Walk", .clip = Clip("Walk", 40), .transitions = {stand}}}}});

    const std::vector<Ref<Animator>> few = Figures(10, controller), many = Figures(100, controller);
    // Gets the half-second crossing into Walk out of the way before anything is measured.
    world.Step(30);
    const auto step = [](const std::vector<Ref<Animator>>& animators) {
        // Holds the caller's vector by reference, so the vector must outlive the returned
        // function.
        return [&animators] {
            for (const Ref<Animator>& animator : animators) animator->Step(1.0f / 30);
        };
    };
    // Ten times the animators may cost 11 times as much, a tenth over linear growth.
    Report("100 animators of 30 bones a frame, to 10", RatioOfPairs(step(many), step(few)), 11);
    Report("allocations in a steady frame of 110 of them", AllocationsOf([&] { world.Step(); }), 0);
});

}  // namespace
}  // namespace vorn
