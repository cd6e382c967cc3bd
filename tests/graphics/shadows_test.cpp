#include <gmock/gmock.h>

#include "base/profiler_markers.h"
#include "graphics/camera.h"
#include "graphics/light.h"
#include "graphics/projector.h"
#include "graphics/render_settings.h"
#include "graphics/renderer.h"
#include "support/packed_source.h"
#include "support/test_screen.h"
#include "support/test_world.h"

namespace vorn {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// An orthographic camera that sees 2 x 2 units about the origin, 40 pixels to a unit, looking along z at a
// white floor of the model shader that fills its view.
class Shadows : public testing::Test, public TestWorld {
protected:
    Shadows() {
        Install({});
        RenderSettings::SetAmbientMode(AmbientMode::Flat);
        RenderSettings::SetAmbientSkyColor(kBlack);
        const Ref<SceneObject> eye = SceneObject::Create("eye");
        eye->GetTransform().SetPosition({0, 0, -2});
        camera = eye->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 1;
        floor = Quad("floor", {-1, -1, 0}, {2, 2, 1}, Shader::Require("Model/Lit"));
    }

    static Ref<MeshRenderer> Quad(std::string_view name, Vector3 corner, Vector3 size, Shader& shader) {
        const Ref<SceneObject> quad = SceneObject::Create(std::string(name));
        quad->GetTransform().SetPosition(corner);
        quad->GetTransform().SetLocalScale(size);
        const Ref<MeshRenderer> renderer = quad->AddComponent<MeshRenderer>();
        renderer->mesh = Mesh::UnitQuad();
        renderer->SetSharedMaterial(New<Material>(shader));
        return renderer;
    }

    // Turned 30 degrees about y from the camera's direction, so that what stands half a unit in front of the
    // floor throws its shadow 0.29 units to the right.
    static Ref<Light> Sun(LightShadows shadows) {
        const Ref<SceneObject> object = SceneObject::Create("sun");
        object->GetTransform().SetEulerAngles({0, 30, 0});
        const Ref<Light> light = object->AddComponent<Light>();
        light->shadows = shadows;
        return light;
    }

    static int Red(float x, float y) {
        Step();
        return TestScreen::Pixel(ToInt(40 + 40 * x), ToInt(40 + 40 * y)).r;
    }

    const TestScreen screen{80, 80};
    Ref<Camera> camera;
    Ref<MeshRenderer> floor;
};

TEST_F(Shadows, TheMainLightsShadowFallsWhereItsDirectionTakesACaster) {
    // From x -0.7 to -0.3: its shadow reaches from -0.41 to -0.01, which the camera sees right of it.
    Quad("caster", {-0.7f, -0.2f, -0.5f}, {0.4f, 0.4f, 1}, Shader::Require("Model/Lit"));
    const Ref<Light> sun = Sun(LightShadows::None);
    const int lit = Red(0.5f, 0);
    // Lambert's cosine of 30 degrees, and a little highlight.
    EXPECT_NEAR(lit, 0.866 * 255, 12);
    EXPECT_NEAR(Red(-0.15f, 0), lit, 3);

    sun->shadows = LightShadows::Hard;
    EXPECT_LT(Red(-0.15f, 0), 10);
    TestScreen::Keep("hard_shadow.png");
    EXPECT_NEAR(Red(0.5f, 0), lit, 3);
    EXPECT_NEAR(Red(-0.15f, 0.5f), lit, 3);  // above the shadow
    EXPECT_NEAR(Red(0.1f, 0), lit, 3);       // past its right edge
    // Nothing on the floor shadows the floor itself, wherever the light falls at a slant.
    for (const float x : {-0.9f, 0.3f, 0.9f}) EXPECT_NEAR(Red(x, -0.8f), lit, 3) << x;

    // A soft shadow's edge goes over a few texels of the map; its middle is as dark.
    sun->shadows = LightShadows::Soft;
    EXPECT_LT(Red(-0.15f, 0), 10);
    Step();
    TestScreen::Keep("soft_shadow.png");
    int between = 0;
    for (int x = 0; x < 80; ++x) {
        const int red = TestScreen::Pixel(x, 40).r;
        between += red > 20 && red < lit - 20;
    }
    EXPECT_GE(between, 1);

    // A light that leaves the floor's layer out casts nothing on it, and a disabled one nothing at all.
    sun->cullingMask = ~1;
    EXPECT_EQ(Red(-0.15f, 0), 0);
    sun->cullingMask = -1;
    sun->SetEnabled(false);
    EXPECT_EQ(Red(-0.15f, 0), 0);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
    EXPECT_EQ(Shader::Globals().GetVector("_MainLightShadowMapTexel").z, 0);
    EXPECT_FALSE(Shader::Globals().IsKeywordEnabled(PropertyId("_MAIN_LIGHT_SHADOWS")));
}

TEST_F(Shadows, ACameraRenderedWithAReplacementShaderDrawsNoShadowMap) {
    Quad("caster", {-0.7f, -0.2f, -0.5f}, {0.4f, 0.4f, 1}, Shader::Require("Model/Lit"));
    Sun(LightShadows::Hard);
    EXPECT_LT(Red(-0.15f, 0), 10);
    camera->SetReplacementShader(&Shader::Require("Model/Lit"), "RenderType");
    const std::int64_t before = Graphics::DrawCount();
    Step();
    // The floor and the caster, with no draw of the caster into a map.
    EXPECT_EQ(Graphics::DrawCount() - before, 2);
    EXPECT_GT(TestScreen::Pixel(34, 40).r, 150);
}

constexpr std::string_view kByType = R"(#shader Test/ByType
#pass Plain
#tag RenderType Opaque
#vertex
void main() { gl_Position = _ModelViewProjection * vec4(a_position, 1.0); }
#fragment
void main() { o_color = vec4(1.0, 0.0, 0.0, 1.0); }
#pass Special
#tag RenderType Special
#vertex
void main() { gl_Position = _ModelViewProjection * vec4(a_position, 1.0); }
#fragment
uniform vec4 _Color;
void main() { o_color = vec4(0.0, 1.0, 0.0, 1.0) * _Color; }
)";

// Once a frame for the one camera: the fitting and the map's draw, timed; without shadows neither runs.
TEST_F(Shadows, TheShadowMarkersTimeTheShadowPass) {
    Quad("caster", {-0.7f, -0.2f, -0.5f}, {0.4f, 0.4f, 1}, Shader::Require("Model/Lit"));
    const Ref<Light> sun = Sun(LightShadows::Soft);
    ProfilerRecorder prepare = ProfilerRecorder::Find("Shadows.PrepareShadowmap");
    ProfilerRecorder render = ProfilerRecorder::Find("Shadows.RenderShadowMap");
    ASSERT_TRUE(prepare.Valid() && render.Valid());
    prepare.Enable();
    render.Enable();
    Step(2);
    EXPECT_EQ(prepare.LastCount(), 1);
    EXPECT_EQ(render.LastCount(), 1);
    EXPECT_GT(prepare.LastNanoseconds(), 0);
    EXPECT_GT(render.LastNanoseconds(), 0);
    sun->shadows = LightShadows::None;
    Step(2);
    EXPECT_EQ(prepare.LastCount(), 0);
    EXPECT_EQ(render.LastCount(), 0);
}

TEST_F(Shadows, AReplacementDrawsEachRendererWithThePassOfItsTagsValueOrNotAtAll) {
    floor->SetEnabled(false);
    Shader& unlit = Shader::Require("Unlit/Texture");
    const Ref<MeshRenderer> opaque = Quad("opaque", {-1, 0, 0}, {1, 1, 1}, unlit);
    const Ref<MeshRenderer> special = Quad("special", {0, 0, 0}, {1, 1, 1}, unlit);
    special->GetMaterial()->SetOverrideTag("RenderType", "Special");
    special->GetMaterial()->SetColor(kMainColor, {0.5f, 0.5f, 0.5f, 1});
    // Its shader has no such tag.
    const Ref<MeshRenderer> untagged =
        Quad("untagged", {-1, -1, 0}, {1, 1, 1}, Shader::Require("UI/Default"));
    untagged->GetMaterial()->SetColor(kMainColor, kBlue);
    camera->backgroundColor = kWhite;
    const auto pixels = [] {
        return std::vector{TestScreen::Pixel(20, 60), TestScreen::Pixel(60, 60), TestScreen::Pixel(20, 20)};
    };
    Step();
    EXPECT_THAT(pixels(), testing::ElementsAre(Color32{255, 255, 255, 255}, Color32{128, 128, 128, 255},
                                               Color32{0, 0, 255, 255}));

    const Ref<Shader> byType = New<Shader>(kByType);
    camera->SetReplacementShader(byType, "RenderType");
    Step();
    TestScreen::Keep("replacement.png");
    // The material's values stay: the special one's colour halves its green.
    EXPECT_THAT(pixels(), testing::ElementsAre(Color32{255, 0, 0, 255}, Color32{0, 128, 0, 255},
                                               Color32{255, 255, 255, 255}));

    // Once into a texture, without the standing one; the camera keeps it afterwards.
    camera->ResetReplacementShader();
    const Ref<RenderTexture> target = New<RenderTexture>(80, 80, 24);
    camera->targetTexture = target;
    camera->RenderWithShader(byType, "RenderType");
    const std::vector<Color32> once = target->Read({0, 0, 80, 80});
    EXPECT_EQ(once[60 * 80 + 20], (Color32{255, 0, 0, 255}));
    EXPECT_EQ(once[20 * 80 + 20], (Color32{255, 255, 255, 255}));
    camera->Render();
    EXPECT_EQ(target->Read({20, 20, 1, 1})[0], (Color32{0, 0, 255, 255}));
    EXPECT_THROW(camera->RenderWithShader(nullptr, "RenderType"), Error);

    // Without a tag every renderer draws with all of the shader's passes.
    camera->RenderWithShader(New<Shader>(R"(#shader Test/Yellow
#pass
#vertex
void main() { gl_Position = _ModelViewProjection * vec4(a_position, 1.0); }
#fragment
void main() { o_color = vec4(1.0, 1.0, 0.0, 1.0); }
)"),
                             "");
    EXPECT_EQ(target->Read({20, 20, 1, 1})[0], (Color32{255, 255, 0, 255}));
    EXPECT_EQ(target->Read({60, 60, 1, 1})[0], (Color32{255, 255, 0, 255}));
    EXPECT_EQ(target->Read({60, 20, 1, 1})[0], (Color32{255, 255, 255, 255}));
}

TEST_F(Shadows, AnOrthographicProjectorDarkensWhatItReachesButItsIgnoredLayers) {
    const Ref<MeshRenderer> ignored =
        Quad("ignored", {0.4f, -0.2f, -0.1f}, {0.4f, 0.4f, 1}, Shader::Require("Model/Lit"));
    ignored->GetSceneObject().SetLayer(8);
    RenderSettings::SetAmbientSkyColor(kWhite);
    const Ref<SceneObject> object = SceneObject::Create("projector");
    object->GetTransform().SetPosition({0, 0, -1});
    const Ref<Projector> projector = object->AddComponent<Projector>();
    projector->orthographic = true;
    projector->orthographicSize = 0.5f;
    projector->nearClipPlane = 0.5f;
    projector->farClipPlane = 2;
    projector->ignoreLayers = 1 << 8;
    projector->material = New<Material>(Shader::Require("Projector/Shadow"));
    const Ref<Texture2D> grey = New<Texture2D>(2, 2);
    grey->SetPixels(std::vector<Color>(4, {0.5f, 0.5f, 0.5f, 1}));
    grey->Apply();
    projector->material->SetTexture("_ShadowTex", grey);

    EXPECT_NEAR(Red(0, 0), 128, 2);
    TestScreen::Keep("projector.png");
    EXPECT_EQ(Red(-0.7f, 0), 255);  // outside its square of 1 x 1
    EXPECT_EQ(Red(0.3f, 0.4f), 128);
    EXPECT_EQ(Red(0.45f, 0), 255);  // on the ignored layer, in front of the floor

    // A far plane short of the floor reaches nothing; nor does a disabled projector.
    projector->farClipPlane = 0.8f;
    EXPECT_EQ(Red(0, 0), 255);
    projector->farClipPlane = 2;
    projector->SetEnabled(false);
    EXPECT_EQ(Red(0, 0), 255);
}

}  // namespace
}  // namespace vorn
