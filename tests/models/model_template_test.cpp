/*
 * Checks that a prefab can use an imported model as its template and override parts of it, with
 * the model read from glTF text and from a binary file. Hero writes the prefab and AsBinary
 * repacks the model, so one set of expectations covers both forms. The test inspects the
 * instances, then the model they came from, and last draws a frame of the walking heroes.
 */
#include <gmock/gmock.h>

#include "animation/animator.h"
#include "base/files.h"
#include "content/resources.h"
#include "graphics/camera.h"
#include "graphics/render_settings.h"
#include "models/skinned_mesh_renderer.h"
#include "scene/cloning.h"
#include "support/packed_source.h"
#include "support/project_files.h"
#include "support/test_screen.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using testing::Each;
using testing::ElementsAre;

// The same model in a binary file: its text is the JSON chunk, and its buffers stay inside the text.
std::string AsBinary(std::string json) {
    // Chunks must be a multiple of four bytes long, and spaces are harmless after JSON: 10 bytes
    // become 13 / 4 * 4 = 12. This comes before the header is written, as both lengths there count
    // the padding.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    std::string file = "glTF";
    // The version, the length of the whole file and the length of the chunk. The 20 is 12 bytes of
    // file header plus 8 of chunk header. The words are copied in the machine's byte order, which
    // has to be little-endian for the format.
    for (const auto word : {2u, static_cast<unsigned>(20 + json.size()), static_cast<unsigned>(json.size())})
        file.append(reinterpret_cast<const char*>(&word), sizeof word);
    return file + "JSON" + json;
}

// A hero over the model: an animator of its own, its own material on the body, and a larger chest.
std::string Hero(std::string_view model) {
    // The children repeat the model's own names, Body and Hips/Spine, because an override finds
    // its target by name.
    return fmt::format(R"({{"template": "{}",
        "components": {{"Animator": {{"runtimeAnimatorController": "Resources/Hero.controller"}}}},
        "children": [
            {{"name": "Body", "components": {{"SkinnedMeshRenderer": {{"sharedMaterials": ["Resources/Blue.mat"]}}}}}},
            {{"name": "Hips", "children": [
                {{"name": "Spine", "components": {{"Transform": {{"localScale": [1.2, 1.2, 1.2]}}}}}}]}}]}})",
                       model);
}

class ModelTemplates : public testing::Test, public TestWorld {};

TEST_F(ModelTemplates, AHeroOverAModelHasItsOwnComponentsAndMaterials) {
    const std::string figure = ReadFile(ProjectFile("sample/Assets/Models/Figure.gltf"));
    Install({{"Resources/Figure.gltf", figure},
             {"Resources/Figure.glb", AsBinary(figure)},
             {"Resources/Blue.mat",
              R"({"shader": "Resources/Shaders/Unlit/Texture", "colors": {"_Color": "#0000ff"}})"},
             {"Resources/Hero.controller", R"({"layers": [{"name": "Base", "states": [
                  {"name": "Walk", "clip": "Resources/Figure.gltf#Walk"}]}]})"},
             {"Resources/Hero.prefab", Hero("Resources/Figure.gltf")},
             {"Resources/BinaryHero.prefab", Hero("Resources/Figure.glb")}});

    std::vector<Ref<SceneObject>> heroes;
    for (const char* name : {"Hero", "BinaryHero"}) {
        SCOPED_TRACE(name);
        const Ref<SceneObject> hero = Instantiate(*Resources::Load<SceneObject>(name));
        ASSERT_TRUE(hero);
        const Ref<Animator> animator = hero->GetComponent<Animator>();
        ASSERT_TRUE(animator);
        EXPECT_TRUE(animator->Controller());
        const Ref<SkinnedMeshRenderer> body =
            hero->GetTransform().Find("Body")->GetComponent<SkinnedMeshRenderer>();
        ASSERT_TRUE(body);
        ASSERT_THAT(body->SharedMaterials(), ElementsAre(Resources::Load<Material>("Blue")));
        EXPECT_EQ(body->bones.size(), 7u);
        // A bone still pointing into the model, not into this copy, would have another root, and
        // the skin would not follow the hero's animation.
        for (const Ref<Transform>& bone : body->bones) EXPECT_EQ(&bone->Root(), &hero->GetTransform());
        EXPECT_EQ(&body->rootBone->Root(), &hero->GetTransform());
        EXPECT_EQ(hero->GetTransform().Find("Hips/Spine")->LocalScale(), (Vector3{1.2f, 1.2f, 1.2f}));
        // The prefab lists only Spine under Hips; a count of 3 shows that the override merged with
        // the model's children and neither replaced them nor added a second Spine.
        EXPECT_EQ(hero->GetTransform().Find("Hips")->ChildCount(), 3);
        heroes.push_back(hero);
    }
    heroes[0]->GetTransform().SetPosition({-0.6f, 0, 0});
    heroes[1]->GetTransform().SetPosition({0.6f, 0, 0});

    // The model itself is as it was.
    const Ref<SceneObject> model = Resources::Load<SceneObject>("Figure");
    // Overrides that leaked into the shared model would show here as the blue material, the 1.2
    // scale or an Animator.
    EXPECT_EQ(
        model->GetTransform().Find("Body")->GetComponent<SkinnedMeshRenderer>()->SharedMaterial()->Name(),
        "Skin");
    EXPECT_EQ(model->GetTransform().Find("Hips/Spine")->LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_FALSE(model->GetComponent<Animator>());

    // Each walks on its own bones, and its chest is drawn in its own material: the spine's vertex colour
    // times pure blue, unlit.
    const Ref<SceneObject> eye = SceneObject::Create("eye");
    eye->GetTransform().SetPosition({0, 1.1f, -4});
    const Ref<Camera> camera = eye->AddComponent<Camera>();
    camera->backgroundColor = kWhite;
    const TestScreen screen(160, 160);
    StepSeconds(0.2f);
    TestScreen::Keep("heroes_over_a_model.png");
    for (const Ref<SceneObject>& hero : heroes) {
        // The angle is measured from the identity rotation, so a leg that the clip never moved
        // would fail.
        EXPECT_GT(Quaternion::Angle(hero->GetTransform().Find("Hips/LegL")->LocalRotation(), {}), 5);
        // The point is in the spine's own space, on the side towards the camera, so it follows
        // both the walk and the larger chest.
        const Vector3 chest = camera->WorldToScreenPoint(
            hero->GetTransform().Find("Hips/Spine")->TransformPoint({0, 0.25f, -0.16f}));
        // Blue of 51 is 0.2 x 255, while the material's zero red and green cancel those channels.
        // A miss would read the white background.
        EXPECT_PRED3(IsNear, TestScreen::Pixel(static_cast<int>(chest.x), static_cast<int>(chest.y)),
                     (Color32{0, 0, 51, 255}), 3);
    }
}

}  // namespace
}  // namespace vorn
