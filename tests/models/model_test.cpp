/*
 * Packs a sample glTF figure with Install, loads it by name, and animates and draws it to prove
 * that skinning, cross-fading and the camera agree. The remaining tests edit the same sample text
 * into a variant with an outside buffer, a binary container or a broken file. What Install refuses
 * comes back through Refusal as the text of the exception, while a misspelt member of a glTF scene
 * is let through and shows up as a warning once the asset is loaded.
 */
#include <gmock/gmock.h>

#include "animation/animator.h"
#include "base/files.h"
#include "codec/base64.h"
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

using testing::AllOf;
using testing::HasSubstr;

// Each clip is named as a file path, then # and the clip's name, so the figure has to be installed
// as Resources/Figure.gltf beside this controller. Idle gives way to Walk when speed exceeds 0.5,
// over half a second; nothing leads back from Walk.
constexpr const char* kController = R"({
    "parameters": [{"name": "speed", "type": "Float"}],
    "layers": [{"name": "Base", "defaultState": "Idle", "states": [
        {"name": "Idle", "clip": "Resources/Figure.gltf#Idle",
         "transitions": [{"destinationState": "Walk", "duration": 0.5,
                          "conditions": [{"mode": "Greater", "parameter": "speed", "threshold": 0.5}]}]},
        {"name": "Walk", "clip": "Resources/Figure.gltf#Walk"}]}]})";

std::string Figure() {
    return ReadFile(ProjectFile("sample/Assets/Models/Figure.gltf"));
}

// Red has to be more than double each other channel, so shading may darken the skin but orange
// fails: with red 255 and green 128, 255 > 256 is false.
bool Reddish(Color32 pixel) {
    return pixel.r > 120 && pixel.r > 2 * pixel.g && pixel.r > 2 * pixel.b;
}

class Models : public testing::Test, public TestWorld {
protected:
    // Why the packer refuses the file, or nothing.
    std::string Refusal(const std::string& path, const std::string& text) {
        // An empty result means that Install took the file, which makes a HasSubstr check on it
        // fail.
        try {
            Install({{path, text}});
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    }
};

TEST_F(Models, AFigureFromAGltfFileWalksMidCrossFade) {
    // Both files go in together, since a controller whose clip file cannot be found is refused.
    Install({{"Resources/Figure.gltf", Figure()}, {"Resources/Figure.controller", kController}});
    const Ref<SceneObject> loaded = Resources::Load<SceneObject>("Figure");
    ASSERT_TRUE(loaded);
    const Ref<SceneObject> figure = Instantiate(*loaded);
    ASSERT_TRUE(figure);
    const Ref<SkinnedMeshRenderer> body = figure->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_TRUE(body);
    // Seven bones with one box each: a box has 6 faces of 4 corners, which is 24 vertices, as
    // corners are not shared between faces.
    EXPECT_EQ(body->bones.size(), 7u);
    EXPECT_EQ(body->sharedMesh->Vertices().size(), 7u * 24);

    const Ref<Animator> animator = figure->AddComponent<Animator>();
    // The name "Figure" now stands for two assets, the glTF and the controller; the requested type
    // picks between them.
    animator->SetController(Resources::Load<AnimatorController>("Figure"));

    const Ref<SceneObject> eye = SceneObject::Create("eye");
    eye->GetTransform().SetPosition({0, 1.1f, -4});
    const Ref<Camera> camera = eye->AddComponent<Camera>();
    camera->clear = CameraClear::Skybox;
    RenderSettings::SetSkybox(New<Material>(Shader::Require("Model/Skybox")));
    const Ref<SceneObject> sun = SceneObject::Create("sun");
    sun->GetTransform().SetEulerAngles({40, 30, 0});
    RenderSettings::SetSun(sun->AddComponent<Light>());
    RenderSettings::SetAmbientMode(AmbientMode::Trilight);

    // Pixel and Keep are called as static functions; the named object keeps the screen in place
    // until the test ends.
    const TestScreen screen(160, 160);
    // With speed still unset the figure idles for half a second, which shows that the leg rests at
    // 0 degrees before the fade bends it.
    StepSeconds(0.5f);
    Transform& leg = *figure->GetTransform().Find("Hips/LegL");
    EXPECT_NEAR(leg.LocalEulerAngles().x, 0, 0.5f);

    // The transition begins in the next frame; seven frames later Walk is at 7/30 s, where the leg has swung
    // 35 * (7/30) / 0.25 degrees, and weighs 7/15 against Idle's leg at rest.
    animator->SetFloat("speed", 1);
    Step(8);
    ASSERT_TRUE(animator->IsInTransition(0));
    // Walk's angle is 35 * 0.2333 / 0.25 = 32.67 degrees, halved because a quaternion holds the
    // sine and cosine of half the angle. The weight is 7/30 s out of the 0.5 s transition, or
    // 7/15.
    const float walkHalfAngle = 35 * (7.0f / 30) / 0.25f * kRadiansPerDegree / 2, weight = 7.0f / 15;
    // Idle's rotation is the identity (x 0, w 1), so mixing the components gives x = 0.467 * 0.281
    // = 0.131 and w = 0.533 + 0.467 * 0.960 = 0.981. The arc tangent needs only their ratio, so no
    // normalising is done here. The result is about 0.266 rad, or 15.2 degrees.
    const float blended =
        2 * std::atan2(weight * std::sin(walkHalfAngle), 1 - weight + weight * std::cos(walkHalfAngle));
    const Quaternion turned = leg.LocalRotation();
    EXPECT_NEAR(2 * std::atan2(std::abs(turned.x), turned.w), blended, 1e-3f);
    // The point 0.85 below the leg's pivot moves by 0.85 * sin(0.266), about 0.22, along z. The
    // absolute value leaves open which way the leg swings.
    const Vector3 foot = leg.TransformPoint({0, -0.85f, 0});
    EXPECT_NEAR(std::abs(foot.z), 0.85f * std::sin(blended), 0.01f);

    // The point lies on the side of the spine that faces the camera at z = -4, so the pixel there
    // should show the lit skin.
    const Vector3 chest = camera->WorldToScreenPoint(
        figure->GetTransform().Find("Hips/Spine")->TransformPoint({0, 0.25f, -0.13f}));
    EXPECT_PRED1(Reddish, TestScreen::Pixel(static_cast<int>(chest.x), static_cast<int>(chest.y)));
    TestScreen::Keep("figure_mid_cross_fade.png");
    const Color32 sky = TestScreen::Pixel(5, 150);
    EXPECT_GT(sky.b, sky.r);
    // The foot's place comes from the bone's transform and the pixel from the skinned mesh. If the
    // mesh did not follow the bone, the sky could show through here.
    const Vector3 toe = camera->WorldToScreenPoint(foot);
    EXPECT_FALSE(IsNear(TestScreen::Pixel(static_cast<int>(toe.x), static_cast<int>(toe.y)), sky, 10));
}

TEST_F(Models, ABufferBesideTheFileIsRead) {
    std::string text = Figure();
    constexpr std::string_view kData = "data:application/octet-stream;base64,";
    // The data URI runs from its prefix to the closing quote of the JSON string. The payload has
    // to be decoded before the replacement below, which overwrites it.
    const std::size_t start = text.find(kData), end = text.find('"', start);
    const std::string bytes =
        FromBase64(std::string_view(text).substr(start + kData.size(), end - start - kData.size()));
    text.replace(start, end - start, "Figure.bin");
    // The URI is a bare file name, so the buffer has to be found relative to the glTF's own
    // folder, here Resources/Models.
    Install({{"Resources/Models/Figure.gltf", text}, {"Resources/Models/Figure.bin", bytes}});
    const Ref<SceneObject> figure = Resources::Load<SceneObject>("Models/Figure");
    ASSERT_TRUE(figure);
    EXPECT_EQ(
        figure->GetComponentInChildren<SkinnedMeshRenderer>(Include::Inactive)->sharedMesh->Indices().size(),
        7u * 36);
}

TEST_F(Models, ABinaryFileIsReadAndCheckedLikeAText) {
    const auto binary = [](std::string json) {
        // Pads the JSON with spaces to a multiple of 4, as the container demands: 10 bytes become
        // (10 + 3) / 4 * 4 = 12. Spaces leave the JSON's meaning alone.
        json.resize((json.size() + 3) / 4 * 4, ' ');
        const auto word = [](std::uint32_t value) {
            return std::string(reinterpret_cast<const char*>(&value), 4);
        };
        // The total length counts the 12-byte header, the 8-byte chunk header and the padded JSON,
        // hence the 20. The words are copied in the host's byte order and the format is
        // little-endian, so this holds on little-endian hosts.
        return "glTF" + word(2) + word(static_cast<std::uint32_t>(20 + json.size())) +
               word(static_cast<std::uint32_t>(json.size())) + "JSON" + json;
    };
    std::string misspelt = Figure();
    // The replacement has the same length and hits the first "nodes" in the text, which the
    // expected path shows to be that of the scene.
    misspelt.replace(misspelt.find("\"nodes\""), 7, "\"nodez\"");
    Install({{"Resources/Figure.glb", binary(Figure())}, {"Resources/Odd.glb", binary(misspelt)}});
    log.Clear();
    EXPECT_TRUE(Resources::Load<SceneObject>("Figure"));
    EXPECT_TRUE(Resources::Load<SceneObject>("Odd"));
    // Exactly one warning may come, so the correct Figure.glb has to load without any.
    EXPECT_THAT(log.Warnings(),
                testing::ElementsAre(AllOf(HasSubstr("Odd.glb"), HasSubstr("scenes[0].nodez"))));
}

TEST_F(Models, BadFilesNameThemselvesAndWhatIsWrong) {
    const std::string figure = Figure();
    const auto replaced = [&](std::string_view from, std::string_view to) {
        // Works on a fresh copy, so the edits do not pile up from case to case. Only the first
        // match changes, and the plain auto return type makes the result a copy rather than a
        // reference to this local.
        std::string text = figure;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    EXPECT_THAT(Refusal("Resources/Bad.gltf",
                        replaced("\"name\": \"Head\"", "\"name\": \"Head\", \"children\": [2]")),
                AllOf(HasSubstr("Bad.gltf"), HasSubstr("more than one parent, or in a cycle")));
    EXPECT_THAT(Refusal("Resources/Bad.gltf",
                        replaced("\"name\": \"Head\"", "\"name\": \"Head\", \"children\": [99]")),
                AllOf(HasSubstr("Bad.gltf"), HasSubstr("the node \"Head\": there is no node 99")));
    // Puts a digit in front of the length that is there, so 840 would become 1840, more than the
    // buffer holds.
    EXPECT_THAT(Refusal("Resources/Bad.gltf", replaced("\"byteLength\": ", "\"byteLength\": 1")),
                HasSubstr("Bad.gltf"));
    EXPECT_THAT(
        Refusal("Resources/Bad.gltf", replaced("\"skeleton\": 1", "\"skeleton\": 1, \"joints\": [1, 77]")),
        AllOf(HasSubstr("Bad.gltf"), HasSubstr("the node \"Body\"")));
    // Text that stops inside an object: the parser's error, too, has to carry the file's name.
    EXPECT_THAT(Refusal("Resources/Bad.gltf", "{\"asset\": {"), HasSubstr("Bad.gltf"));
    // Offsets so large that their sum wraps round, values nested far too deep for the reader, a texture that
    // is not there.
    EXPECT_THAT(
        Refusal("Resources/Bad.gltf",
                replaced("\"byteOffset\": 0,", "\"byteOffset\": 18446744073709551000,")),
        AllOf(HasSubstr("Bad.gltf"), HasSubstr("the buffer view 0 reaches past the end of its buffer")));
    EXPECT_THAT(Refusal("Resources/Bad.gltf",
                        replaced("\"asset\": {", "\"extras\": " + std::string(100000, '[') +
                                                     std::string(100000, ']') + ", \"asset\": {")),
                AllOf(HasSubstr("Bad.gltf"), HasSubstr("nested too deeply")));
    EXPECT_THAT(
        Refusal("Resources/Bad.gltf",
                replaced("\"baseColorFactor\"", "\"baseColorTexture\": {\"index\": 0}, \"baseColorFactor\"")),
        AllOf(HasSubstr("Bad.gltf"), HasSubstr("the material \"Skin\": there is no texture 0")));
    EXPECT_THAT(Refusal("Resources/Bad.gltf",
                        replaced("\"name\": \"Head\"", "\"name\": \"Head\", \"scale\": [1, 2]")),
                AllOf(HasSubstr("Bad.gltf"), HasSubstr("the node \"Head\": its scale has 2 numbers, not 3")));
    // A required extension that the reader lacks has to stop it, as the geometry could not be
    // understood without it.
    EXPECT_THAT(
        Refusal("Resources/Bad.gltf",
                replaced("\"asset\": {",
                         "\"extensionsRequired\": [\"KHR_draco_mesh_compression\"], \"asset\": {")),
        AllOf(HasSubstr("Bad.gltf"), HasSubstr("needs the extension \"KHR_draco_mesh_compression\"")));
    // A misspelt key is refused in a controller, where the same slip in the glTF scene above is
    // only a warning.
    EXPECT_THAT(Refusal("Resources/Bad.controller", R"({"layers": [{"name": "Base", "stats": []}]})"),
                AllOf(HasSubstr("Bad.controller"), HasSubstr("stats")));
    EXPECT_THAT(
        Refusal(
            "Resources/Bad.controller",
            R"({"layers": [{"name": "Base", "states": [{"name": "Idle", "clip": "Resources/None.anim"}]}]})"),
        AllOf(HasSubstr("Bad.controller"), HasSubstr("None.anim")));
}

}  // namespace
}  // namespace vorn
