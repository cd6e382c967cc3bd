#include <gmock/gmock.h>

#include "graphics/camera.h"
#include "graphics/render_settings.h"
#include "graphics/render_state.h"
#include "graphics/renderer.h"
#include "support/packed_source.h"
#include "support/test_screen.h"
#include "support/test_world.h"

namespace vorn {
namespace {

// A white square of the model shader that fills the view, facing the camera, which is 1 in front of it.
class Lights : public testing::Test, public TestWorld {
protected:
    Lights() {
        Install({});
        RenderSettings::SetAmbientMode(AmbientMode::Flat);
        RenderSettings::SetAmbientSkyColor(kBlack);
        const Ref<SceneObject> eye = SceneObject::Create("eye");
        eye->GetTransform().SetPosition({0.5f, 0.5f, -1});
        camera = eye->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 0.5f;
    }

    Ref<MeshRenderer> Square(int layer = 0, float z = 0) {
        const Ref<SceneObject> square = SceneObject::Create("square");
        square->SetLayer(layer);
        square->GetTransform().SetPosition({0, 0, z});
        const Ref<MeshRenderer> renderer = square->AddComponent<MeshRenderer>();
        renderer->mesh = Mesh::UnitQuad();
        renderer->SetSharedMaterial(New<Material>(Shader::Require("Model/Lit")));
        return renderer;
    }

    static Ref<Light> AddLight(LightType type, Vector3 position, Vector3 angles) {
        const Ref<SceneObject> object = SceneObject::Create("light");
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetEulerAngles(angles);
        const Ref<Light> light = object->AddComponent<Light>();
        light->type = type;
        return light;
    }

    const TestScreen screen{40, 40};
    Ref<Camera> camera;
};

TEST_F(Lights, FlatAmbientTimesTheBaseColour) {
    RenderSettings::SetAmbientSkyColor({0.5f, 0.25f, 1, 1});
    Square()->GetMaterial()->SetColor(PropertyId("_Color"), {1, 1, 0.5f, 1});
    Step();
    EXPECT_TRUE(IsNear(TestScreen::Pixel(20, 20), {128, 64, 128, 255}));
}

TEST_F(Lights, ADirectionalLightReachesOnlyTheLayersOfItsMask) {
    const Ref<MeshRenderer> lit = Square(0), unlit = Square(8, -0.1f);
    unlit->GetTransform().SetLocalScale({0.5f, 1, 1});
    const Ref<Light> sun = AddLight(LightType::Directional, {}, {0, 0, 0});
    sun->color = {0.5f, 0.5f, 0.5f, 1};
    sun->cullingMask = 1;
    Step();
    // Straight on, Lambert's law gives the light's colour; the highlight of the default glossiness adds 4% of
    // half of it.
    EXPECT_TRUE(IsNear(TestScreen::Pixel(30, 20), {133, 133, 133, 255}, 4));
    EXPECT_EQ(TestScreen::Pixel(10, 20), (Color32{0, 0, 0, 255}));
}

// The shader turns the normal of a face that it sees from behind, so it must know which side it sees even
// where nothing is culled.
TEST_F(Lights, ADoubleSidedSurfaceIsLitFromTheLightsSideWhateverWasDrawnBeforeIt) {
    const Ref<MeshRenderer> doubleSided = Square();
    doubleSided->GetMaterial()->SetInt(RenderState::kCull, CullMode::Off);
    AddLight(LightType::Directional, {}, {0, 0, 0})->color = {0.5f, 0.5f, 0.5f, 1};
    Step();
    EXPECT_PRED3(IsNear, TestScreen::Pixel(20, 20), (Color32{133, 133, 133, 255}), 4);

    // One that culls its back faces, drawn first behind it, leaves its winding behind: a mirrored one the
    // other.
    const Ref<MeshRenderer> before = Square(0, 0.5f);
    before->sortingOrder = -1;
    for (const float mirror : {1.0f, -1.0f}) {
        before->GetTransform().SetLocalScale({mirror, 1, 1});
        before->GetTransform().SetPosition({mirror < 0 ? 1.0f : 0, 0, 0.5f});
        Step();
        TestScreen::Keep("double_sided.png");
        EXPECT_PRED3(IsNear, TestScreen::Pixel(20, 20), (Color32{133, 133, 133, 255}), 4) << mirror;
    }
}

TEST_F(Lights, APointLightFadesToNothingAtItsRangeAndASpotLightsItsConeOnly) {
    Square();
    const Ref<Light> point = AddLight(LightType::Point, {0.1f, 0.5f, -0.1f}, {});
    point->range = 0.5f;
    Step();
    const int near = TestScreen::Pixel(4, 20).r, middle = TestScreen::Pixel(10, 20).r;
    EXPECT_GT(near, middle);
    EXPECT_GT(middle, 0);
    EXPECT_EQ(TestScreen::Pixel(30, 20).r, 0);

    point->SetEnabled(false);
    const Ref<Light> spot = AddLight(LightType::Spot, {0.5f, 0.5f, -1}, {});
    spot->spotAngle = 40;
    spot->range = 5;
    Step();
    EXPECT_GT(TestScreen::Pixel(20, 20).r, 100);
    EXPECT_EQ(TestScreen::Pixel(2, 2).r, 0);
}

TEST_F(Lights, FogTakesFarThingsToItsColour) {
    RenderSettings::SetAmbientSkyColor(kWhite);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogColor({1, 0, 0, 1});
    RenderSettings::SetFogStartDistance(0);
    RenderSettings::SetFogEndDistance(2);
    Square();
    Step();
    // Halfway into the fog at the middle, where the square is 1 away.
    EXPECT_PRED3(IsNear, TestScreen::Pixel(20, 20), (Color32{255, 128, 128, 255}), 3);

    RenderSettings::SetFogMode(FogMode::Exponential);
    RenderSettings::SetFogDensity(std::log(2.0f));
    Step();
    EXPECT_PRED3(IsNear, TestScreen::Pixel(20, 20), (Color32{255, 128, 128, 255}), 3);
    EXPECT_THROW(RenderSettings::SetFogDensity(NAN), Error);
}

}  // namespace
}  // namespace vorn
