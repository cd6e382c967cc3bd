/*
 * Drives models and UI images through their controllers and reads the outcome from pixels,
 * property blocks and materials. For a model, a driver on the root holds the renderers; at a step,
 * the components registered with it and those on a renderer's own object write into that
 * renderer's property block, which overrides the shared material for this copy alone. UI
 * controllers write into the material itself, so images that share one also share the values. The
 * tests therefore set values, step the world, and only then read. Further tests cover the byte
 * records, the templates, and a sweep that changes the properties of the listed shader families
 * one at a time and looks for a difference in the picture.
 */
#include <map>

#include "base/files.h"
#include "base/game_time.h"
#include "content/resources.h"
#include "graphics/camera.h"
#include "host/screen.h"
#include "render/models/model_render_components.h"
#include "render/models/model_shader_property_controllers.h"
#include "render/models/ui_shader_property_controllers.h"
#include "scene/cloning.h"
#include "support/packed_source.h"
#include "support/project_files.h"
#include "support/script_world.h"
#include "support/test_quads.h"
#include "support/test_screen.h"
#include "support/widgets.h"
#include "uikit/canvas/canvas.h"
#include "uikit/drawing/image.h"
#include "uikit/drawing/masks.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// Goes through IsNear and not equality, as a colour that was drawn may be off by a little
// rounding.
MATCHER_P(Shows, color, "") {
    return IsNear(arg, Color32::From(color));
}

// The camera sees x and y from 0 to 100, one unit to a pixel.
class ModelDriving : public testing::Test {
protected:
    ModelDriving() {
        camera->orthographic = true;
        // The size is half the height, so 50 gives 100 units on the 100 pixels of the screen, and
        // the camera stands at their middle.
        camera->orthographicSize = 50;
        camera->GetTransform().SetPosition({50, 50, -10});
    }

    // A root with a driver over one quad child, drawn with the material.
    static Ref<ModelRenderDriver> AddModel(Rect area, const Ref<Material>& material) {
        const Ref<MeshRenderer> quad = AddQuad(area, kWhite);
        quad->SetSharedMaterial(material);
        const Ref<SceneObject> root = SceneObject::Create("Model");
        quad->GetSceneObject().SetParent(root);
        const Ref<ModelRenderDriver> driver = root->AddComponent<ModelRenderDriver>();
        // Gathering comes last, because the quad has to be below the root by then.
        driver->FatchAllRenderers();
        return driver;
    }

    // Reads what the renderer holds at this moment into a new block. After a further step the
    // tests take another one.
    static Ref<PropertyBlock> BlockOf(const Renderer& renderer) {
        const Ref<PropertyBlock> block = New<PropertyBlock>();
        renderer.GetPropertyBlock(*block);
        return block;
    }

    // Steps before it reads. To look at a second pixel of the same frame, ask the screen directly,
    // since another call here would draw a new frame.
    Color32 NextFrameAt(int x, int y) {
        world.Step();
        return screen.Pixel(x, y);
    }

    // The members are made in this order and destroyed in reverse: the world is there before the
    // screen, the camera and the material, and outlasts them.
    ScriptWorld world;
    TestScreen screen{100, 100};
    Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    Ref<Material> shared = New<Material>(Shader::Require("Unlit/Texture"));
};

TEST_F(ModelDriving, CopiesSharingAMaterialShowTheirOwnValuesFromTheirFirstFrame) {
    for (const auto& [x, color] : {std::pair(0.0f, kRed), std::pair(50.0f, kGreen)}) {
        const Ref<ModelRenderDriver> driver = AddModel({x, 0, 50, 100}, shared);
        // As a script does it.
        world.SetGlobal("driver", driver);
        world.SetGlobal("composer", driver->GetSceneObject().AddComponent<ModelShaderPropertyComposer>());
        // The outer braces take the red and green of this copy, so the first gets (1, 0, 0, 1) and
        // the second (0, 1, 0, 1). The script also checks that the driver lists the one component
        // and that both ways to its renderers give the same object.
        world.Eval(
            fmt::format("composer:SetVector4('_Color', Engine.Vector4({}, {}, 0, 1)); "
                        "composer:SetFloat('_Glow', 2); driver:AddModelRenderComponent(composer); "
                        "assert(driver.modelRenderComponents.Length == 1 and "
                        "driver:GetRenderers()[0] == driver.allRenderers[0])",
                        color.r, color.g));
    }
    EXPECT_THAT(NextFrameAt(25, 50), Shows(kRed));
    EXPECT_THAT(screen.Pixel(75, 50), Shows(kGreen));
    // Both copies were coloured through their blocks; the material they share has to keep its
    // white.
    EXPECT_EQ(shared->GetColor(kMainColor), kWhite);

    // Written in the order the names were first set.
    const Ref<Renderer> first = AddModel({}, shared)->GetRenderers().front();
    // Not registered with the driver: being on the renderer's own object is enough for it to be
    // found.
    const Ref<ModelShaderPropertyComposer> composer =
        first->GetSceneObject().AddComponent<ModelShaderPropertyComposer>();
    composer->SetFloat("_A", 1);
    composer->SetFloat("_B", 2);
    // Setting a name again replaces the value in its old place, so there are two entries and "_A"
    // stays first, now with 3.
    composer->SetFloat("_A", 3);
    world.Step();
    const Ref<PropertyBlock> block = BlockOf(*first);
    ASSERT_EQ(block->Entries().size(), 2u);
    EXPECT_EQ(block->Entries()[0].first.Name(), "_A");
    EXPECT_EQ(block->GetFloat("_A"), 3);
    EXPECT_EQ(block->GetFloat("_B"), 2);
}

TEST_F(ModelDriving, RegisteredComponentsAreNumberedAmongTheLiveOnesAndWhatIsGoneIsPassedOver) {
    const Ref<ModelRenderDriver> driver = AddModel({0, 0, 100, 100}, shared);
    const Ref<Renderer> renderer = driver->GetRenderers().front();
    std::vector<Ref<ModelMatixSend>> senders;
    for (int made = 0; made < 4; ++made) {
        const Ref<SceneObject> holder = SceneObject::Create("Sender");
        holder->SetParent(&driver->GetSceneObject());
        senders.push_back(holder->AddComponent<ModelMatixSend>());
        driver->AddModelRenderComponent(senders.back());
    }
    senders[1]->GetSceneObject().SetActive(false);
    // The other senders stay at the origin and have equal matrices. Moving this one makes it
    // possible to tell from the block whether it wrote last.
    senders[2]->GetTransform().SetPosition({7, 0, 0});
    // A null may be registered; it neither takes a number nor stops the step.
    driver->AddModelRenderComponent(nullptr);
    world.Step();
    EXPECT_EQ(senders[0]->index, 0);
    // The inactive sender is given no number and keeps its 0. The numbers 0, 1 and 2 go to the
    // first, third and fourth, without a gap.
    EXPECT_EQ(senders[1]->index, 0);
    EXPECT_EQ(senders[2]->index, 1);
    EXPECT_EQ(senders[3]->index, 2);
    // The last registered writes last.
    EXPECT_EQ(BlockOf(*renderer)->GetMatrix("_worldToOject"), senders[3]->GetTransform().WorldToLocal());
    // One registered twice writes twice, under the next number too.
    driver->AddModelRenderComponent(senders[2]);
    // The list now holds the third sender twice. It is numbered 1 at its first place and 3 at its
    // last, and the later number is the one that remains.
    world.Step();
    EXPECT_EQ(senders[2]->index, 3);
    EXPECT_EQ(BlockOf(*renderer)->GetMatrix("_worldToOject"), senders[2]->GetTransform().WorldToLocal());

    // A component on the renderer's object is found on its first frame and kept; one destroyed later is
    // passed over, and one added later is not seen.
    const Ref<ModelShaderPropertyComposer> own =
        renderer->GetSceneObject().AddComponent<ModelShaderPropertyComposer>();
    own->SetVector4("_Color", {0, 0, 1, 1});
    const Ref<SceneObject> model = &driver->GetSceneObject();
    const Ref<ModelRenderDriver> fresh = model->AddComponent<ModelRenderDriver>();
    // Filled by hand instead of by gathering, with a null entry that both the step and the
    // switching off further down must pass over.
    fresh->allRenderers = {renderer, nullptr};
    // Both drivers are on the same model; with the first one off, only the new one writes to the
    // renderer.
    driver->SetEnabled(false);
    EXPECT_THAT(NextFrameAt(50, 50), Shows(kBlue));
    own->DestroyNow();
    renderer->GetSceneObject().AddComponent<ModelShaderPropertyComposer>()->SetVector4("_Color",
                                                                                       {1, 0, 0, 1});
    // White shows two things: the blue of the destroyed composer did not linger in the block, and
    // the red of the composer added after the first frame was not picked up.
    EXPECT_THAT(NextFrameAt(50, 50), Shows(kWhite));

    fresh->SetRenderersEnable(false);
    EXPECT_THAT(NextFrameAt(50, 50), Shows(kBlack));
    EXPECT_FALSE(renderer->Enabled());
}

TEST_F(ModelDriving, TheLightRootFollowsItsBoneUntilEitherIsGone) {
    const Ref<SceneObject> model = SceneObject::Create("Model");
    const Ref<SceneObject> bone = SceneObject::Create("RootBone"), light = SceneObject::Create("lightroot");
    bone->SetParent(model);
    light->SetParent(model);
    light->GetTransform().SetLocalEulerAngles({0, 30, 0});
    const Ref<ModelRenderDriver> driver = model->AddComponent<ModelRenderDriver>();
    // The pair is already there when the component has been added, before any step, so both
    // children must be below the model by then.
    ASSERT_EQ(driver->lockPairs.size(), 1u);

    bone->GetTransform().SetPosition({1, 2, 3});
    world.Step();
    EXPECT_EQ(light->GetTransform().Position(), (Vector3{1, 2, 3}));
    // The bone has no rotation, so a light that copied it would turn to 0. Only the position is
    // followed.
    EXPECT_NEAR(light->GetTransform().EulerAngles().y, 30, 1e-3f);

    bone->DestroyNow();
    world.Step();
    // With its bone gone the light stays where it last was, and does not fall back to the origin.
    EXPECT_EQ(light->GetTransform().Position(), (Vector3{1, 2, 3}));

    // A model without the pair's children never moves anything.
    const Ref<SceneObject> bare = SceneObject::Create("Bare");
    const Ref<SceneObject> lone = SceneObject::Create("lightroot");
    lone->SetParent(bare);
    lone->GetTransform().SetPosition({5, 5, 5});
    bare->AddComponent<ModelRenderDriver>();
    // The missing bone arrives after the driver and stands at the origin. If pairs were still
    // looked for at a step, the light would be pulled there from (5, 5, 5).
    SceneObject::Create("RootBone")->SetParent(bare);
    world.Step();
    EXPECT_EQ(lone->GetTransform().Position(), (Vector3{5, 5, 5}));
}

// The dissolve's field rises up the quad from 0.2 to 1, so a progress of 0.5 keeps its lowest three eighths.
TEST_F(ModelDriving, ADissolveOnOneCopyLeavesTheOtherWhole) {
    const Ref<Material> dissolve = New<Material>(Shader::Require("Effect/Gradient Dissolve"));
    const Ref<ModelRenderDriver> left = AddModel({0, 0, 50, 100}, dissolve);
    // This copy has a driver but no controller, so it shows the material's own values and stays
    // whole and white.
    AddModel({50, 0, 50, 100}, dissolve);
    const Ref<SPC_Effect_Gradient_Dissolve> controller =
        left->GetRenderers().front()->GetSceneObject().AddComponent<SPC_Effect_Gradient_Dissolve>();
    controller->SetFloat("_Progress", 0.5f);
    // "_Progress" is a float, so setting it as a colour must do nothing; had the red gone in, the
    // value checked below would be 1 and not 0.5.
    controller->SetColor("_Progress", kRed);
    controller->SetColor("_BaseTexColor", kRed);

    EXPECT_THAT(NextFrameAt(25, 10), Shows(kRed));
    TestScreen::Keep("dissolve_one_copy.png");
    // With a progress of 0.5 the quad is kept up to 3/8 of its height, that is y = 37.5: the pixel
    // at 10 is inside and the one at 90 is cut away.
    EXPECT_THAT(screen.Pixel(25, 90), Shows(kBlack));
    EXPECT_THAT(screen.Pixel(75, 90), Shows(kWhite));
    EXPECT_EQ(controller->Values().Value(1).x, 0.5f);

    // Back to the values of its first frame, and written on the next.
    controller->SetFloat("_Progress", 1);
    EXPECT_THAT(NextFrameAt(25, 90), Shows(kRed));
    // The 0.5 was set before the first step, so that is the value restored, not the default of the
    // class. At 0.5 the pixel at height 90 is cut again.
    controller->RuntimeReset();
    EXPECT_THAT(NextFrameAt(25, 90), Shows(kBlack));
}

TEST_F(ModelDriving, ASwitchedOffPropertyIsLeftToTheMaterialAndAnotherKindIsIgnored) {
    const Ref<ModelRenderDriver> driver = AddModel({0, 0, 100, 100}, shared);
    const Ref<Renderer> renderer = driver->GetRenderers().front();
    const Ref<SPC_Vexlar_Character_Dissolve> controller =
        renderer->GetSceneObject().AddComponent<SPC_Vexlar_Character_Dissolve>();
    // The value is stored although the property's switch is off; it is just not written to the
    // block. The end of the test turns the switch on and finds it.
    controller->SetVector("_EdgeTex_ST", {2, 2, 0, 0});
    // Neither call may change anything: "_EdgeTexColor" is a colour and not a float, and the
    // family has no property "_Missing".
    controller->SetFloat("_EdgeTexColor", 0);
    controller->SetFloat("_Missing", 0);
    world.Step();
    const Ref<PropertyBlock> block = BlockOf(*renderer);
    EXPECT_FALSE(block->Find("_EdgeTex_ST"));
    EXPECT_FALSE(block->Find("_EmissionIntensity"));
    EXPECT_EQ(block->GetColor("_EdgeTexColor"), kWhite);
    EXPECT_EQ(block->GetFloat("_EdgeTexBrightness"), 3.4f);
    // A property that is switched on is written even when its value is all zeros, so the block
    // overrides the material with zeros here.
    EXPECT_EQ(block->GetVector("_DissolveMask_ST"), Vector4{});
    // Sixteen properties, four of them switched off.
    EXPECT_EQ(block->Entries().size(), 12u);

    // Reset takes what the renderer's material has of the family's properties.
    shared->SetFloat("_Progress", 0.25f);
    shared->SetColor("_EdgeTexColor", kGreen);
    controller->Reset();
    EXPECT_EQ(controller->Values().Value(3).x, 0.25f);
    EXPECT_EQ(controller->Values().Value(7), (Vector4{0, 1, 0, 1}));
    // Nothing was set on the material for this row, so the reset leaves it at the 3.4 it had
    // before.
    EXPECT_EQ(controller->Values().Value(0).x, 3.4f);

    const ShaderPropertyValues& values = controller->Values();
    // A switch is found by "use_" followed by the property's name, which has an underscore of its
    // own; hence the two in a row.
    const auto row = values.Family().FindSwitch("use__EdgeTex_ST");
    ASSERT_TRUE(row);
    controller->Values().SetUse(*row, true);
    world.Step();
    // The tiling set at the start has outlived both the time it was switched off and the reset, as
    // the material has no value of its own for it.
    EXPECT_EQ(BlockOf(*renderer)->GetVector("_EdgeTex_ST"), (Vector4{2, 2, 0, 0}));
}

TEST_F(ModelDriving, AControllerRecordRoundTripsAndBadRecordsChangeNothing) {
    const Ref<MeshRenderer> quad = AddQuad({}, kWhite);
    const Ref<SPC_Vexlar_Card> card = quad->GetSceneObject().AddComponent<SPC_Vexlar_Card>();
    card->SetFloat("_ClonedProgress", 0.25f);
    // The card has no "_Progress", so this is ignored, and the record below holds two fields and
    // not three.
    card->SetFloat("_Progress", 0.5f);
    card->index = 3;
    RecordWriter writer;
    card->WriteToByte(writer);

    RecordWriter expected;
    // A record starts with the number of its fields; each field then gives its name, the name of
    // its type and its value.
    expected.WriteInt(2);
    expected.WriteString("_ClonedProgress");
    expected.WriteString("float");
    expected.WriteFloat(0.25f);
    expected.WriteString("index");
    expected.WriteString("int");
    expected.WriteInt(3);
    EXPECT_EQ(writer.Bytes(), expected.Bytes());
    // After the four bytes of the count comes a string: one byte for its length, 0x0F for the 15
    // characters, and then the characters.
    EXPECT_EQ(writer.Bytes().substr(4, 16), std::string("\x0F_ClonedProgress"));

    const Ref<SPC_Vexlar_Card> copy = quad->GetSceneObject().AddComponent<SPC_Vexlar_Card>();
    RecordReader reader(writer.Bytes());
    copy->ReadByByte(reader);
    EXPECT_EQ(copy->Values().Value(0).x, 0.25f);
    EXPECT_EQ(copy->index, 3);
    // Reading a record logs the names of the fields it meets.
    EXPECT_THAT(world.log.Lines(), testing::IsSupersetOf({"_ClonedProgress", "index"}));

    // A field that the class lacks is passed over; an unknown type or a short record is an error.
    RecordWriter stranger;
    stranger.WriteInt(2);
    stranger.WriteString("_Elsewhere");
    stranger.WriteString("Vector3");
    // The value has to be read even though nobody takes it, because the next field starts right
    // behind its three floats. That is why an unknown field is harmless as long as its type is
    // known.
    stranger.WriteVector3({1, 2, 3});
    stranger.WriteString("_ClonedProgress");
    stranger.WriteString("float");
    stranger.WriteFloat(0.75f);
    RecordReader strange(stranger.Bytes());
    copy->ReadByByte(strange);
    EXPECT_EQ(copy->Values().Value(0).x, 0.75f);

    // The first of these lacks only its last byte, so its "_ClonedProgress" of 0.25 is complete
    // and comes before the break. The copy must still keep 0.75: values are applied only after the
    // whole record has been read. The last is too short even for the count.
    for (const std::string& bad : {writer.Bytes().substr(0, writer.Bytes().size() - 1),
                                   std::string("\x01\0\0\0\x01x\x06double", 13), std::string("\x02\0", 2)}) {
        RecordReader broken(bad);
        EXPECT_THROW(copy->ReadByByte(broken), Error);
        EXPECT_EQ(copy->Values().Value(0).x, 0.75f);
    }

    // Lengths of 128 bytes and more take two bytes.
    RecordWriter longer;
    longer.WriteString(std::string(200, 'a'));
    // Seven bits go into a byte, the lowest first, and the top bit says that more follow: 200 is
    // 72 + 1 * 128, so the bytes are 72 + 128 = 0xC8 and 1.
    EXPECT_EQ(longer.Bytes().substr(0, 2), "\xC8\x01");
    RecordReader back(longer.Bytes());
    EXPECT_EQ(back.ReadString(), std::string(200, 'a'));
}

TEST_F(ModelDriving, LocalLightsFillTheirSlotsAndCountOnceAFrame) {
    const Ref<ModelRenderDriver> driver = AddModel({0, 0, 100, 100}, shared);
    driver->UseMaterialHelper = true;
    const Ref<Renderer> renderer = driver->GetRenderers().front();
    std::vector<Ref<ModelLocalLight>> lights;
    for (int made = 0; made < 6; ++made) {
        const Ref<SceneObject> holder = SceneObject::Create("Light");
        holder->SetParent(&driver->GetSceneObject());
        lights.push_back(holder->AddComponent<ModelLocalLight>());
    }
    lights[0]->GetTransform().SetPosition({1, 2, 3});
    // The channels and the alpha differ so that the checks below can show that the alpha is not
    // passed on.
    lights[0]->LightColor = {0.5f, 0.5f, 0.5f, 0.3f};
    lights[1]->LightType = LocalLightType::Point;
    // A point light shines all around, so this angle must have no effect on what is written.
    lights[1]->LightAngle = 90;
    driver->AddModelRenderComponent(lights[0]);
    driver->AddModelRenderComponent(lights[1]);

    // Many frames, because the count has to start anew in each: if it were carried over, it would
    // be far above 2 by the end.
    for (int frame = 0; frame < 100; ++frame) world.Step();
    Ref<PropertyBlock> block = BlockOf(*renderer);
    EXPECT_EQ(block->GetInt("_NumLocalLights"), 2);
    std::vector<Vector4> positions, colors;
    std::vector<float> angles;
    block->GetVectorArray("_LocalLightPositions", positions);
    block->GetVectorArray("_LocalLightColors", colors);
    block->GetFloatArray("_LocalLightAngle", angles);
    // The arrays have four slots however many lights there are, and the slots without a light hold
    // zeros.
    ASSERT_EQ(positions.size(), 4u);
    EXPECT_NEAR(positions[0].w, 4.75f, 1e-5f);
    EXPECT_EQ(positions[0].x, 1);
    EXPECT_EQ(positions[2], Vector4{});
    // The colour is raised to the power of 2.2 on its way: 0.5 becomes about 0.2176. The alpha of
    // 0.3 is written as 1.
    EXPECT_NEAR(colors[0].x, 0.2176f, 1e-4f);
    EXPECT_EQ(colors[0].w, 1);
    // The cosine of half the cone is what gets written: the default of 45 degrees gives cos 22.5°.
    EXPECT_NEAR(angles[0], std::cos(22.5f * 0.017453292f), 1e-6f);
    // For the point light it is -1, the cosine of 180 degrees, so that every direction lies within
    // the cone.
    EXPECT_NEAR(angles[1], -1, 1e-6f);

    // A fifth and sixth registered light have no slot: they write and count nothing.
    for (int more = 2; more < 6; ++more) driver->AddModelRenderComponent(lights[more]);
    // A value unlike the default of 50, so that it would stand out below if the sixth light had
    // written over a slot.
    lights[5]->LightIntensity = 9;
    world.Step();
    block = BlockOf(*renderer);
    EXPECT_EQ(block->GetInt("_NumLocalLights"), 4);
    std::vector<float> intensities;
    block->GetFloatArray("_LocalLightIntensitys", intensities);
    EXPECT_THAT(intensities, ElementsAre(50, 50, 50, 50));
}

TEST_F(ModelDriving, ALightRecordIsFiftySixBytesAndReadsBack) {
    const Ref<ModelLocalLight> light = SceneObject::Create("Light")->AddComponent<ModelLocalLight>();
    light->GetTransform().SetLocalPosition({1, 2, 3});
    RecordWriter writer;
    light->WriteToByte(writer);
    RecordWriter expected;
    // The six placement floats begin with the local position. With the type as an integer and
    // seven more floats that makes 14 values of 4 bytes, or 56.
    for (const float value : {1, 2, 3, 0, 0, 0}) expected.WriteFloat(value);
    expected.WriteInt(0);
    for (const float value : {1, 1, 1, 1, 50, 2, 45}) expected.WriteFloat(value);
    EXPECT_EQ(writer.Bytes().size(), 56u);
    EXPECT_EQ(writer.Bytes(), expected.Bytes());

    const Ref<ModelLocalLight> copy = SceneObject::Create("Copy")->AddComponent<ModelLocalLight>();
    // Only the last float is missing. The position comes first in the record and could have been
    // read, yet the transform must stay untouched: nothing is applied before everything has been
    // read.
    RecordReader shortRecord(writer.Bytes().substr(0, 52));
    EXPECT_THROW(copy->ReadByByte(shortRecord), Error);
    EXPECT_EQ(copy->GetTransform().LocalPosition(), Vector3{});
    RecordReader reader(writer.Bytes());
    copy->ReadByByte(reader);
    EXPECT_EQ(copy->GetTransform().LocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(copy->LightAngle, 45);
}

// A script greys an image that a mask cuts, through the base class; the values go into the material itself.
TEST(UIControllers, AScriptGreysAMaskedImageThroughTheBaseClass) {
    ScriptWorld world;
    TestScreen screen{100, 100};
    const Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    const Ref<Image> mask = AddWidget<Image>(*canvas, {0, 0, 50, 100});
    // The mask covers the left half of the canvas. Its own picture is hidden, so what shows there
    // is the image alone.
    mask->GetSceneObject().AddComponent<Mask>()->SetShowMaskGraphic(false);
    const Ref<Image> image = AddWidget<Image>(*mask, {0, 0, 100, 100});
    image->SetColor(kRed);
    const Ref<Material> material = New<Material>(Shader::Require("UIEffect/MultiplyBlendGrayscale"));
    image->SetMaterial(material);
    const Ref<SPC_UIEffect_MultiplyBlendGrayscale> controller =
        image->GetSceneObject().AddComponent<SPC_UIEffect_MultiplyBlendGrayscale>();
    // Handed over as the base class, so that the script's calls have to reach the derived
    // controller's values through it.
    world.SetGlobal("controller", Ref<BaseUIShaderPropertyController>(controller));
    world.Step();
    EXPECT_TRUE(IsNear(screen.Pixel(25, 50), Color32{255, 0, 0, 255}));

    world.Eval("controller:SetFloat('_GrayScale', 1); controller:SetFloat('_Nothing', 1)");
    world.Step();
    TestScreen::Keep("ui_grayscale.png");
    // Red has a weight of 0.299 in the grey: 0.299 * 255 is about 76.
    EXPECT_TRUE(IsNear(screen.Pixel(25, 50), Color32{76, 76, 76, 255}));
    // The image reaches this pixel, but the mask ends at x = 50.
    EXPECT_EQ(screen.Pixel(75, 50), (Color32{0, 0, 0, 255}));
    // Unlike the model controllers, which leave the material alone and fill a block, this one has
    // changed the material.
    EXPECT_EQ(material->GetFloat("_GrayScale"), 1);
    EXPECT_FALSE(world.Eval("return controller:ChangeVornImage()").As<bool>());

    // Those that scripts see by name.
    world.SetGlobal("grey", controller);
    // The sum is 2 + 1: the intensity just set and the tiling of 1 that the controller starts
    // with.
    EXPECT_EQ(world.Eval("grey._Intensity = 2; return grey._Intensity + grey._MainTex_ST.x").As<float>(), 3);

    // Before any record the defaults are zeros.
    controller->ApplyDefaultValue();
    EXPECT_EQ(controller->Values().Value(7), Vector4{});
    controller->GetSceneObject().DestroyNow();
    EXPECT_THAT(world.log.Lines(), testing::Contains("@@OnDestroy"));
}

TEST(UIControllers, ASwitchedOffOpacityLeavesTheMaterialsOwnAndTheLastWriterWins) {
    ScriptWorld world;
    TestScreen screen{100, 100};
    const Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    const Ref<Material> material = New<Material>(Shader::Require("UIEffect/GradientDissolve"));
    material->SetFloat("_Opacity", 0.5f);
    std::vector<Ref<SPC_UIEffect_GradientDissolve>> controllers;
    for (const float x : {0.0f, 50.0f}) {
        const Ref<Image> image = AddWidget<Image>(*canvas, {x, 0, 50, 100});
        // Both images get the same material, so their controllers write to the same place, and in
        // one step the second writes after the first.
        image->SetMaterial(material);
        controllers.push_back(image->GetSceneObject().AddComponent<SPC_UIEffect_GradientDissolve>());
    }
    controllers[0]->SetFloat("_GrayScale", 0.25f);
    controllers[1]->SetFloat("_GrayScale", 0.75f);
    world.Step();
    EXPECT_EQ(material->GetFloat("_GrayScale"), 0.75f);
    // Opacity starts switched off, so neither controller writes it and the value set on the
    // material stands.
    EXPECT_EQ(material->GetFloat("_Opacity"), 0.5f);
}

// A ball of the radius about the origin, its v running from the bottom up.
Ref<Mesh> Ball(float radius) {
    constexpr int kRings = 24, kSegments = 32;
    const Ref<Mesh> mesh = New<Mesh>();
    std::vector<Vertex>& vertices = mesh->EditVertices();
    std::vector<int>& indices = mesh->EditIndices();
    for (int ring = 0; ring <= kRings; ++ring) {
        const float v = static_cast<float>(ring) / kRings, latitude = (v - 0.5f) * 3.14159265f;
        // Runs to kSegments inclusive: the last column lies on the first, but has u = 1 instead of
        // 0, so the texture does not run backwards across the seam. This makes 25 * 33 = 825
        // vertices.
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float u = static_cast<float>(segment) / kSegments, longitude = u * 6.2831853f;
            // At u = 0 and v = 0.5 the normal is (0, 0, -1), which faces a camera that looks along
            // z from the negative side.
            const Vector3 normal{std::cos(latitude) * std::sin(longitude), std::sin(latitude),
                                 -std::cos(latitude) * std::cos(longitude)};
            Vertex vertex;
            vertex.position = normal * radius;
            vertex.normal = normal;
            vertex.uv0 = {u, v};
            vertices.push_back(vertex);
        }
    }
    for (int ring = 0; ring < kRings; ++ring) {
        for (int segment = 0; segment < kSegments; ++segment) {
            // A ring holds kSegments + 1 vertices because of the doubled column, so b lies
            // straight above a.
            const int a = ring * (kSegments + 1) + segment, b = a + kSegments + 1;
            // Two triangles for each cell, both clockwise when seen from outside. In the rings at
            // the poles one of the two has no area.
            for (const int index : {a, b, a + 1, a + 1, b, b + 1}) indices.push_back(index);
        }
    }
    return mesh;
}

// Each family's shader on a ball, driven through a driver: a red local light on the left, a dissolve part way
// with a glowing edge, the same in pieces, one blown upwards, a card half cloned; then the effects.
TEST_F(ModelDriving, AFrameOfEachFamily) {
    // Larger than the fixture's screen, to hold two rows of five balls. The camera is adapted to
    // it: a half height of 100 about (250, 100) again makes one unit a pixel.
    Screen::SetSize(500, 200);
    TestScreen wide{500, 200};
    camera->orthographicSize = 100;
    camera->GetTransform().SetPosition({250, 100, -100});
    const Ref<Texture2D> stripes = New<Texture2D>(8, 8);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y)
            stripes->SetPixel32(x, y,
                                (x + y) % 4 < 2 ? Color32{240, 200, 120, 255} : Color32{90, 140, 220, 255});
    }
    stripes->Apply();
    // What lies behind, for the haze.
    Shader::Globals().SetTexture("_GrabTexture", stripes);
    const Ref<Mesh> ball = Ball(40);
    int place = 0;
    // Puts a ball with the shader under a root and driver of its own and moves on to the next
    // place. The order of the calls thus decides where a family stands, and the pixels read at the
    // end rely on it.
    const auto add = [&](const char* shader) {
        const Ref<Material> material = New<Material>(Shader::Require(shader));
        material->SetTexture("_MainTex", stripes);
        material->SetTexture("_BaseTex", stripes);
        material->SetVector("_AmbientSky", {0.35f, 0.35f, 0.35f, 1});
        material->SetVector("_MainLightDirection", {0.3f, 0.6f, -0.7f, 0});
        material->SetVector("_MainLightColor", {0.7f, 0.7f, 0.7f, 1});
        const Ref<MeshRenderer> renderer = SceneObject::Create(shader)->AddComponent<MeshRenderer>();
        renderer->mesh = ball;
        renderer->SetSharedMaterial(material);
        // The first five fill the upper row from the left, the next five the lower one: place 6 is
        // at (150, 50). Balls of radius 40 in cells of 100 leave 20 between neighbours.
        renderer->GetTransform().SetPosition(
            {50.0f + 100.0f * static_cast<float>(place % 5), place < 5 ? 150.0f : 50.0f, 0});
        ++place;
        const Ref<SceneObject> root = SceneObject::Create("Model");
        renderer->GetSceneObject().SetParent(root);
        const Ref<ModelRenderDriver> driver = root->AddComponent<ModelRenderDriver>();
        driver->FatchAllRenderers();
        return driver;
    };
    // The pointer is null and never read; its type alone says which controller to add.
    const auto controller = [](const Ref<ModelRenderDriver>& driver, auto* kind) {
        using T = std::remove_pointer_t<decltype(kind)>;
        const Ref<T> added = driver->GetRenderers().front()->GetSceneObject().template AddComponent<T>();
        return added;
    };

    const Ref<ModelRenderDriver> lit = add("Vexlar/Character/Dissolve");
    const Ref<ModelLocalLight> light = SceneObject::Create("Light")->AddComponent<ModelLocalLight>();
    // The lit ball spans x from 10 to 90, so the light stands 20 to the left of its edge and
    // somewhat in front, well within its range of 80. It is not below the model; registering it is
    // what ties the two together.
    light->GetTransform().SetPosition({-10, 150, -30});
    light->LightType = LocalLightType::Point;
    light->LightColor = {1, 0.2f, 0.1f, 1};
    light->LightRange = 80;
    lit->AddModelRenderComponent(light);
    const auto edge = controller(add("Vexlar/Character/Skin Dissolve"),
                                 static_cast<SPC_Vexlar_Character_Skin_Dissolve*>(nullptr));
    edge->SetFloat("_Progress", 0.6f);
    edge->SetFloat("_Range", 0.15f);
    edge->SetColor("_EdgeTexColor", {1, 0.5f, 0, 1});
    const auto pieces = controller(add("Vexlar/Character/Hair Dissolve"),
                                   static_cast<SPC_Vexlar_Character_Hair_Dissolve*>(nullptr));
    pieces->SetFloat("_Progress", 0.6f);
    pieces->SetFloat("_PieceSize", 1);
    const auto blown = controller(add("Vexlar/Character/Cloth Dissolve"),
                                  static_cast<SPC_Vexlar_Character_Cloth_Dissolve*>(nullptr));
    blown->SetFloat("_Progress", 0.7f);
    blown->SetFloat("_BlowStrength", 1);
    blown->SetVector("_TargetPostion", {0, 20, 0, 0});
    controller(add("Vexlar/Card"), static_cast<SPC_Vexlar_Card*>(nullptr))->SetFloat("_ClonedProgress", 0.5f);
    const auto dissolve =
        controller(add("Effect/Gradient Dissolve"), static_cast<SPC_Effect_Gradient_Dissolve*>(nullptr));
    dissolve->SetFloat("_Progress", 0.6f);
    dissolve->SetFloat("_Range", 0.2f);
    dissolve->SetColor("_EdgeTexColor", {1, 0, 0, 1});
    controller(add("GUI/Text Shader"), static_cast<SPC_GUI_Text_Shader*>(nullptr))
        ->SetColor("_Color", {0.3f, 0.6f, 1, 1});
    controller(add("Dastra/Effect/Displacement Falloff"),
               static_cast<SPC_Dastra_Effect_DisplacementFalloff*>(nullptr))
        ->SetColor("_TintColor", {0.2f, 1, 0.6f, 1});
    // No controller is added for this and the next one; their values go straight into the
    // material, which no other ball uses.
    add("UIEffect/MultiplyBlendGrayscale")
        ->GetRenderers()
        .front()
        ->SharedMaterial()
        ->SetFloat("_GrayScale", 1);
    add("UIEffect/UVDistort")->GetRenderers().front()->SharedMaterial()->SetFloat("_OffsetX", 0.2f);
    world.Step();
    TestScreen::Keep("model_shaders.png");

    // The local light reddens the lit ball's left; the edge glows orange below the cut, which leaves the top
    // of the ball behind it black; the blown ball has moved up.
    EXPECT_EQ(TestScreen::Pixel(150, 185), (Color32{0, 0, 0, 255}));
    // The fourth ball would start at y = 110. Black at 115 and not at 125 shows that its lower
    // edge has moved up.
    EXPECT_EQ(TestScreen::Pixel(350, 115), (Color32{0, 0, 0, 255}));
    EXPECT_NE(TestScreen::Pixel(350, 125), (Color32{0, 0, 0, 255}));
    // Read before the light is put out, since the step below replaces the picture. The second
    // reading tells what the local light alone had added.
    const Color32 reddened = TestScreen::Pixel(20, 150);
    light->LightIntensity = 0;
    world.Step();
    EXPECT_GT(reddened.r, TestScreen::Pixel(20, 150).r + 40);
    EXPECT_EQ(reddened.b, TestScreen::Pixel(20, 150).b);
}

// A model as a template: the driver's renderers and pairs, the controllers' values and switches.
TEST(DrivenModelTemplates, CarryTheDriverAndTheControllersValues) {
    ScriptWorld world;
    Install({{"Resources/Hero.prefab", R"({"components": {"ModelRenderDriver": {
                  "allRenderers": ["./Body"], "UseMaterialHelper": true,
                  "lockPairs": [{"targetTransformPath": "Body", "followTransformPath": "Glow"}]}},
              "children": [
                  {"name": "Body", "components": {
                      "MeshRenderer": {},
                      "SPC_Effect_Gradient_Dissolve": {"_Progress": 0.5, "_BaseTexColor": [1, 0, 0, 1]},
                      "SPC_Vexlar_Character_Dissolve": {"use__EdgeTex_ST": true, "_EdgeTex_ST": [2, 3, 0, 0]}}},
                  {"name": "Glow"}]})"},
             {"Resources/Lights.mat", R"({"shader": "Resources/Shaders/Vexlar/Card",
                  "floatArrays": {"_LocalLightIntensitys": [50, 25]},
                  "vectorArrays": {"_LocalLightColors": [[1, 0, 0, 1], [0, 1, 0, 1]]}})"}});
    // The paths in the template have to lead to the copy's own children: moving the copy's body
    // below must move the copy's glow.
    const Ref<SceneObject> hero = Instantiate(*Resources::Load<SceneObject>("Hero"));
    const Ref<ModelRenderDriver> driver = hero->GetComponent<ModelRenderDriver>();
    ASSERT_TRUE(driver);
    ASSERT_EQ(driver->GetRenderers().size(), 1u);
    EXPECT_TRUE(driver->UseMaterialHelper);
    hero->FindChild("Body")->GetTransform().SetPosition({4, 5, 6});
    world.Step();
    EXPECT_EQ(hero->FindChild("Glow")->GetTransform().Position(), (Vector3{4, 5, 6}));
    const Ref<PropertyBlock> block = New<PropertyBlock>();
    driver->GetRenderers().front()->GetPropertyBlock(*block);
    // The later component on the object writes its own progress over the first's.
    EXPECT_EQ(block->GetFloat("_Progress"), 1);
    // The template turns the switch on along with the value; without it the controller would leave
    // this property out of the block.
    EXPECT_EQ(block->GetVector("_EdgeTex_ST"), (Vector4{2, 3, 0, 0}));
    EXPECT_EQ(block->GetColor("_BaseTexColor"), kRed);

    // A material file holds arrays too.
    const Ref<Material> lights = Resources::Load<Material>("Lights");
    ASSERT_TRUE(lights);
    std::vector<float> intensities;
    std::vector<Vector4> colors;
    lights->GetFloatArray("_LocalLightIntensitys", intensities);
    lights->GetVectorArray("_LocalLightColors", colors);
    // The arrays come back as long as the file has them, not filled up to a fixed number of
    // lights.
    EXPECT_THAT(intensities, ElementsAre(50, 25));
    EXPECT_THAT(colors, ElementsAre(Vector4{1, 0, 0, 1}, Vector4{0, 1, 0, 1}));
}

// Every shader of the model and UI families compiles and draws.
TEST_F(ModelDriving, EveryFamilysShaderDraws) {
    const std::filesystem::path folder = ProjectFile("app/resources/Shaders");
    int drawn = 0;
    for (const char* family : {"GUI", "Vexlar", "Effect", "Dastra/Effect", "UIEffect"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / family)) {
            if (entry.path().extension() != ".shader") continue;
            // A shader's name is its path below the folder without the extension:
            // Vexlar/Card.shader becomes "Vexlar/Card".
            const std::string name = entry.path().lexically_relative(folder).replace_extension().string();
            // Each quad is set one unit further back than the one before.
            AddQuad({0, 0, 100, 100}, kWhite, static_cast<float>(drawn))
                ->SetSharedMaterial(New<Material>(Shader::Require(name)));
            ++drawn;
        }
    }
    Shader::WarmUpAll();
    world.Step();
    // Without this, folders that hold no shader files would pass, as nothing would be drawn and no
    // error logged.
    EXPECT_GE(drawn, 19);
    EXPECT_THAT(world.log.Errors(), ElementsAre());
}

// What a family's shader is shown with: the property values that make the others visible (a dissolve part
// way, a haze with some strength) and, for some properties, what else must hold for them to show.
struct FamilyShader {
    // Held by reference, so the family must outlive the entry.
    const ControllerFamily& family;
    const char* shader;
    std::vector<std::pair<std::string_view, Vector4>> base = {};
};

// The value a property is changed to: a number well away from where it stands, on the far side of one half
// for the switches of the depth test; another colour; another place in the texture or direction.
Vector4 Changed(std::string_view name, PropertyKind kind, Vector4 value) {
    static const std::map<std::string_view, Vector4, std::less<>> kChosen{
        {"_lod", Vector4{3}},
        {"_uvRect", {0.1f, 0.2f, 0.6f, 0.6f}},
        {"_TargetPostion", {0, 30, 0, 0}},
        {"_ClipDissolveDirection", {1, 1, 0, 0}},
        {"_ObjectSpaceDissolveDirection", {1, 1, 0, 0}},
        {"_ClipDissolveOffset", {0, 40, 0, 0}},
        {"_ObjectSpaceDissolveOffset", {0, 40, 0, 0}},
        {"_SpeedGroup1", {0.5f, 0.25f, -0.5f, 0.25f}}};
    // The values chosen by name come before the rules for the kinds.
    if (const auto chosen = kChosen.find(name); chosen != kChosen.end()) return chosen->second;
    switch (kind) {
        // Examples: 0 becomes 0.6 and 1 becomes 0.2, each across one half; 0.5 becomes 1.1. A
        // large number is scaled and not shifted, as 0.6 more might not show on it.
        case PropertyKind::Float: return Vector4{value.x >= 1 ? value.x * 0.2f : value.x + 0.6f};
        case PropertyKind::Color: return {0.2f, 0.5f, 0.9f, 0.6f};
        default: return name.ends_with("_ST") ? Vector4{2, 1.5f, 0.25f, 0.1f} : Vector4{0.3f, 0.6f, 0.2f, 0};
    }
}

// What else a property needs to show: an offset moves the dissolve only along a direction, and only where the
// height it gives lies between 0 and 1, within a unit of the offset.
const std::map<std::string_view, std::vector<std::pair<std::string_view, Vector4>>, std::less<>> kNeeds{
    {"_ClipDissolveOffset",
     {{"_ClipDissolveDirection", {0, 1, 0, 0}}, {"_ClipDissolveOffset", {0, 50, 0, 0}}}},
    {"_ObjectSpaceDissolveOffset",
     {{"_ObjectSpaceDissolveDirection", {0, 1, 0, 0}}, {"_ObjectSpaceDissolveOffset", {0, 50, 0, 0}}}}};

// Each property of each family, set on a ball over the family's shader, changes what it shows. Game time
// stands still, so what moves with it stands too.
TEST(FamilyShaders, EveryPropertyChangesThePicture) {
    ScriptWorld world;
    TestScreen screen{100, 100};
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 50;
    camera->GetTransform().SetPosition({50, 50, -100});
    const Ref<Texture2D> picture = New<Texture2D>(8, 8);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            // Red and alpha change along x, green along y, and blue from texel to texel, so a
            // shift in either direction changes the colour that is read. The extremes, 226 for red
            // and 55 for green, stay within a byte.
            picture->SetPixel32(
                x, y,
                {static_cast<std::uint8_t>(30 + 28 * x), static_cast<std::uint8_t>(230 - 25 * y),
                 static_cast<std::uint8_t>((x + y) % 2 ? 200 : 60), static_cast<std::uint8_t>(255 - 20 * x)});
        }
    }
    picture->Apply();
    // What lies behind, for the haze.
    Shader::Globals().SetTexture("_GrabTexture", picture);
    const std::vector<std::pair<std::string_view, Vector4>> dissolving{
        {"_Progress", Vector4{0.5f}}, {"_Range", Vector4{0.15f}}, {"_EdgeTexColor", {1, 0.3f, 0.1f, 1}}};
    // The character families dissolve in the same way, but are also blown, and the strength and
    // target of that need a value to show.
    auto character = dissolving;
    character.emplace_back("_BlowStrength", Vector4{0.5f});
    character.emplace_back("_TargetPostion", Vector4{0, 20, 0, 0});
    const std::vector<FamilyShader> shaders{
        {model_families::kBuildinGuiText, "GUI/Text Shader Builtin"},
        {model_families::kGuiText, "GUI/Text Shader"},
        {model_families::kVexlarCard, "Vexlar/Card"},
        {model_families::kGradientDissolve, "Effect/Gradient Dissolve", dissolving},
        {model_families::kDisplacementFalloff,
         "Dastra/Effect/Displacement Falloff",
         {{"_ForceX", Vector4{2}}, {"_ForceY", Vector4{2}}, {"_HeatTime", Vector4{0.3f}}}},
        {model_families::kCharacterDissolve, "Vexlar/Character/Dissolve", character},
        {model_families::kClothDissolve, "Vexlar/Character/Cloth Dissolve", character},
        {model_families::kHairDissolve, "Vexlar/Character/Hair Dissolve", character},
        {model_families::kHairMatcapDissolve, "Vexlar/Character/Hair Matcap Dissolve", character},
        {model_families::kIdMatcapDissolve, "Vexlar/Character/IDMatcap Dissolve", character},
        {model_families::kSkin4SDissolve, "Vexlar/Character/Skin4S Dissolve", character},
        {model_families::kSkinDissolve, "Vexlar/Character/Skin Dissolve", character},
        {model_families::kTransparentDissolve, "Vexlar/Character/Transparent Dissolve", character},
        {ui_families::kDastraBlendAdd, "Dastra/Effect/BlendAdd", {{"_RGBIntensity", Vector4{0.6f}}}},
        {ui_families::kBlendAdd, "UIEffect/BlendAdd", {{"_RGBIntensity", Vector4{0.6f}}}},
        {ui_families::kDisplacementMapAdd, "UIEffect/Displacement Map Add", {{"_HeatTime", Vector4{0.3f}}}},
        {ui_families::kGradientDissolve, "UIEffect/GradientDissolve", dissolving},
        {ui_families::kMultiplyBlendGrayscale,
         "UIEffect/MultiplyBlendGrayscale",
         {{"_Progress", Vector4{0.6f}}, {"_GradientEdgeRange", Vector4{0.2f}}, {"_Alpha", Vector4{0.5f}}}},
        {ui_families::kUVDistort, "UIEffect/UVDistort"}};

    // A backdrop, the ball and, in front of its lower left, a grey square that the depth test keeps.
    AddQuad({0, 0, 100, 100}, {0.1f, 0.1f, 0.3f, 1}, 50);
    // Nearer to the camera than the ball, whose front is at z = -36, so a change in the depth test
    // shows where the two overlap.
    AddQuad({20, 20, 20, 20}, {0.5f, 0.5f, 0.5f, 1}, -60);
    const Ref<MeshRenderer> ball = SceneObject::Create("Ball")->AddComponent<MeshRenderer>();
    ball->mesh = Ball(36);
    ball->GetTransform().SetPosition({50, 50, 0});
    // Some time passes before the clock is stopped, so that what depends on it does not stand at
    // its very start.
    world.Step(15);
    Time::SetTimeScale(0);

    std::vector<Color32> before(100 * 100);
    const auto keep = [&] {
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x)
                before[static_cast<std::size_t>(y * 100 + x)] = TestScreen::Pixel(x, y);
        }
    };
    // Counts the pixels that moved by more than the tolerance since the last call of keep.
    const auto changed = [&] {
        int count = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x)
                count += !IsNear(TestScreen::Pixel(x, y), before[static_cast<std::size_t>(y * 100 + x)], 6);
        }
        return count;
    };
    std::vector<std::string> unseen;
    for (const FamilyShader& entry : shaders) {
        const Ref<Material> material = New<Material>(Shader::Require(entry.shader));
        // One picture serves under all the names that the families use, so a property that only
        // affects a texture has something to act on.
        for (const char* texture :
             {"_MainTex", "_BaseTex", "_DissolveTex", "_EdgeTex", "_DissolveMask", "_MultiplyTex", "_Mask",
              "_GradientTex", "_MainTex1", "_MainTex2", "_Noise1", "_Noise2", "_DisplacementTex"})
            material->SetTexture(texture, picture);
        for (const auto& [name, value] : entry.base) material->SetVector(PropertyId(name), value);
        ball->SetSharedMaterial(material);
        const std::span<const ControllerProperty> properties = entry.family.Properties();
        for (std::size_t row = 0; row < properties.size(); ++row) {
            const ControllerProperty& property = properties[row];
            const PropertyId id(property.name);
            // A new block for each property, so that no change is carried into the next
            // comparison; only the material's base values last for the whole family.
            const Ref<PropertyBlock> block = New<PropertyBlock>();
            if (const auto needs = kNeeds.find(property.name); needs != kNeeds.end()) {
                // These go in before the first picture is kept. They belong to both pictures, and
                // the difference comes from the property under test alone.
                for (const auto& [name, value] : needs->second) block->SetVector(PropertyId(name), value);
            }
            ball->SetPropertyBlock(block.Get());
            world.Step();
            keep();
            // Finds where the property stands now, in the order in which values take effect: the
            // block, then the material, then the family's default. "_ClipDissolveOffset", for one,
            // is read from the block as (0, 50, 0, 0) and changed to (0, 40, 0, 0).
            const Vector4 now = block->Find(id)             ? block->GetVector(id)
                                : material->HasProperty(id) ? material->GetVector(id)
                                                            : entry.family.Default(row);
            // Numbers and colours are set as vectors too; a number is in x.
            block->SetVector(id, Changed(property.name, property.kind, now));
            ball->SetPropertyBlock(block.Get());
            world.Step();
            // Fewer than 20 of the 10000 pixels count as no change. The names are collected
            // instead of failing at once, so one run lists all such properties.
            if (changed() < 20) unseen.push_back(fmt::format("{} {}", entry.shader, property.name));
        }
    }
    // The time scale is global and would otherwise stay at 0 for the tests that follow.
    Time::SetTimeScale(1);
    EXPECT_THAT(unseen, ElementsAre());
}

}  // namespace
}  // namespace vorn
