/*
 * Frees the meshes and the animator clips of an instantiated figure from script, and checks that
 * both are back when next used. The fixture installs a model and a controller as resources, then
 * instantiates the model, gives it an animator and publishes it to scripts as the global `figure`.
 * Script does the unloading while C++ looks at the same objects, so both sides see one figure.
 */
#include <gmock/gmock.h>

#include "animation/animator.h"
#include "base/files.h"
#include "content/resources.h"
#include "models/skinned_mesh_renderer.h"
#include "scene/cloning.h"
#include "support/packed_source.h"
#include "support/project_files.h"
#include "support/script_world.h"

namespace vorn {
namespace {

constexpr const char* kController = R"({"layers": [{"name": "Base", "defaultState": "Idle", "states": [
    {"name": "Idle", "clip": "Resources/Figure.gltf#Idle"}, {"name": "Walk", "clip": "Resources/Figure.gltf#Walk"}]}]})";

class Unloading : public testing::Test, public ScriptWorld {
protected:
    Unloading() {
        Install({{"Resources/Figure.gltf", ReadFile(ProjectFile("sample/Assets/Models/Figure.gltf"))},
                 {"Resources/Figure.controller", kController}});
        // Both loads ask for "Figure"; the requested type picks the model or the controller, so
        // Install has to supply both files first.
        figure = Instantiate(*Resources::Load<SceneObject>("Figure"));
        figure->AddComponent<Animator>()->SetController(Resources::Load<AnimatorController>("Figure"));
        SetGlobal("figure", figure);
    }

    Ref<SceneObject> figure;
};

TEST_F(Unloading, AScriptFreesTheSkinnedMeshesOfAnObjectWhichComeBackWhenNextUsed) {
    const Ref<SkinnedMeshRenderer> body = figure->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_TRUE(body);
    // A reference, so that the checks below follow this one mesh object through unloading and
    // back.
    const Mesh& mesh = *body->sharedMesh;
    const std::int64_t loaded = mesh.MemorySize();
    ASSERT_GT(loaded, 0);

    Eval("AssetsManager.unloadMesh(figure)");
    EXPECT_TRUE(mesh.IsUnloaded());
    EXPECT_EQ(mesh.MemorySize(), 0);
    Step(3);
    EXPECT_TRUE(body->sharedMesh);
    // The size is compared after the vertices are read: 7 * 24 = 168 of them, and as many bytes as
    // before.
    EXPECT_EQ(mesh.Vertices().size(), 7u * 24);
    EXPECT_EQ(mesh.MemorySize(), loaded);

    // Nothing to free is no error.
    Eval(R"(AssetsManager.unloadMesh(nil)
            AssetsManager.unloadMesh(Engine.SceneObject('bare'))
            AssetsManager.unloadAnimator(nil)
            AssetsManager.unloadAnimator(Engine.SceneObject('bare')))");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Unloading, AnAnimatorWhoseClipsWereUnloadedPlaysOnAndTellsWhatItPlays) {
    const Ref<Animator> animator = figure->GetComponent<Animator>();
    Eval("AssetsManager.unloadAnimator(figure)");
    animator->Play("Walk");
    Step(2);
    const std::vector<AnimatorClipInfo> playing = animator->GetCurrentClipInfo(0);
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].clip->Name(), "Walk");
    EXPECT_EQ(playing[0].weight, 1);
    EXPECT_THAT(animator->GetNextClipInfo(0), testing::IsEmpty());

    animator->CrossFadeSeconds("Idle", 1);
    StepSeconds(0.5f);
    // Half of the one-second fade has passed, so both clips weigh about 0.5; the tolerance covers
    // steps of whole frames.
    EXPECT_NEAR(animator->GetCurrentClipInfo(0).at(0).weight, 0.5f, 0.05f);
    EXPECT_NEAR(animator->GetNextClipInfo(0).at(0).weight, 0.5f, 0.05f);
    EXPECT_EQ(animator->GetNextClipInfo(0).at(0).clip->Name(), "Idle");
    EXPECT_EQ(Eval("local info = figure:GetComponent(typeof(Engine.Animator)):GetNextClipInfo(0) "
                   "return info[0].clip.name .. ' ' .. info.Length"),
              "Idle 1");
}

}  // namespace
}  // namespace vorn
