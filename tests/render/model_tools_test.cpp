/*
 * Checks the bone lookups, the mesh combiner and the art constants on small scenes built in code.
 * The combiner tests share a fixture with a camera, a directional light and one lit material; they
 * build quads under a group, step the world so that the combiner acts, and then compare pixels,
 * draw counts or vertex data. The constants tests install a JSON asset in place of the shipped
 * one, or leave the shipped one standing, and read it through static lookups. As those lookups
 * belong to no object, a test must install its sources before the first of them.
 */
#include "render/model_tools/model_tools.h"

#include <gmock/gmock.h>

#include "graphics/camera.h"
#include "graphics/graphics.h"
#include "graphics/light.h"
#include "graphics/render_settings.h"
#include "render/model_tools/constant_art_data.h"
#include "render/model_tools/mesh_combiner.h"
#include "support/packed_source.h"
#include "support/test_screen.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using namespace testing;

Ref<SceneObject> Bone(const char* name, const Ref<SceneObject>& parent, const char* tag = "") {
    const Ref<SceneObject> bone = SceneObject::Create(name, parent);
    bone->SetTag(tag);
    return bone;
}

// Keeps the order of the list, so that a test can check the order of a search and not just what it
// found.
std::vector<std::string> NamesOf(const std::vector<Ref<Transform>>& bones) {
    std::vector<std::string> names;
    for (const Ref<Transform>& bone : bones) names.push_back(bone->GetSceneObject().Name());
    return names;
}

class ModelTool : public Test, public TestWorld {};

TEST_F(ModelTool, BonesAreFoundInHierarchyOrderAmongTheActiveOnes) {
    const Ref<SceneObject> root = SceneObject::Create("Bip001");
    const Ref<SceneObject> spine = Bone("Bip001 Spine", root, ModelTools::kAttachPointTag);
    Bone("Bip001 Hand_R", Bone("Bip001 Arm", spine));
    // Hand_R lies three levels below the root and Hand_L only one, yet a search for "Hand" must
    // give Hand_R: the spine was added first, and its whole branch is searched before the next
    // child. A search level by level would give Hand_L.
    const Ref<SceneObject> laterHand = Bone("Bip001 Hand_L", root, ModelTools::kAttachPointTag);
    // The parent has the attach tag and the child is the sole bone with "Weapon" in its name.
    // Switching the parent off must take both out of the results.
    Bone("Weapon Hand", Bone("Hidden", root, ModelTools::kAttachPointTag));
    root->FindChild("Hidden")->SetActive(false);
    const Ref<Transform> top = &root->GetTransform();

    EXPECT_EQ(ModelTools::GetBondTransform(top, "Hand")->GetSceneObject().Name(), "Bip001 Hand_R");
    // The start itself counts: every active name here contains "Bip001", and the root comes first.
    EXPECT_EQ(ModelTools::GetBondTransform(top, "Bip001")->GetSceneObject().Name(), "Bip001");
    EXPECT_EQ(ModelTools::GetBondTransform(top, "Hand_L"), &laterHand->GetTransform());
    // "Weapon" occurs only below the inactive object, "hand" differs in case from the names there
    // are, and "Tail" occurs nowhere.
    for (const char* missing : {"Weapon", "hand", "Tail"}) {
        EXPECT_FALSE(ModelTools::GetBondTransform(top, missing)) << missing;
    }
    EXPECT_FALSE(ModelTools::GetBondTransform(nullptr, "Hand"));

    EXPECT_THAT(NamesOf(ModelTools::GetAllAttachPoint(top)), ElementsAre("Bip001 Spine", "Bip001 Hand_L"));
    EXPECT_THAT(ModelTools::GetAllAttachPoint(&spine->FindChild("Bip001 Arm")->GetTransform()), IsEmpty());
}

// Three lit quads, each placed in its own way, seen by a camera under a light from the upper left.
class Combining : public Test, public TestWorld {
protected:
    Combining() {
        Install({});
        RenderSettings::SetAmbientMode(AmbientMode::Flat);
        RenderSettings::SetAmbientSkyColor({0.1f, 0.1f, 0.1f, 1});
        const Ref<SceneObject> eye = SceneObject::Create("eye");
        eye->GetTransform().SetPosition({0, 0, -6});
        eye->AddComponent<Camera>()->backgroundColor = kBlack;
        const Ref<SceneObject> sun = SceneObject::Create("sun");
        sun->GetTransform().SetEulerAngles({30, 40, 0});
        sun->AddComponent<Light>()->type = LightType::Directional;
        material->SetColor(PropertyId("_Color"), {1, 0.8f, 0.4f, 1});
    }

    // Below a group at (0.5, 0.25, 0), one of them below another.
    Ref<SceneObject> Group(bool combined) const {
        const Ref<SceneObject> group = SceneObject::Create("group");
        group->GetTransform().SetPosition({0.5f, 0.25f, 0});
        // The combiner is there before its children are, so it has to gather them at the step that
        // follows and not when it is added.
        if (combined) group->AddComponent<MeshCombiner>();
        const Ref<MeshRenderer> left = Quad("left", group, {-3.5f, -1.5f, 0}, {0, 35, 0}, {2, 2, 2});
        Quad("right", group, {0.5f, -2, 0}, {-20, -30, 10}, {2, 3, 1});
        // Being a child of the left quad, its local scale of 0.8 is multiplied by that quad's 2
        // and comes to 1.6. The combiner must therefore apply the whole chain of transforms, not
        // just the child's own.
        Quad("top", left->GetSceneObject(), {-1, 1, 1}, {0, 0, 45}, {0.8f, 0.8f, 0.8f});
        return group;
    }

    // Position and angles are given in the world, the scale relative to the parent. The parent is
    // set first, since the local placement that results depends on it.
    Ref<MeshRenderer> Quad(const char* name, const Ref<SceneObject>& parent, Vector3 position, Vector3 angles,
                           Vector3 scale) const {
        const Ref<SceneObject> quad = SceneObject::Create(name, parent);
        quad->GetTransform().SetPosition(position);
        quad->GetTransform().SetEulerAngles(angles);
        quad->GetTransform().SetLocalScale(scale);
        const Ref<MeshRenderer> renderer = quad->AddComponent<MeshRenderer>();
        renderer->mesh = &Mesh::UnitQuad();
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    // The count runs on from frame to frame, so one frame's draws are a difference. The step also
    // leaves that frame on the screen for a call of Frame.
    static std::int64_t DrawsOfAFrame() {
        const std::int64_t before = Graphics::DrawCount();
        Step();
        return Graphics::DrawCount() - before;
    }

    // Pixel (x, y) lands at index y * 160 + x, which the comparison undoes with % and /. The sizes
    // must match those of the screen below.
    static std::vector<Color32> Frame() {
        std::vector<Color32> pixels;
        for (int y = 0; y < 90; ++y) {
            for (int x = 0; x < 160; ++x) pixels.push_back(TestScreen::Pixel(x, y));
        }
        return pixels;
    }

    const TestScreen screen{160, 90};
    // Member initializers run in the order of declaration and before the constructor's body, so
    // the screen exists before the shader is required, and the body can colour the material.
    const Ref<Material> material = New<Material>(Shader::Require("Model/Lit"));
};

TEST_F(Combining, ThreeChildrenBecomeOneMeshWithTheSamePicture) {
    const Ref<SceneObject> apart = Group(false);
    const std::int64_t drawsApart = DrawsOfAFrame();
    const std::vector<Color32> expected = Frame();
    // Makes sure that there is something to compare: two black pictures would agree as well.
    ASSERT_GT(std::ranges::count_if(expected, [](Color32 pixel) { return pixel.r > 40; }), 1000);
    // The first group must be gone before the second is drawn, or both would show in the second
    // picture.
    apart->DestroyNow();

    const Ref<SceneObject> group = Group(true);
    EXPECT_EQ(DrawsOfAFrame() * 3, drawsApart);
    TestScreen::Keep("mesh_combiner.png");
    const std::vector<Color32> combined = Frame();
    for (std::size_t index = 0; index < expected.size(); ++index) {
        ASSERT_TRUE(IsNear(combined[index], expected[index], 3))
            << "at " << index % 160 << ", " << index / 160 << ": " << testing::PrintToString(combined[index])
            << " for " << testing::PrintToString(expected[index]);
    }

    const Ref<MeshRenderer> own = group->GetComponent<MeshRenderer>();
    // Three quads of 4 vertices and 6 indices each give 12 and 18.
    EXPECT_THAT(own->mesh->Vertices(), SizeIs(12));
    EXPECT_THAT(own->mesh->Indices(), SizeIs(18));
    EXPECT_THAT(own->SharedMaterials(), ElementsAre(material));
    // The group has to stay active because it now draws the picture; its children are switched
    // off, or they would be drawn twice. The nested quad's own flag is off too, not just its
    // parent's.
    EXPECT_TRUE(group->ActiveInHierarchy());
    EXPECT_FALSE(group->FindChild("left")->ActiveFlag());
    EXPECT_FALSE(group->FindChild("right")->ActiveFlag());
    EXPECT_FALSE(group->FindChild("left/top")->ActiveFlag());
}

TEST_F(Combining, NormalsStayUprightOnAnUnevenScaleAndAMirrorTurnsTheTangents) {
    const Ref<Mesh> slope = New<Mesh>();
    const Vector3 normal = Normalized(Vector3{1, 0, -1});
    for (const Vector3 position : {Vector3{0, 0, 0}, Vector3{0, 1, 0}, Vector3{1, 1, 1}}) {
        slope->EditVertices().push_back({.position = position, .normal = normal, .tangent = {0, 1, 0, 1}});
    }
    slope->EditIndices() = {0, 1, 2};
    const Ref<SceneObject> group = SceneObject::Create("group");
    group->AddComponent<MeshCombiner>();
    // The triangle takes the place of the unit quad. This child comes first, so it owns vertices 0
    // to 2 of the result and the mirrored one 3 to 5.
    Quad("stretched", group, {1, 0, 0}, {}, {2, 1, 1})->mesh = slope;
    Quad("mirrored", group, {}, {}, {-1, 1, 1})->mesh = slope;
    Step();

    const auto vertices = group->GetComponent<MeshRenderer>()->mesh->Vertices();
    ASSERT_THAT(vertices, SizeIs(6));
    // The surface x = 2z keeps the normal (1, 0, -2) / √5, not the (2, 0, -1) / √5 of a plain scale.
    EXPECT_NEAR(vertices[2].position.x, 3, 1e-5);
    EXPECT_NEAR(vertices[0].normal.x, 1 / std::sqrt(5.0f), 1e-5);
    EXPECT_NEAR(vertices[0].normal.z, -2 / std::sqrt(5.0f), 1e-5);
    // The tangent runs along y, which a stretch in x leaves alone, and w stays 1 because nothing
    // is mirrored.
    EXPECT_EQ(vertices[0].tangent, (Vector4{0, 1, 0, 1}));
    EXPECT_NEAR(vertices[3].normal.x, -normal.x, 1e-5);
    // A mirror reverses the handedness, which a tangent keeps in the sign of w.
    EXPECT_EQ(vertices[3].tangent.w, -1);
}

TEST_F(Combining, NothingChangesWithoutAMeshBelowIt) {
    const Ref<SceneObject> group = SceneObject::Create("group");
    group->AddComponent<MeshCombiner>();
    const Ref<Mesh> own = New<Mesh>();
    // Adding the combiner has also given the group a renderer. Its mesh must survive a step in
    // which there is nothing to combine.
    group->GetComponent<MeshRenderer>()->mesh = own;
    Quad("no mesh", group, {}, {}, {1, 1, 1})->mesh = nullptr;
    Quad("inactive", group, {}, {}, {1, 1, 1})->GetSceneObject().SetActive(false);
    Step();
    EXPECT_EQ(group->GetComponent<MeshRenderer>()->mesh, own);
    EXPECT_TRUE(group->ActiveInHierarchy() && group->FindChild("no mesh")->ActiveInHierarchy());

    // A mesh-less child is left out of a combination, and stays as it was.
    const Ref<SceneObject> second = SceneObject::Create("second");
    second->AddComponent<MeshCombiner>();
    Quad("no mesh", second, {}, {}, {1, 1, 1})->mesh = nullptr;
    Quad("quad", second, {}, {}, {1, 1, 1});
    Step();
    EXPECT_THAT(second->GetComponent<MeshRenderer>()->mesh->Vertices(), SizeIs(4));
    EXPECT_TRUE(second->FindChild("no mesh")->ActiveFlag());
    EXPECT_FALSE(second->FindChild("quad")->ActiveFlag());
}

constexpr const char* kArtData = "Resources/Common/constant_art_data.asset";

class ArtConstants : public Test, public TestWorld {};

TEST_F(ArtConstants, TheShippedAssetNamesItsEntries) {
    Install({});
    EXPECT_EQ(ConstantArtData::Constant("Half"), 0.5f);
    EXPECT_NEAR(ConstantArtData::Curve("Linear")->Evaluate(0.25f), 0.25f, 1e-5);
    EXPECT_EQ(ConstantArtData::gradient()->Find("FadeOut")->Evaluate(1).a, 0);
}

TEST_F(ArtConstants, EachMapTakesTheWholeListAndTheFirstOfARepeatedName) {
    // "rise" and "speed" occur twice, with different values, so that the lookups below show which
    // entry was kept.
    Install({{kArtData, R"({"$type": "ConstantArtData",
        "curves": [{"name": "rise", "curve": [[0, 0], [1, 2]]}, {"name": "fall", "curve": [[0, 1], [1, 0]]},
                   {"name": "rise", "curve": [[0, 5]]}],
        "gradients": [{"name": "a"}, {"name": "b"}, {"name": "c"}, {"name": "d"},
                      {"name": "e", "gradient": {"keys": [[0, "red"]]}}],
        "constants": [{"name": "zero", "value": 0}, {"name": "speed", "value": 3}, {"name": "speed", "value": 4}]
    })"}});
    EXPECT_EQ(ConstantArtData::gradient()->Count(), 5);
    // A gradient with a single key has that key's colour everywhere, here halfway along.
    EXPECT_EQ(ConstantArtData::gradient()->Find("e")->Evaluate(0.5f), (Color{1, 0, 0, 1}));
    EXPECT_EQ(ConstantArtData::curve()->Count(), 2);
    EXPECT_EQ(ConstantArtData::Curve("rise")->Evaluate(1), 2);
    EXPECT_FALSE(ConstantArtData::Curve("Rise"));
    EXPECT_EQ(ConstantArtData::Constant("speed"), 3);
    EXPECT_EQ(ConstantArtData::Constant("zero"), 0);
    // NaN tells a missing name from a stored zero, so callers have to test with isnan and not
    // compare.
    EXPECT_TRUE(std::isnan(ConstantArtData::Constant("missing")));
    EXPECT_EQ(ConstantArtData::asset(), ConstantArtData::asset());
}

TEST_F(ArtConstants, AMissingAssetGivesNoMapsAndNaNUntilItLoads) {
    InstallUnchecked({{kArtData, "{not json"}});
    EXPECT_FALSE(ConstantArtData::asset());
    EXPECT_FALSE(ConstantArtData::curve() || ConstantArtData::gradient() || ConstantArtData::constantNums());
    EXPECT_FALSE(ConstantArtData::Curve("rise"));
    EXPECT_TRUE(std::isnan(ConstantArtData::Constant("Half")));
    EXPECT_THAT(log.Errors(), Contains(HasSubstr("constant_art_data")));

    // The failed load must not be remembered: after a new installation the same lookup finds the
    // value.
    InstallUnchecked(
        {{kArtData, R"({"$type": "ConstantArtData", "constants": [{"name": "Half", "value": 2}]})"}});
    EXPECT_EQ(ConstantArtData::Constant("Half"), 2);
    // The asset has no list of curves, but once it has loaded the map exists all the same.
    EXPECT_THAT(ConstantArtData::curve(), NotNull());
}

}  // namespace
}  // namespace vorn
