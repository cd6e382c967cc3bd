/*
 * Draws small scenes on a 100 by 100 screen and compares single pixels with the colours that
 * blending, culling, stencil and shader values should give. The fixture sets up a script world, a
 * screen and an orthographic camera, in that order; a test adds quads, steps one frame and reads
 * pixels back. Many changes are made from Lua through globals that the test hands over, so the
 * script bindings are exercised on the way. The camera tests at the end need no screen: they check
 * which view settings a camera refuses and when.
 */
#include "base/types/class.h"
#include "content/resources.h"
#include "graphics/camera.h"
#include "graphics/frame_renderer.h"
#include "graphics/render_state.h"
#include "graphics/renderer.h"
#include "host/screen.h"
#include "scene/cloning.h"
#include "support/packed_source.h"
#include "support/script_world.h"
#include "support/test_quads.h"
#include "support/test_screen.h"

namespace vorn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// The tests expect red from the first pass, blue from the second and green from neither. A result
// of (_Level, 0, 1, 1) therefore shows that both passes were drawn and that neither overwrote the
// other's channel.
constexpr std::string_view kTwoPasses = R"(#shader Test/TwoPasses
#keywords HALF
#default _Level 0.2
uniform float _Level;
#vertex
void main() { gl_Position = _ModelViewProjection * vec4(a_position, 1.0); }
#pass Red
#fixed _ColorMask 9
#fragment
void main() {
    o_color = vec4(_Level, 1.0, 1.0, 1.0);
#ifdef HALF
    o_color.r *= 0.5;
#endif
}
#pass Blue
#fixed _ColorMask 4
#fragment
void main() { o_color = vec4(1.0); }
)";

// The camera sees x and y from 0 to 100, one unit to a pixel.
class Drawing : public testing::Test {
protected:
    static Ref<Camera> AddCamera() {
        const Ref<Camera> added = SceneObject::Create("Camera")->AddComponent<Camera>();
        added->orthographic = true;
        // Half the height of the view: 2 * 50 units fill the 100 pixels. The position below
        // centres that view on (50, 50) and keeps the camera in front of quads at depth 0 and
        // beyond.
        added->orthographicSize = 50;
        added->GetTransform().SetPosition({50, 50, -10});
        return added;
    }

    // Draws a new frame before it reads. To look at more pixels of the same frame, tests call
    // screen.Pixel directly.
    Color32 NextFrameAt(int x, int y) {
        world.Step();
        return screen.Pixel(x, y);
    }

    // The order of these members matters: camera is created by its initialiser and needs the world
    // to exist by then.
    ScriptWorld world;
    TestScreen screen{100, 100};
    const Ref<Camera> camera = AddCamera();
};

// Compares with a tolerance, because colours such as 0.25 fall between two byte values (63.75 of
// 255).
MATCHER_P(Shows, color, "") {
    return IsNear(arg, Color32::From(color));
}

// The transparent quads are added nearest first, so drawing in that order would show. At (10, 10)
// red is covered by half green, giving (0.5, 0.5, 0), then by half blue, giving (0.25, 0.25, 0.5);
// the other way round the result would be (0.25, 0.5, 0.25). The quad at depth 5 lies behind the
// white one and must leave no trace.
TEST_F(Drawing, DepthHidesAndTheTransparentBlendFromFarToNear) {
    AddQuad({0, 0, 100, 20}, kBlue.WithAlpha(0.5f), 1);
    AddQuad({0, 0, 100, 20}, kGreen.WithAlpha(0.5f), 2);
    AddQuad({0, 0, 50, 50}, kRed, 3);
    AddQuad({0, 0, 100, 100}, kWhite, 4);
    AddQuad({0, 0, 100, 100}, kBlue.WithAlpha(0.9f), 5);

    EXPECT_THAT(NextFrameAt(49, 49), Shows(kRed));
    EXPECT_THAT(screen.Pixel(50, 50), Shows(kWhite));
    EXPECT_THAT(screen.Pixel(10, 10), Shows(Color{0.25f, 0.25f, 0.5f, 1}));
}

TEST_F(Drawing, BackFacesAreCulledButMirroredFrontsAreNot) {
    // The negative width mirrors the quad, which reverses the winding of its triangles while its
    // front still faces the camera. Culling by winding alone would drop it. The half turn of the
    // next quad really does show its back.
    AddQuad({50, 0, -50, 50}, kRed);
    AddQuad({100, 0, 50, 50}, kGreen)->GetTransform().SetLocalEulerAngles({0, 180, 0});
    EXPECT_THAT(NextFrameAt(25, 25), Shows(kRed));
    EXPECT_THAT(screen.Pixel(75, 25), Shows(kBlack));
}

TEST_F(Drawing, CamerasDrawTheirLayersByDepthIntoTheirRectangles) {
    AddQuad({0, 0, 100, 50}, kRed)->GetSceneObject().SetLayer(31);
    camera->depth = 1;
    camera->clear = CameraClear::Depth;
    camera->rect = {0.5f, 0.5f, 0.5f, 0.5f};
    const Ref<Camera> below = AddCamera();
    // A mask of 1 has only the bit of layer 0, so this camera skips the quad in layer 31 and fills
    // the screen with blue.
    below->cullingMask = 1;
    below->backgroundColor = kBlue;

    // The upper camera squeezes its whole view into the top right quarter. Pixel y 60 is a fifth
    // of the way up there, so it shows world y 20, inside the red quad; pixel y 90 shows world y
    // 80, above it, where the blue stays because only depth was cleared.
    EXPECT_THAT(NextFrameAt(75, 60), Shows(kRed));
    EXPECT_THAT(screen.Pixel(75, 90), Shows(kBlue));
    EXPECT_THAT(screen.Pixel(25, 25), Shows(kBlue));

    camera->GetSceneObject().DestroyNow();
    EXPECT_THAT(NextFrameAt(75, 60), Shows(kBlue));
}

TEST_F(Drawing, APerspectiveCameraDrawsWhereItsConversionsSay) {
    Screen::SetSize(160, 90);
    camera->orthographic = false;
    camera->GetTransform().SetPosition({-3, 2, -8});
    camera->GetTransform().LookAt({});
    AddQuad({2.8f, 0.8f, 0.4f, 0.4f}, kRed, 1);

    // The centre of the quad: 2.8 + 0.2, 0.8 + 0.2, at depth 1. The check that it falls right of x
    // 90, with the middle of the screen at 80, keeps a sideways error from going unnoticed.
    const Vector3 point{3, 1, 1}, seen = camera->WorldToScreenPoint(point);
    EXPECT_GT(seen.x, 90);
    EXPECT_THAT(NextFrameAt(ToInt(seen.x), ToInt(seen.y)), Shows(kRed));
    EXPECT_LT(Distance(camera->WorldPointFromScreen(seen), point), 1e-3f);
    // Walking along the ray for the distance to the point must end at the point, which tests
    // origin and direction together.
    const Ray ray = camera->RayFromScreenPoint(ToVector2(seen));
    EXPECT_LT(Distance(ray.GetPoint(Distance(ray.origin, point)), point), 1e-3f);
}

TEST_F(Drawing, AValueComesFromTheBlockTheMaterialTheGlobalsOrTheShader) {
    const Ref<MeshRenderer> quad = AddQuad({0, 0, 100, 100}, kWhite);
    const Ref<Material> shared = New<Material>(*New<Shader>(kTwoPasses));
    quad->SetSharedMaterial(shared);
    world.SetGlobal("quad", quad);

    // Each step builds on the ones before, so their order cannot change. A global beats the
    // shader's default, the material beats the global and the block beats the material. The
    // keyword then halves the block's 0.8 to 0.4, and without the block the material's 0.6 becomes
    // 0.3.
    const std::pair<const char*, float> kSteps[] = {
        {"", 0.2f},
        {"Engine.Shader.globals:SetFloat('_Level', 0.4)", 0.4f},
        {"quad.material:SetFloat(Engine.Shader.PropertyNumber('_Level'), 0.6)", 0.6f},
        {"block = Engine.PropertyBlock(); block:SetFloat('_Level', 0.8); quad:SetPropertyBlock(block)", 0.8f},
        {"quad.material:EnableKeyword('HALF')", 0.4f},
        {"quad:SetPropertyBlock(nil)", 0.3f},
    };
    for (const auto& [script, red] : kSteps) {
        world.Eval(script);
        EXPECT_THAT(NextFrameAt(5, 5), Shows(Color{red, 0, 1, 1})) << script;
    }
    // Scripts wrote through quad.material, which gives the renderer a material of its own, so the
    // shared one still has the default.
    EXPECT_EQ(shared->GetFloat("_Level"), 0.2f);
}

constexpr std::string_view kArrays = R"(#shader Test/Arrays
uniform float _Levels[4];
uniform vec4 _Tints[3];
#pass
#vertex
void main() { gl_Position = _ModelViewProjection * vec4(a_position, 1.0); }
#fragment
void main() { o_color = vec4(_Levels[1], _Tints[2].g, _Levels[3] + _Tints[0].b, 1.0); }
)";

TEST_F(Drawing, ArraysComeFromTheBlockTheMaterialOrTheGlobalsAndGoUpWhole) {
    const Ref<MeshRenderer> quad = AddQuad({0, 0, 100, 100}, kWhite);
    quad->SetSharedMaterial(New<Material>(*New<Shader>(kArrays)));
    world.SetGlobal("quad", quad);

    // The shader shows _Levels[1] as red, _Tints[2].g as green and _Levels[3] + _Tints[0].b as
    // blue, so elements from both ends of the arrays are seen. After the third step blue is 0.25 +
    // 1, cut to 1; the fourth replaces the global tints, which leaves 0.25.
    const std::pair<const char*, Color> kSteps[] = {
        {"", {0, 0, 0, 1}},
        {"Engine.Shader.globals:SetVectorArray('_Tints', {Engine.Vector4(0, 0, 1, 0)})", {0, 0, 1, 1}},
        {"quad.material:SetFloatArray('_Levels', {0, 0.5, 0, 0.25})", {0.5f, 0, 1, 1}},
        {"v = Engine.Vector4(0, 0.75, 0, 0); quad.material:SetVectorArray('_Tints', {v, v, v})",
         {0.5f, 0.75f, 0.25f, 1}},
        // Elements that a shorter array lacks are zero, not what the last draw left.
        {"block = Engine.PropertyBlock(); block:SetFloatArray('_Levels', {0, 1}); "
         "quad:SetPropertyBlock(block)",
         {1, 0.75f, 0, 1}},
        {"quad:SetPropertyBlock(nil)", {0.5f, 0.75f, 0.25f, 1}},
    };
    for (const auto& [script, color] : kSteps) {
        world.Eval(script);
        EXPECT_THAT(NextFrameAt(5, 5), Shows(color)) << script;
    }

    // Arrays handed to Lua count from 0, so levels[1] is the second of the four values, 0.5.
    EXPECT_EQ(world
                  .Eval("local levels = quad.material:GetFloatArray('_Levels'); return levels.Length .. ' ' "
                        ".. levels[1]")
                  .As<std::string>(),
              "4 0.5");
    // Asking for an array as the wrong type gives an empty one, not an error.
    EXPECT_EQ(world.Eval("return quad.material:GetVectorArray('_Levels').Length").As<int>(), 0);
    EXPECT_EQ(world.Eval("return quad.material:GetVectorArray('_Tints')[2].y").As<float>(), 0.75f);

    // Setting again keeps the array's memory.
    std::vector<float> levels;
    quad->SharedMaterial()->GetFloatArray("_Levels", levels);
    // SharedMaterial now returns the material that the script filled, since _Levels was set
    // nowhere else. An equal data pointer after the second SetFloatArray proves that nothing was
    // allocated anew.
    const float* before = std::get<std::vector<float>>(*quad->SharedMaterial()->Find("_Levels")).data();
    quad->SharedMaterial()->SetFloatArray("_Levels", levels);
    EXPECT_EQ(std::get<std::vector<float>>(*quad->SharedMaterial()->Find("_Levels")).data(), before);
}

// A pass for the depth prepass alone is left out of a colour render; a shader whose only pass also serves
// the prepass draws it in colour.
constexpr std::string_view kWithDepthPass = R"(#shader Test/WithDepthPass
#vertex
void main() { gl_Position = _ModelViewProjection * vec4(a_position, 1.0); }
#pass Forward
#fragment
void main() { o_color = vec4(1.0, 0.0, 0.0, 1.0); }
#pass DepthOnly
#fragment
void main() { o_color = vec4(0.0, 1.0, 0.0, 1.0); }
)";

TEST_F(Drawing, ADepthOnlyPassIsDrawnByThePrepassAlone) {
    const Ref<MeshRenderer> lit = AddQuad({0, 0, 50, 100}, kWhite);
    lit->SetSharedMaterial(New<Material>(*New<Shader>(kWithDepthPass)));
    AddQuad({50, 0, 50, 100}, kBlue);
    AddQuad({50, 0, 50, 100}, kWhite, 1)->SetSharedMaterial(New<Material>(Shader::Require("Model/Lit")));
    world.Step();

    // Counted from after a first frame, so that work done once at the start stays out of the
    // difference.
    const std::int64_t before = Graphics::DrawCount();
    // Had the DepthOnly pass been drawn in colour as well, it would have painted green over the
    // red, and the count below would be higher.
    EXPECT_THAT(NextFrameAt(25, 50), Shows(kRed));
    EXPECT_THAT(screen.Pixel(75, 50), Shows(kBlue));
    // One pass each, the lit model's included.
    EXPECT_EQ(Graphics::DrawCount() - before, 3);

    const auto& model = Shader::Require("Model/Lit").Source();
    EXPECT_FALSE(model.DrawsInColour(model.TaggedPass("DepthOnly")));
    const auto& unlit = Shader::Require("Unlit/Texture").Source();
    EXPECT_TRUE(unlit.DrawsInColour(unlit.TaggedPass("DepthOnly")));
}

// Counts how often the draw path asks for its geometry, as particles, trails and lines build it then.
class CountingRenderer final : public Renderer {
public:
    static void Describe(Class<CountingRenderer, Renderer>&) {}

    Ref<Mesh> mesh = Mesh::UnitQuad();
    // Geometry is const, so the counter must be mutable.
    mutable int asked = 0;

private:
    Mesh* Geometry() const override {
        ++asked;
        return mesh.Get();
    }
};

const Described<CountingRenderer> kCountingRenderer("Test.CountingRenderer");

TEST_F(Drawing, GeometryIsAskedForOnceACamera) {
    const Ref<CountingRenderer> counted = SceneObject::Create("Counted")->AddComponent<CountingRenderer>();
    // The two quads have no size and serve only to supply materials. Two materials on one renderer
    // mean two draws from a single request for the geometry, and green, the later one, ends on
    // top.
    counted->SetSharedMaterials({AddQuad({}, kRed)->SharedMaterial(), AddQuad({}, kGreen)->SharedMaterial()});
    counted->GetTransform().SetLocalScale({100, 100, 1});
    world.Step();
    // Reset after one whole frame, so only steady frames count. One camera makes 1, and the next
    // frame with two cameras adds 2, which makes 3.
    counted->asked = 0;

    EXPECT_THAT(NextFrameAt(5, 5), Shows(kGreen));
    EXPECT_EQ(counted->asked, 1);
    AddCamera()->depth = 1;
    world.Step();
    EXPECT_EQ(counted->asked, 3);
}

TEST_F(Drawing, TheStencilLetsOneDrawMaskAnother) {
    const Ref<Material> mask = AddQuad({0, 0, 50, 100}, kClear)->SharedMaterial();
    mask->SetInt(RenderState::kStencil, 1);
    mask->SetInt(RenderState::kStencilOperation, StencilOperation::Replace);
    const Ref<MeshRenderer> masked = AddQuad({0, 0, 100, 100}, kRed.WithAlpha(0.999f), 5);
    // By distance alone the quad at depth 5 would be drawn first, before the mask has written the
    // stencil. The sorting order outranks distance and puts it second.
    masked->sortingOrder = 1;
    masked->SharedMaterial()->SetInt("_Stencil", 1);
    masked->SharedMaterial()->SetInt("_StencilComp", 3);

    EXPECT_THAT(NextFrameAt(25, 50), Shows(kRed));
    EXPECT_THAT(screen.Pixel(75, 50), Shows(kBlack));
}

TEST_F(Drawing, AScriptRendersBlitsAndReadsBack) {
    AddQuad({0, 50, 50, 50}, kRed);
    world.SetGlobal("camera", camera);
    world.SetGlobal("passes", New<Shader>(kTwoPasses));
    const auto png = world
                         .Eval(R"(
        local targets = Engine.RenderTexture
        camera.targetTexture = targets.Borrow(8, 8, 24, Engine.RenderFormat.HalfFloat)
        camera:Render()
        small = targets.Borrow(4, 4)
        Engine.Graphics.Blit(camera.targetTexture, small)
        material = Engine.Material(passes)
        Engine.Graphics.Blit(nil, small, material, material:FindPass("Blue"))
        picture = Engine.Texture2D(4, 4)
        picture:ReadPixels(Engine.Rect(0, 0, 4, 4))
        return picture:EncodePng())")
                         .As<std::string>();

    // The red quad fills the top left quarter, and GetPixel counts y from the bottom, so (0, 3)
    // lies in it and (0, 0) does not. The "Blue" pass adds only blue to what the first Blit left:
    // red turns into (1, 0, 1) and black into blue.
    const Ref<Texture2D> picture = Texture2D::Decode(png);
    EXPECT_EQ(picture->GetPixel(0, 3), (Color{1, 0, 1, 1}));
    EXPECT_EQ(picture->GetPixel(0, 0), kBlue);
    // The shader has two passes, numbered 0 and 1, so 2 is the first that does not exist.
    EXPECT_THAT(world.ErrorOf("Engine.Graphics.Blit(nil, small, material, 2)"), HasSubstr("no pass 2"));
    EXPECT_THAT(world.ErrorOf("Engine.Graphics.Blit(small, small)"), HasSubstr("onto itself"));
    // From 2, a width of 4 reaches 6, past the edge of a 4 by 4 target.
    EXPECT_THAT(world.ErrorOf("picture:ReadPixels(Engine.Rect(2, 2, 4, 4))"), HasSubstr("cannot read"));
    EXPECT_THAT(world.ErrorOf("Engine.Texture2D(100000, 100000)"), HasSubstr("a side is"));
}

TEST_F(Drawing, TemporariesAreReusedAndThenAgeOut) {
    const Ref<RenderTexture> first = RenderTexture::Borrow(8, 8);
    RenderTexture::GiveBack(first);
    // If this were accepted, the same texture would be free twice and could go to two borrowers at
    // once.
    EXPECT_THROW(RenderTexture::GiveBack(first), Error);
    // Only an equal request gets the old texture back: this one differs in its third argument. The
    // last Borrow finds the texture lent out again and gets a new one.
    EXPECT_NE(RenderTexture::Borrow(8, 8, 24), first);
    EXPECT_EQ(RenderTexture::Borrow(8, 8), first);
    EXPECT_NE(RenderTexture::Borrow(8, 8), first);

    RenderTexture::GiveBack(first);
    world.StepSeconds(1);
    // The test still holds this reference, yet it reads as empty: a reference does not keep an
    // unused temporary alive.
    EXPECT_FALSE(first);
}

TEST_F(Drawing, ASmallerBufferKeepsThePictureAndSoftensItsEdges) {
    AddQuad({0, 0, 50, 100}, kWhite);
    // The picture is drawn into 10 by 10 pixels and stretched by ten. The quad's edge at x 50
    // falls between two buffer pixels, centred at 45 and 55, so screen pixel 50 is a mix of about
    // half white; 30 and 70 lie too far off to be touched.
    FrameRenderer::SetBufferScale(0.1f);
    EXPECT_THAT(NextFrameAt(30, 50), Shows(kWhite));
    EXPECT_THAT(screen.Pixel(70, 50), Shows(kBlack));
    EXPECT_NEAR(screen.Pixel(50, 50).r, 128, 30);
}

TEST_F(Drawing, WhatCannotBeDrawnIsNamedAndTheFrameGoesOn) {
    const Ref<Shader> broken = New<Shader>("#shader Test/Broken\n#pass\n#vertex\nvoid main() { wrong; }");
    // The quad with the broken shader and the one whose material is destroyed lie in front of the
    // red one, so red shows only if both are skipped.
    AddQuad({0, 0, 100, 100}, kGreen)->SharedMaterial()->SetShader(broken);
    AddQuad({0, 0, 100, 100}, kGreen, 1)->SharedMaterial()->DestroyNow();
    AddQuad({0, 0, 100, 100}, kRed, 2);
    Shader::WarmUpAll();
    EXPECT_THAT(NextFrameAt(5, 5), Shows(kRed));
    // Warming up and drawing both meet the broken shader, but it may be reported only once. The 4
    // is the line of the source that holds the bad word.
    EXPECT_THAT(world.log.Errors(), ElementsAre(AllOf(HasSubstr("Test/Broken"), HasSubstr(":4"))));

    const Ref<Mesh> torn = New<Mesh>();
    torn->SetName("Torn");
    // The last index, 1 << 30, points far beyond any vertex, so the mesh must be refused before
    // its indices are used.
    torn->EditIndices() = {0, 1, 1 << 30};
    AddQuad({0, 0, 100, 100}, kGreen)->mesh = torn;
    EXPECT_THAT(NextFrameAt(5, 5), Shows(kRed));
    EXPECT_THAT(world.log.Errors().back(), HasSubstr("\"Torn\" has no vertex"));
}

// A view that would put every point on one pixel is refused with the member's name, from a script or a
// template.
TEST(CameraFields, AViewOfNoSizeIsRefused) {
    ScriptWorld world;
    world.SetGlobal("camera", SceneObject::Create("Camera")->AddComponent<Camera>());
    // A new camera has planes at 0.3 and 1000, so each of the two plane cases makes them meet. 0/0
    // is NaN, for which every ordered comparison is false, so a plain test for values that are too
    // small or too large would let it pass.
    const std::pair<std::string_view, std::string_view> kRefused[] = {
        {"camera.fieldOfView = 0", "Camera.fieldOfView: 0"},
        {"camera.fieldOfView = 180", "Camera.fieldOfView: 180"},
        {"camera.fieldOfView = 0/0", "Camera.fieldOfView"},
        {"camera.nearClipPlane = 1000", "Camera.nearClipPlane: 1000"},
        {"camera.farClipPlane = 0.3", "Camera.farClipPlane: 0.3"},
        {"camera.orthographicSize = 0", "Camera.orthographicSize: 0"},
    };
    for (const auto& [chunk, refusal] : kRefused)
        EXPECT_THAT(world.ErrorOf(chunk), HasSubstr(refusal)) << chunk;
    // A refused assignment leaves the old value in place, so after all six the defaults are still
    // there.
    EXPECT_EQ(world
                  .Eval("return string.format('%g %g %g %g', camera.fieldOfView, camera.nearClipPlane, "
                        "camera.farClipPlane, camera.orthographicSize)")
                  .As<std::string>(),
              "60 0.3 1000 5");
    // The far plane must move first: with it still at 1000, setting the near plane to 1000 would
    // be refused.
    EXPECT_EQ(
        world.ErrorOf("camera.fieldOfView = 179; camera.farClipPlane = 2000; camera.nearClipPlane = 1000"),
        "");

    // For a template the refusal comes from Install, as an exception that names the asset and the
    // member. Reaching ADD_FAILURE means that the bad value was packed.
    try {
        Install({{"Assets/Eye.prefab", R"({"components": {"Camera": {"fieldOfView": 0}}})"}});
        ADD_FAILURE() << "packed";
    } catch (const std::exception& refusal) {
        EXPECT_THAT(refusal.what(), AllOf(HasSubstr("Assets/Eye.prefab"), HasSubstr("Camera.fieldOfView")));
    }
}

// A template or a copy fills the planes one by one, which may meet on the way; only a pair that is still one
// distance when the camera wakes is refused.
TEST(CameraFields, PlanesAreCheckedAsAPair) {
    ScriptWorld world;
    // Far sets its near plane to 1000 while the far plane may still be at the default 1000, and
    // ends with a valid pair of 1000 and 5000. Flat never moves the far plane, so its planes stay
    // equal.
    Install({{"Resources/Far.prefab",
              R"({"components": {"Camera": {"nearClipPlane": 1000, "farClipPlane": 5000}}})"},
             {"Resources/Flat.prefab", R"({"components": {"Camera": {"nearClipPlane": 1000}}})"}});
    EXPECT_EQ(world
                  .Eval(R"(
        local eye = Engine.SceneObject.New("Eye"):AddComponent(typeof(Engine.Camera))
        eye.farClipPlane = 2000
        eye.nearClipPlane = 1000
        local copy = Engine.Object.Instantiate(eye.gameObject):GetComponent(typeof(Engine.Camera))
        local far = Engine.Object.Instantiate(Engine.Resources.Load("Far")):GetComponent(typeof(Engine.Camera))
        return string.format("%g %g %g %g", copy.nearClipPlane, copy.farClipPlane, far.nearClipPlane,
                             far.farClipPlane))")
                  .As<std::string>(),
              "1000 2000 1000 5000");
    EXPECT_THAT(world.log.Errors(), testing::IsEmpty());

    // Instantiating does not throw here; the refusal arrives in the log, once.
    Instantiate(*Resources::Load<SceneObject>("Flat"));
    // An ASSERT, because the next check reads the first error and must not run on an empty list.
    ASSERT_THAT(world.log.Errors(), testing::SizeIs(1));
    EXPECT_THAT(world.log.Errors()[0],
                HasSubstr("Camera.nearClipPlane: 1000 is the far plane's distance too"));
}

}  // namespace
}  // namespace vorn
