/*
 * Compares the frame time of animated skeletons with that of plain sprites over the same area, and
 * of 1,000 skeletons with 100. The skeleton is written as JSON and installed with its atlas and
 * picture before anything loads it. Skeletons and sprites are built as groups under one parent
 * each, so a comparison can switch a whole group on or off. Both kinds take their places from one
 * function, which keeps the covered pixels alike.
 */
#include <algorithm>

#include "bench.h"
#include "content/resources.h"
#include "graphics/camera.h"
#include "graphics/renderer.h"
#include "skeleton/skeleton_renderer.h"
#include "support/packed_source.h"
#include "support/test_screen.h"
#include "support/test_world.h"

namespace vorn::skeleton {
namespace {

constexpr int kBones = 30, kParts = 8;
// A skeleton and a sprite cover the same 48 by 40 pixels. The skeleton's 29 bones below its root are seven
// chains of four and one more; the last bone of each carries a part 12 by 20 pixels, four to a row. The
// animation sways every bone.
constexpr float kWidth = 48, kHeight = 40, kPartWidth = 12, kPartHeight = 20;

// Builds the four lists separately and joins them at the end. In the format strings a doubled
// brace stands for a literal one.
std::string SkeletonJson() {
    std::vector<std::string> bones{R"({"name": "bone0"})"}, slots, attachments, timelines;
    for (int index = 1; index < kBones; ++index) {
        // Every fourth bone starts a new chain at the root: bones 1, 5 and 9 hang from bone0,
        // while bone 4 hangs from bone 3. Bone 29 also starts at the root and is the single one
        // left over.
        bones.push_back(fmt::format(R"({{"name": "bone{}", "parent": "bone{}"}})", index,
                                    index % 4 == 1 ? 0 : index - 1));
    }
    for (int part = 0; part < kParts; ++part) {
        // Parts 0 to 6 sit on bones 4, 8 and so on to 28, the chain ends, and part 7 sits on bone
        // 29.
        const int bone = part < 7 ? 4 * part + 4 : kBones - 1;
        slots.push_back(
            fmt::format(R"({{"name": "part{}", "bone": "bone{}", "attachment": "cell"}})", part, bone));
        // The offsets are the centres of the cells, measured from the middle of the whole. Part 5
        // is in column 1 of row 1, so x is 1.5 * 12 - 24 = -6 and y is 1.5 * 20 - 20 = 10.
        attachments.push_back(fmt::format(
            R"({{"slot": "part{}", "name": "cell", "x": {}, "y": {}, "width": {}, "height": {}}})", part,
            (part % 4 + 0.5f) * kPartWidth - kWidth / 2, (part / 4 + 0.5f) * kPartHeight - kHeight / 2,
            kPartWidth, kPartHeight));
    }
    for (int index = 0; index < kBones; ++index) {
        // The last key repeats the value of the first, so the looping animation has no jump.
        timelines.push_back(
            fmt::format(R"({{"bone": "bone{}", "rotate": [[0, 0], [0.5, 2], [1, 0]]}})", index));
    }
    return fmt::format(R"({{"atlas": "Resources/Cells.spriteatlas", "pixelsPerUnit": 1,
        "bones": [{}], "slots": [{}], "skins": [{{"name": "default", "attachments": [{}]}}],
        "animations": [{{"name": "sway", "bones": [{}]}}]}})",
                       fmt::join(bones, ", "), fmt::join(slots, ", "), fmt::join(attachments, ", "),
                       fmt::join(timelines, ", "));
}

// The view is centred on (100, 100) and matches the 200 by 200 screen at one unit to a pixel.
void AddCamera() {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 100;
    camera->GetTransform().SetPosition({100, 100, -10});
}

// Gives the centre of a cell in a grid of ten by ten that repeats after 100. Index 123 gives x 76,
// y 56 and z 1.23, so later layers share a cell but differ in depth. Centres run from 28 to 172
// across and 24 to 168 up, which keeps every 48 by 40 shape on the screen.
Vector3 PlaceOf(int index) {
    return {static_cast<float>(index % 10) * 16 + 28, static_cast<float>(index / 10 % 10) * 16 + 24,
            static_cast<float>(index) * 0.01f};
}

Ref<SceneObject> Skeletons(int count) {
    const Ref<SceneObject> group = SceneObject::Create("Skeletons");
    const Ref<SkeletonData> data = Resources::Load<SkeletonData>("Cells");
    for (int index = 0; index < count; ++index) {
        const Ref<SkeletonAnimation> skeleton =
            SceneObject::Create("Skeleton", group)->AddComponent<SkeletonAnimation>();
        skeleton->SetSkeletonData(data);
        // Each skeleton starts 0.01 further into the animation than the one before, so neighbours
        // are not in the same pose.
        skeleton->GetAnimationState()->SetAnimation(0, "sway", true)->SetTrackTime(index * 0.01f);
        skeleton->GetTransform().SetPosition(PlaceOf(index));
    }
    return group;
}

Ref<SceneObject> Sprites(int count) {
    const Ref<SceneObject> group = SceneObject::Create("Sprites");
    // A copy, so that setting the texture leaves the default material as it was. All the sprites
    // share this one.
    const Ref<Material> material = SkeletonRenderer::DefaultMaterial()->Copy();
    material->SetTexture(kMainTexture, Resources::Load<Texture2D>("cell"));
    for (int index = 0; index < count; ++index) {
        const Ref<MeshRenderer> sprite = SceneObject::Create("Sprite", group)->AddComponent<MeshRenderer>();
        sprite->mesh = Mesh::UnitQuad();
        sprite->SetSharedMaterial(material);
        // Moves from the centre to the lower left corner: index 0 goes from (28, 24) to (4, 4),
        // where the skeleton's parts begin too.
        sprite->GetTransform().SetPosition(PlaceOf(index) - Vector3{kWidth / 2, kHeight / 2, 0});
        sprite->GetTransform().SetLocalScale({kWidth, kHeight, 1});
    }
    return group;
}

// Frames with one group shown to frames with the other. The driver draws on threads of its own, so they are
// timed by the clock on the wall.
double RatioOfFrames(const TestWorld& world, SceneObject& measured, SceneObject& baseline) {
    const auto showing = [&](SceneObject& shown, SceneObject& hidden) {
        Side side([&] { world.Step(10); },
                  [&] {
                      hidden.SetActive(false);
                      shown.SetActive(true);
                  });
        side.clock = Side::Clock::Wall;
        return side;
    };
    return RatioOfPairs(showing(measured, baseline), showing(baseline, measured));
}

const Suite kSkeletons("skeleton/frame", [] {
    const TestWorld world;
    const TestScreen screen(200, 200);
    // The files must be in place before the groups are built, since both load from them by name
    // without folder or extension.
    Install({{"Resources/cell.png", SolidPng(8, 8, {200, 120, 40, 255})},
             {"Resources/Cells.spriteatlas", R"({"sprites": ["Resources/cell.png"]})"},
             {"Resources/Cells.skeleton", SkeletonJson()}});
    AddCamera();
    const Ref<SceneObject> sprites = Sprites(100);
    const Ref<SceneObject> few = Skeletons(100), many = Skeletons(1000);
    many->SetActive(false);
    Report("a frame of 100 skeletons of 30 bones, to 100 sprites", RatioOfFrames(world, *few, *sprites), 3);
    few->SetActive(false);
    Report("a frame of 1,000 such skeletons, to 100 of them", RatioOfFrames(world, *many, *few), 11);
});

}  // namespace
}  // namespace vorn::skeleton
