/*
 * Times frames of driven models and of skinned ones against the same scenes without that work, and
 * holds settled frames to no allocations at all. Each suite builds its scene once, then hands
 * RatioOfPairs two sides that share one frame function and differ only in the switch made on
 * entering. The allocation counts come after the timing, and a frame is stepped uncounted before
 * each, so that what is allocated once after a change stays out of them.
 */
#include "bench.h"
#include "graphics/camera.h"
#include "models/skinned_mesh_renderer.h"
#include "render/models/model_render_components.h"
#include "render/models/model_shader_property_controllers.h"
#include "support/test_screen.h"
#include "support/test_world.h"

namespace vorn {
namespace {

// The text of the first row spells this number out, so the two have to change together.
constexpr int kModels = 1000;

Ref<Camera> AddCamera(float size) {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = size;
    camera->GetTransform().SetPosition({0, 0, -100});
    return camera;
}

// Enabled or not, the drivers' renderers draw the same: a disabled driver leaves each the block it last had.
Side WithDrivers(const TestWorld& world, const std::vector<Ref<ModelRenderDriver>>& drivers, bool enabled) {
    // The frame comes first and the switch second. Both closures refer to the caller's world and
    // drivers, which must outlive the side.
    return {[&world] { world.Step(); },
            [&drivers, enabled] {
                for (const Ref<ModelRenderDriver>& driver : drivers) driver->SetEnabled(enabled);
            }};
}

const Suite kDriver("render/model render driver", [] {
    const TestWorld world;
    const TestScreen screen(320, 180);
    AddCamera(20);
    const Ref<Material> material = New<Material>(Shader::Require("Effect/Gradient Dissolve"));
    std::vector<Ref<ModelRenderDriver>> drivers;
    for (int index = 0; index < kModels; ++index) {
        const Ref<SceneObject> root = SceneObject::Create("Model");
        // A grid of 40 columns and 25 rows, x from -20 to 19 and y from -12 to 12. The division is
        // of integers: index 85 stands at 5 - 20 = -15 and 2 - 12 = -10.
        root->GetTransform().SetPosition({index % 40 - 20.0f, index / 40 - 12.0f, 0});
        const Ref<MeshRenderer> quad = SceneObject::Create("Quad")->AddComponent<MeshRenderer>();
        quad->mesh = Mesh::UnitQuad();
        quad->SetSharedMaterial(material);
        quad->GetSceneObject().SetParent(root, false);
        quad->GetSceneObject().AddComponent<SPC_Effect_Gradient_Dissolve>()->SetFloat("_Progress", 0.5f);
        quad->GetSceneObject().AddComponent<SPC_Vexlar_Card>();
        drivers.push_back(root->AddComponent<ModelRenderDriver>());
        // Comes last, when the quad is under its root and both controllers are on it.
        drivers.back()->FatchAllRenderers();
    }
    Report("a frame of 1,000 renderers driven with two controllers each, to one undriven",
           RatioOfPairs(WithDrivers(world, drivers, true), WithDrivers(world, drivers, false)), 2);
    // The pairs end with whichever side was sampled last, so the drivers are all switched on again
    // before the count.
    for (const Ref<ModelRenderDriver>& driver : drivers) driver->SetEnabled(true);
    world.Step();
    Report("allocations in such a frame", AllocationsOf([&] { world.Step(); }), 0);

    // Lights write arrays, whose memory the shared block keeps from one renderer to the next.
    for (const Ref<ModelRenderDriver>& driver : drivers) {
        for (int light = 0; light < 2; ++light) {
            const Ref<SceneObject> holder = SceneObject::Create("Light");
            holder->SetParent(&driver->GetSceneObject(), false);
            driver->AddModelRenderComponent(holder->AddComponent<ModelLocalLight>());
        }
    }
    world.Step();
    Report("allocations in a frame with two local lights a model too", AllocationsOf([&] { world.Step(); }),
           0);
    for (const Ref<ModelRenderDriver>& driver : drivers) driver->UseMaterialHelper = true;
    world.Step();
    Report("allocations in such a frame that starts from each renderer's last block",
           AllocationsOf([&] { world.Step(); }), 0);
});

// A bent column of 2,000 vertices over a chain of 30 bones, each vertex between two of them.
struct SkinnedColumn {
    static constexpr int kBones = 30, kRings = 100, kAround = 20;

    SkinnedColumn() {
        std::vector<Vertex>& vertices = mesh->EditVertices();
        std::vector<BoneWeight> weights;
        for (int ring = 0; ring < kRings; ++ring) {
            const float height = 3.0f * static_cast<float>(ring) / (kRings - 1);
            // The height as a position on the chain, from 0 at the first bone to 29 at the last.
            // Ring 50 of 99 comes to about 14.65, so bone 14 has a weight of 0.35 and bone 15 one
            // of 0.65.
            const float along = height / 3.0f * (kBones - 1);
            // The top ring lies exactly at 29. The cap gives it bone 28 with a share of 1 for bone
            // 29; without it the next bone would be 30, which doesn't exist.
            const int bone = std::min(static_cast<int>(along), kBones - 2);
            const float share = along - static_cast<float>(bone);
            for (int step = 0; step < kAround; ++step) {
                const float angle = 6.2831853f * static_cast<float>(step) / kAround;
                Vertex vertex;
                vertex.normal = {std::cos(angle), 0, std::sin(angle)};
                vertex.position = vertex.normal * 0.2f + Vector3{0, height, 0};
                vertices.push_back(vertex);
                // One entry for each vertex, in the same order. The two unused places name bone 0
                // with no weight, and the other two add up to 1.
                weights.push_back({bone, bone + 1, 0, 0, 1 - share, share, 0, 0});
            }
        }
        std::vector<int>& indices = mesh->EditIndices();
        for (int ring = 0; ring + 1 < kRings; ++ring) {
            for (int step = 0; step < kAround; ++step) {
                // The remainder closes the ring: at step 19 of ring 0, a is 19 and b is 0, not 20,
                // which belongs to the next ring.
                const int a = ring * kAround + step, b = ring * kAround + (step + 1) % kAround;
                for (const int index : {a, a + kAround, b, b, a + kAround, b + kAround})
                    indices.push_back(index);
            }
        }
        std::vector<Matrix4x4> bindposes;
        // Each matrix undoes its bone's height at rest, 3 / 29 of a unit for each bone. The joints
        // in the skinning suite are spaced by the same step, so a change to one needs the other.
        for (int bone = 0; bone < kBones; ++bone) {
            bindposes.push_back(
                Matrix4x4::TRS({0, -3.0f * static_cast<float>(bone) / (kBones - 1), 0}, {}, {1, 1, 1}));
        }
        skin->SetWeights(std::move(weights));
        skin->SetBindposes(std::move(bindposes));
    }

    // Initialized before the constructor's body runs, which already fills both.
    Ref<Mesh> mesh = New<Mesh>();
    Ref<MeshSkin> skin = New<MeshSkin>();
};

const Suite kSkinning("render/skinning", [] {
    const TestWorld world;
    const TestScreen screen(320, 180);
    AddCamera(12);
    const SkinnedColumn column;
    const Ref<Material> material = New<Material>(Shader::Require("Unlit/Texture"));
    std::vector<Ref<SkinnedMeshRenderer>> skinned;
    std::vector<Ref<MeshRenderer>> plain;
    for (int index = 0; index < 100; ++index) {
        // Five rows of 20. The row is an integer division before the spacing: index 47 gives x = 7
        // - 10 = -3 and y = 2 * 4 - 10 = -2.
        const Vector3 place{index % 20 - 10.0f, index / 20 * 4.0f - 10.0f, 0};
        const Ref<SkinnedMeshRenderer> renderer =
            SceneObject::Create("Skinned")->AddComponent<SkinnedMeshRenderer>();
        renderer->GetTransform().SetPosition(place);
        renderer->sharedMesh = column.mesh;
        renderer->skin = column.skin;
        renderer->SetSharedMaterial(material);
        Ref<Transform> parent = &renderer->GetTransform();
        for (int bone = 0; bone < SkinnedColumn::kBones; ++bone) {
            const Ref<SceneObject> joint = SceneObject::Create("Bone");
            joint->SetParent(&parent->GetSceneObject(), false);
            joint->GetTransform().SetLocalPosition(
                {0, bone == 0 ? 0 : 3.0f / (SkinnedColumn::kBones - 1), 0});
            // Each joint hangs from the one before, so the turns add up: the thirtieth is bent by
            // 60 degrees.
            joint->GetTransform().SetLocalEulerAngles({0, 0, 2});
            // The order matters, since the weights and the bind poses refer to a bone by its index
            // here.
            renderer->bones.push_back(&joint->GetTransform());
            parent = &joint->GetTransform();
        }
        const Ref<MeshRenderer> still = SceneObject::Create("Still")->AddComponent<MeshRenderer>();
        still->GetTransform().SetPosition(place);
        still->mesh = column.mesh;
        still->SetSharedMaterial(material);
        plain.push_back(still);
        skinned.push_back(renderer);
    }
    // One set is shown at a time.
    const auto show = [&](bool skinning) {
        // The flag is copied because the parameter is gone by the time the returned closure runs;
        // the two lists live as long as the suite.
        return [&, skinning] {
            for (const Ref<SkinnedMeshRenderer>& renderer : skinned) renderer->SetEnabled(skinning);
            for (const Ref<MeshRenderer>& renderer : plain) renderer->SetEnabled(!skinning);
        };
    };
    const auto frame = [&] { world.Step(); };
    Report("a frame of 100 skinned models of 30 bones and 2,000 vertices, to the same unskinned",
           RatioOfPairs(Side(frame, show(true)), Side(frame, show(false))), 3);
    show(true)();
    world.Step();
    Report("allocations in such a frame", AllocationsOf(frame), 0);
});

}  // namespace
}  // namespace vorn
