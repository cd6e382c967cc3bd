/*
 * Checks three ways of cutting or opening what is on the screen: a UIMask that writes its place
 * into the materials beside it, a UIMaskEx whose UIMaskCell children are drawn through the
 * stencil, and a MaskTouchIgnore that lets taps through a hole. The tests change a component, step
 * the world so that the change is taken up and drawn, then read back material properties and the
 * bounds of the red pixels. The stencil tests build on the camera and screen of the UIMask tests,
 * while the hole test brings a touch panel instead.
 */
#include <gmock/gmock.h>

#include "graphics/camera.h"
#include "graphics/material.h"
#include "graphics/render_state.h"
#include "graphics/shader.h"
#include "resources/pool.h"
#include "support/script_world.h"
#include "support/test_quads.h"
#include "support/test_screen.h"
#include "support/touch_panel.h"
#include "ui/masks/mask_touch_ignore.h"
#include "ui/masks/stencil_masks.h"
#include "ui/masks/ui_mask.h"
#include "uikit/canvas/canvas.h"
#include "uikit/controls/button.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Axis = UIMask::MappingAxis;

// Red above half and green below 60, so white pixels and the plain green quad do not count. Blue
// is not looked at.
bool IsRed(Color32 pixel) {
    return pixel.r > 128 && pixel.g < 60;
}

// Compares rotations, not the three numbers, because one rotation has several sets of Euler
// angles: a Y of -180 and a Y of 180 are the same turn.
void ExpectAngles(const Transform& transform, Vector3 expected) {
    const Quaternion wanted = Quaternion::Euler(expected);
    EXPECT_LT(Quaternion::Angle(transform.Rotation(), wanted), 0.05f)
        << testing::PrintToString(transform.EulerAngles()) << " against " << testing::PrintToString(expected);
}

// A camera that sees the world from (0, 0) to (200, 200) as the screen's pixels.
class WorldMask : public testing::Test {
protected:
    // An orthographic size of 100 is half the height of the view, so a camera at (100, 100) sees 0
    // to 200 upwards, and as much across on a square screen. One world unit is then one pixel,
    // which the expected rectangles rely on.
    WorldMask() {
        camera->orthographic = true;
        camera->orthographicSize = 100;
        camera->GetTransform().SetPosition({100, 100, -10});
    }

    // A red quad over the whole view, beside the mask, cut by it.
    Ref<Material> AddMaskedQuad() {
        const Ref<MeshRenderer> quad = AddQuad({0, 0, 200, 200}, {1, 0, 0, 1});
        const auto material = New<Material>(Shader::Require("Masked/UnlitWorld"));
        material->SetColor(kMainColor, {1, 0, 0, 1});
        // White all over, so the texture by itself cuts nothing and the edges of the patch come
        // from the clamping.
        material->SetTexture("_AlphaTex", Texture2D::White());
        quad->SetSharedMaterial(material);
        // The mask finds its materials through the common parent. Without this line the quad would
        // stay uncut.
        quad->GetTransform().SetParent(Ref<Transform>(&group->GetTransform()));
        return material;
    }

    // The mask quad's own material gives the tiling of the mask texture.
    Ref<UIMask> AddMask(Vector3 position, float size) {
        const Ref<SceneObject> object = SceneObject::Create("Mask", group);
        const Ref<MeshRenderer> quad = object->AddComponent<MeshRenderer>();
        quad->mesh = New<Mesh>();
        // A square with sides of 1 around its own origin, so the scale below is the size in
        // pixels: at (50, 50) with size 40 it covers 30 to 70 both ways.
        UIMask::CreateAndAssignQuad(*quad->mesh, -0.5f, 0.5f, -0.5f, 0.5f);
        quad->SetSharedMaterial(New<Material>(Shader::Require("Unlit/Texture")));
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetLocalScale({size, size, 1});
        // Comes last, when the renderer, its material and the place are already there for the mask
        // to read.
        return object->AddComponent<UIMask>();
    }

    // Members are built in this order and destroyed in reverse, so the world and the screen are
    // there before the first scene object is made and outlast the references to them.
    ScriptWorld world;
    TestScreen screen{200, 200};
    Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    Ref<SceneObject> group = SceneObject::Create("Group");
};

TEST_F(WorldMask, MovingTheMaskMovesTheVisiblePatchOfItsSibling) {
    const Ref<Material> material = AddMaskedQuad();
    const Ref<UIMask> mask = AddMask({50, 50, 0}, 40);
    world.Step();
    // The mask texture repeats unless it is clamped. The switches reach the masked shaders once the mask has
    // found them, as it starts.
    mask->SetClampAlphaHorizontally(true);
    mask->SetClampAlphaVertically(true);
    world.Step();
    TestScreen::Keep("ui_mask_before.png");
    // The mask turns its own renderer off, so the red found below is the sibling's alone.
    EXPECT_FALSE(mask->GetSceneObject().GetComponent<MeshRenderer>()->Enabled());
    EXPECT_TRUE(material->IsKeywordEnabled("_CLAMPHORIZ_ON"));
    EXPECT_EQ(material->GetFloat("_ClampVert"), 1);
    // Within the border of 1 % of the mask's 40 units, which is less than a pixel.
    EXPECT_EQ(TestScreen::BoundsOf({0, 0, 200, 200}, IsRed), (Rect{30, 30, 40, 40}));

    // The left edge should land at 130 - 20 = 110 and the lower one at 90 - 20 = 70.
    mask->GetTransform().SetPosition({130, 90, 0});
    world.Step();
    TestScreen::Keep("ui_mask_after.png");
    EXPECT_EQ(TestScreen::BoundsOf({0, 0, 200, 200}, IsRed), (Rect{110, 70, 40, 40}));

    // A turn about the axis turns the patch.
    mask->GetTransform().SetEulerAngles({0, 0, 45});
    world.Step();
    TestScreen::Keep("ui_mask_turned.png");
    const Rect turned = TestScreen::BoundsOf({0, 0, 200, 200}, IsRed);
    // The border takes 1 % off each side, so 40 * 0.98 = 39.2 is left. Turned by 45 degrees, a
    // square fills a box wider by the root of two, here about 55.4.
    EXPECT_NEAR(turned.width, 39.2f * std::sqrt(2.0f), 2);
    EXPECT_NEAR(turned.x + turned.width / 2, 130, 1);
    // The transform is set in degrees, but the shader gets radians.
    EXPECT_NEAR(material->GetFloat("_MaskRotation"), kPi / 4, 1e-4);
    EXPECT_THAT(world.log.Warnings(), IsEmpty());
}

// The axis is left at its default here, which locks X and Y and frees Z. A locked angle is put
// back during the step and logged, while the free one is kept.
TEST_F(WorldMask, OnlyTheTurnAboutTheMappingAxisIsFree) {
    const Ref<UIMask> mask = AddMask({50, 50, 0}, 40);
    world.Step();
    mask->GetTransform().SetEulerAngles({0, 0, 30});
    world.Step();
    ExpectAngles(mask->GetTransform(), {0, 0, 30});
    EXPECT_THAT(world.log.Lines(), IsEmpty());

    mask->GetTransform().SetEulerAngles({20, 0, 30});
    world.Step();
    ExpectAngles(mask->GetTransform(), {0, 0, 30});
    EXPECT_THAT(world.log.Lines(), ElementsAre(HasSubstr("You cannot edit X and Y values")));

    // Takes effect at once, without a step: the locked Y becomes -180 and the free 30 stays.
    mask->SetInvertAxis(true);
    ExpectAngles(mask->GetTransform(), {0, -180, 30});
    mask->GetTransform().SetEulerAngles({10, -180, 30});
    // The log is emptied after the edit but before the steps, so the line expected below belongs
    // to this second edit. It comes once over three steps, not once a step.
    world.log.Clear();
    world.Step(3);
    ExpectAngles(mask->GetTransform(), {0, -180, 30});
    EXPECT_THAT(world.log.Lines(), ElementsAre(HasSubstr("You cannot edit X and Y values")));
}

TEST_F(WorldMask, ANewAxisKeepsTheTurnAboutTheOldOneAndTellsTheMaskedMaterials) {
    const Ref<Material> masked = AddMaskedQuad();
    // Sits beside the mask with an ordinary material, to show which values go to materials that
    // are not made for masking.
    const Ref<MeshRenderer> plain = AddQuad({0, 0, 10, 10}, {0, 1, 0, 1});
    plain->GetTransform().SetParent(Ref<Transform>(&group->GetTransform()));
    const Ref<UIMask> mask = AddMask({50, 50, 0}, 40);
    world.Step();
    // With X as the axis the locked angles are 0 and 90 and the free one is Z, so the 40 must
    // survive the steps. With Y, further down, X is locked at 90 and the 25 is free.
    mask->SetMaskMappingWorldAxis(Axis::X);
    mask->GetTransform().SetEulerAngles({0, 90, 40});
    world.Step(2);
    ExpectAngles(mask->GetTransform(), {0, 90, 40});
    mask->SetMaskMappingWorldAxis(Axis::Y);
    mask->GetTransform().SetEulerAngles({90, 25, 0});
    world.Step(2);
    // Each axis keeps its own locked rotation.
    ExpectAngles(mask->GetTransform(), {90, 25, 0});
    EXPECT_THAT(world.log.Lines(), IsEmpty());
    EXPECT_EQ(masked->GetFloat("_Axis"), 1);
    EXPECT_TRUE(masked->IsKeywordEnabled("_AXIS_Y"));

    // The free angle is carried over from the old axis to the new one: 25 about Y becomes 25 about
    // Z. This and the material values below need no step.
    mask->SetMaskMappingWorldAxis(Axis::Z);
    ExpectAngles(mask->GetTransform(), {0, 0, 25});
    EXPECT_EQ(masked->GetFloat("_Axis"), 2);
    EXPECT_TRUE(masked->IsKeywordEnabled("_AXIS_Z"));
    // The keyword of the old axis has to go when the new one is set, or the shader would have two
    // axes switched on together.
    EXPECT_FALSE(masked->IsKeywordEnabled("_AXIS_Y"));

    // The border goes into any material beside the mask; the switches only into the masked ones.
    mask->SetClampingBorder(0.2f);
    mask->SetUseMaskAlphaChannel(true);
    const Ref<Material> other = plain->SharedMaterial();
    EXPECT_EQ(std::pair(masked->GetFloat("_ClampBorder"), other->GetFloat("_ClampBorder")),
              std::pair(0.2f, 0.2f));
    EXPECT_TRUE(masked->IsKeywordEnabled("_USEALPHACHANNEL_ON"));
    // Find gives null for a property the material does not hold, so this shows that nothing was
    // written, which reading a value could not.
    EXPECT_EQ(other->Find("_UseAlphaChannel"), nullptr);
    EXPECT_EQ(other->Find("_Axis"), nullptr);
}

// Takes away in turn the parent, the quad's material and the width. In each case the mask must
// leave the masked material as it was.
TEST_F(WorldMask, AMaskWithoutAParentItsQuadOrAnAreaChangesNoMaterial) {
    const Ref<Material> material = AddMaskedQuad();
    const Ref<UIMask> mask = AddMask({50, 50, 0}, 40);
    // Done before the first step, while the mask has not yet written a place, so a missing
    // _AlphaTex_ST below proves that it wrote none.
    mask->GetSceneObject().SetParent(nullptr);
    mask->SetClampingBorder(0.3f);
    world.Step(2);
    EXPECT_EQ(material->Find("_AlphaTex_ST"), nullptr);
    // 0.01 is what the material gives while no one has set the border, so the 0.3 did not get
    // through.
    EXPECT_EQ(material->GetFloat("_ClampBorder"), 0.01f);

    mask->GetSceneObject().SetParent(group);
    const Ref<MeshRenderer> quad = mask->GetSceneObject().GetComponent<MeshRenderer>();
    // Kept so that the same material can be put back for the last part.
    const Ref<Material> own = quad->SharedMaterial();
    quad->SetSharedMaterial(nullptr);
    // Three steps and one warning: the mask does not repeat it every frame.
    world.Step(3);
    EXPECT_EQ(material->Find("_AlphaTex_ST"), nullptr);
    EXPECT_THAT(world.log.Warnings(), ElementsAre(HasSubstr("masks nothing")));

    // Scaled to nothing, it keeps the last place it had.
    quad->SetSharedMaterial(own);
    world.Step();
    // The first place written in this test, and the one the mask must still have after it loses
    // its width.
    const Vector4 placed = material->GetVector("_AlphaTex_ST");
    EXPECT_TRUE(IsFinite(placed));
    world.log.Clear();
    // The height stays 40, so one side without length is enough to make the mask hold still.
    mask->GetTransform().SetLocalScale({0, 40, 1});
    world.Step(3);
    EXPECT_EQ(material->GetVector("_AlphaTex_ST"), placed);
    EXPECT_THAT(world.log.Warnings(), ElementsAre(HasSubstr("no area")));
}

// The bounds go in as left, right, bottom, top, and the corners come out as bottom left, bottom
// right, top left, top right. Vertex 1 is therefore (2, -3), and vertex 2 has the texture's upper
// left corner.
TEST_F(WorldMask, TheQuadFacesAwayFromTheAxis) {
    const auto mesh = New<Mesh>();
    UIMask::CreateAndAssignQuad(*mesh, -1, 2, -3, 4);
    ASSERT_EQ(mesh->Vertices().size(), 4u);
    EXPECT_EQ(mesh->Vertices()[1].position, Vector3(2, -3, 0));
    EXPECT_EQ(mesh->Vertices()[2].uv0, Vector2(0, 1));
    EXPECT_EQ(mesh->Vertices()[3].normal, Vector3(0, 0, -1));
    // Both triangles run clockwise for a viewer on the negative Z side, which agrees with the
    // normal of (0, 0, -1).
    EXPECT_THAT(mesh->Indices(), ElementsAre(0, 2, 1, 2, 3, 1));
    // Angles are in degrees: a quarter turn about Z takes the X direction to the Y direction.
    const Vector3 turned = UIMask::RotateVector({1, 0, 0}, {0, 0, 90});
    EXPECT_NEAR(turned.y, 1, 1e-6);
}

TEST(ScreenMask, OnAnOverlayTheMaskLiesOverTheGraphicsWhereItIsOnTheScreen) {
    const ScriptWorld world;
    const TestScreen screen(200, 200);
    const Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    const Ref<RectTransform> group = RectTransform::Create("Group", canvas->GetSceneObject());
    // Stretched over the whole canvas with no margins, so that offsets from its lower left corner
    // are screen pixels.
    group->SetAnchors({0, 0}, {1, 1});
    group->SetOffsets({}, {});
    const auto place = [&](const char* name, Rect area) {
        const Ref<RectTransform> rect = RectTransform::Create(name, group->GetSceneObject());
        // Both anchors at the group's lower left corner make the offsets below plain positions,
        // independent of the group's size.
        rect->SetAnchors({}, {});
        rect->SetOffsets(area.Min(), area.Max());
        return rect;
    };
    const Ref<Image> image = place("Image", {0, 0, 200, 200})->GetSceneObject().AddComponent<Image>();
    const auto material = New<Material>(Shader::Require("Masked/SpriteWorld"));
    material->SetTexture("_AlphaTex", Texture2D::White());
    image->SetMaterial(material);
    image->SetColor({1, 0, 0, 1});
    const Ref<SceneObject> maskObject = place("Mask", {40, 120, 40, 40})->GetSceneObject();
    // The renderer has no mesh here and holds just the material. The patch gets its size from the
    // rectangle of the transform.
    maskObject->AddComponent<MeshRenderer>()->SetSharedMaterial(
        New<Material>(Shader::Require("Unlit/Texture")));
    const Ref<UIMask> mask = maskObject->AddComponent<UIMask>();
    world.Step();
    mask->SetClampAlphaHorizontally(true);
    mask->SetClampAlphaVertically(true);
    world.Step();
    TestScreen::Keep("ui_mask_overlay.png");
    EXPECT_TRUE(material->IsKeywordEnabled("_SCREEN_SPACE_UI"));
    EXPECT_EQ(TestScreen::BoundsOf({0, 0, 200, 200}, IsRed), (Rect{40, 120, 40, 40}));

    // A shift by (60, -80) takes the corner from (40, 120) to (100, 40).
    maskObject->GetTransform().SetLocalPosition(maskObject->GetTransform().LocalPosition() +
                                                Vector3{60, -80, 0});
    world.Step();
    EXPECT_EQ(TestScreen::BoundsOf({0, 0, 200, 200}, IsRed), (Rect{100, 40, 40, 40}));
}

// A canvas drawn by the camera, with a stencil mask over its middle.
class StencilMask : public WorldMask {
protected:
    // The mask covers 50 to 150 both ways. Its canvas is drawn by the same camera as the cells'
    // quads, so the stencil it writes is there for them to test.
    StencilMask() {
        const Ref<Canvas> canvas = canvasObject->AddComponent<Canvas>();
        canvas->SetRenderMode(RenderMode::ScreenCamera);
        canvas->SetWorldCamera(camera);
        const Ref<RectTransform> rect = RectTransform::Create("Mask", canvasObject);
        rect->SetAnchors({}, {});
        rect->SetOffsets({50, 50}, {150, 150});
        maskImage = rect->GetSceneObject().AddComponent<Image>();
        mask = rect->GetSceneObject().AddComponent<UIMaskEx>();
        // The mask's own image stays unseen but still cuts.
        mask->SetShowMaskGraphic(false);
    }

    // A cell under the mask with a red quad that the camera draws after the canvas.
    Ref<UIMaskCell> AddCell(const Ref<SceneObject>& parent) {
        const Ref<SceneObject> cell = SceneObject::Create("Cell", parent);
        const Ref<MeshRenderer> quad = AddQuad({0, 0, 200, 200}, {1, 0, 0, 0.999f});
        quad->GetTransform().SetParent(Ref<Transform>(&cell->GetTransform()));
        // The quad has to come after the mask, because its test needs the stencil values that the
        // mask writes.
        quad->sortingOrder = 1;
        // Added when the quad is already below it, so that the cell has a renderer to work on.
        return cell->AddComponent<UIMaskCell>();
    }

    Ref<SceneObject> canvasObject = SceneObject::Create("Canvas");
    Ref<Image> maskImage;
    Ref<UIMaskEx> mask;
};

TEST_F(StencilMask, TheImageDrawsWithThePartMaskShader) {
    world.Step();
    EXPECT_EQ(maskImage->GetMaterial()->GetShader()->Name(), "UI/PartMask");
    EXPECT_EQ(maskImage->GetMaterial()->RenderQueue(), 3000);
}

TEST_F(StencilMask, ACellIsCutByTheMaskUntilItIsRecycled) {
    const Ref<UIMaskCell> cell = AddCell(mask->GetSceneObject());
    world.Step();
    TestScreen::Keep("ui_mask_cell.png");
    EXPECT_TRUE(cell->isStencil);
    // Held on to, so that the values after recycling are read from the very material that was cut.
    const Ref<Material> material =
        cell->GetSceneObject().GetComponentInChildren<MeshRenderer>()->Materials().front();
    // A reference of 1 compared with Equal draws the quad just where the mask has left a 1.
    EXPECT_EQ(
        std::pair(material->GetInt(RenderState::kStencil), material->GetInt(RenderState::kStencilCompare)),
        std::pair(1, static_cast<int>(Compare::Equal)));
    EXPECT_EQ(TestScreen::BoundsOf({0, 0, 200, 200}, IsRed), (Rect{50, 50, 100, 100}));
    // Disabling leaves it cut.
    cell->SetEnabled(false);
    cell->SetEnabled(true);
    EXPECT_TRUE(cell->isStencil);

    const auto template_ = SceneObject::Create("Template");
    const Ref<ObjectPool> pool = Pool::Create("cells", *template_);
    // Recycling undoes the stencil, which disabling did not. The cell was not taken from this
    // pool, but it is still told that it is recycled.
    pool->Recycle(cell->GetSceneObject());
    EXPECT_FALSE(cell->isStencil);
    // With Always the test passes everywhere, whatever the stencil holds.
    EXPECT_EQ(
        std::pair(material->GetInt(RenderState::kStencil), material->GetInt(RenderState::kStencilCompare)),
        std::pair(0, static_cast<int>(Compare::Always)));
    // Out of the pool and back on the screen, outside the mask, it is drawn whole.
    cell->GetSceneObject().SetParent(canvasObject);
    // Puts the quad back at the world's origin, whatever the changes of parent did to its place,
    // so that it fills the view again.
    cell->GetSceneObject().GetComponentInChildren<MeshRenderer>()->GetTransform().SetPosition({});
    world.Step();
    EXPECT_EQ(TestScreen::BoundsOf({0, 0, 200, 200}, IsRed), (Rect{0, 0, 200, 200}));
}

TEST_F(StencilMask, ACellOutsideAnyMaskOrNeverAppliedChangesNothing) {
    const Ref<UIMaskCell> outside = AddCell(canvasObject);
    world.Step();
    EXPECT_FALSE(outside->isStencil);
    const Ref<Material> material =
        outside->GetSceneObject().GetComponentInChildren<MeshRenderer>()->GetMaterial();
    EXPECT_EQ(material->Find(RenderState::kStencil), nullptr);
    // Called directly, with nothing to undo: a cell that was never applied must not write the
    // reset values either.
    outside->OnRecycle();
    EXPECT_EQ(material->Find(RenderState::kStencil), nullptr);
    EXPECT_EQ(TestScreen::BoundsOf({0, 0, 200, 200}, IsRed), (Rect{0, 0, 200, 200}));

    // Switched off, a recycled cell stays out of the test when it is enabled again.
    const Ref<UIMaskCell> off = AddCell(mask->GetSceneObject());
    off->OnRecycle();
    // This is the cell's own switch, apart from SetEnabled. Enabling the component again must
    // respect it.
    off->isEnable = false;
    off->SetEnabled(false);
    off->SetEnabled(true);
    EXPECT_FALSE(off->isStencil);
}

// A mask over the whole of an overlay, with a hole in the middle over a button.
class MaskHole : public testing::Test, public TouchPanel {
protected:
    // The button is added first, so the cover lies over it and would take its taps.
    MaskHole() {
        button = Add<Button>("button", {60, 60, 80, 80});
        Watch("click", *button->onClick);
        const Ref<SceneObject> cover = AddBox("cover", {0, 0, 200, 200});
        const auto material = New<Material>(Shader::Require("UI/MaskHole"));
        // The cover's own space has its origin in the middle of the screen.
        material->SetVector("_Pt1", {-20, 20, 0, 0});
        // The two points are opposite corners around (100, 100), so on the screen the hole runs
        // from (80, 80) to (120, 120), well inside the button's 60 to 140.
        material->SetVector("_Pt2", {20, -20, 0, 0});
        cover->GetComponent<Image>()->SetMaterial(material);
        cover->GetComponent<Image>()->SetColor({0, 0, 0.5f, 1});
        // Gets no rectangle of its own here; the taps below must agree with the two points in the
        // material.
        ignore = cover->AddComponent<MaskTouchIgnore>();
        world.Step();
    }

    ScriptWorld world;
    TestScreen screen{200, 200};
    Ref<Button> button;
    Ref<MaskTouchIgnore> ignore;
};

TEST_F(MaskHole, ATapInTheHoleReachesTheButtonBelow) {
    TestScreen::Keep("mask_hole.png");
    // The hole shows the white button.
    EXPECT_TRUE(IsNear(TestScreen::Pixel(100, 100), {255, 255, 255, 255}));
    // Over the button but right of the hole, so the cover's blue shows: 0.5 comes out as 128.
    EXPECT_TRUE(IsNear(TestScreen::Pixel(130, 100), {0, 0, 128, 255}));

    Tap({100, 100});
    EXPECT_EQ(TakeNotes(), "click");
    // On the border it still passes.
    Tap({120, 80});
    // (120, 80) is the lower right corner of the hole, so the limits themselves belong to it on
    // both sides.
    EXPECT_EQ(TakeNotes(), "click");
    // Over the button but outside the hole, the cover takes it.
    Tap({130, 100});
    EXPECT_EQ(TakeNotes(), "");

    // The same point clicked before. With the component off the cover takes it, so the hole in the
    // material alone lets no tap through.
    ignore->SetEnabled(false);
    Tap({100, 100});
    EXPECT_EQ(TakeNotes(), "");
}

}  // namespace
}  // namespace vorn
