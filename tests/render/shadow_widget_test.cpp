#include "render/shadow_widget.h"

#include <gmock/gmock.h>

#include "content/resources.h"
#include "graphics/render_settings.h"
#include "graphics/render_state.h"
#include "graphics/renderer.h"
#include "scene/scene_manager.h"
#include "support/packed_source.h"
#include "support/test_screen.h"
#include "support/test_world.h"

namespace vorn {
namespace {

constexpr int kTargetLayer = 9;

// A white floor at y 0, seen from above by a camera that leaves the target's layer out, 20 pixels to a unit
// with z up the screen, and a flat square target half a unit above the floor.
class ProjectorShadow : public testing::Test, public TestWorld {
protected:
    ProjectorShadow() {
        Install({});
        const Ref<SceneObject> eye = SceneObject::Create("eye");
        eye->GetTransform().SetPosition({0, 5, 0});
        eye->GetTransform().SetEulerAngles({90, 0, 0});
        camera = eye->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 2;
        camera->cullingMask = ~(1 << kTargetLayer);
        Flat("floor", {0, 0, 0}, 4, Shader::Require("Unlit/Texture"));
        target = Flat("target", {0, 0.5f, 0}, 0.5f, Shader::Require("Model/Lit"));
        target->GetSceneObject().SetLayer(kTargetLayer);

        const Ref<SceneObject> object = SceneObject::Create("shadow");
        widget = object->AddComponent<ShadowWidget>();
        widget->m_cameraCullingLayers = 1 << kTargetLayer;
        widget->m_projectIgnoreLayers = 1 << kTargetLayer;
        widget->m_replacementShader = Shader::Find("Hidden/ShadowSilhouette");
        widget->projectorMaterial = Resources::Load<Material>("Materials/ProjectorShadow");
        widget->m_ShadowPanelMat = Resources::Load<Material>("Materials/ShadowPanel");
    }

    // A square of that side lying on its centre, seen from both sides.
    static Ref<MeshRenderer> Flat(std::string_view name, Vector3 centre, float side, Shader& shader) {
        const Ref<SceneObject> square = SceneObject::Create(std::string(name));
        const Ref<SceneObject> quad = SceneObject::Create("quad", square);
        quad->GetTransform().SetLocalEulerAngles({90, 0, 0});
        quad->GetTransform().SetLocalPosition({-side / 2, 0, -side / 2});
        quad->GetTransform().SetLocalScale({side, side, 1});
        square->GetTransform().SetPosition(centre);
        const Ref<MeshRenderer> renderer = quad->AddComponent<MeshRenderer>();
        renderer->mesh = Mesh::UnitQuad();
        renderer->SetSharedMaterial(New<Material>(shader));
        renderer->GetMaterial()->SetInt(RenderState::kCull, CullMode::Off);
        return renderer;
    }

    static int Red(float x, float z) { return TestScreen::Pixel(ToInt(40 + 20 * x), ToInt(40 + 20 * z)).r; }

    // The darkest pixel's place on the floor.
    static Vector2 Darkest() {
        Vector2 place;
        int red = 256;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 80; ++x) {
                if (TestScreen::Pixel(x, y).r < red) {
                    red = TestScreen::Pixel(x, y).r;
                    place = {(x - 40) / 20.0f, (y - 40) / 20.0f};
                }
            }
        }
        return place;
    }

    const TestScreen screen{80, 80};
    Ref<Camera> camera;
    Ref<MeshRenderer> target;
    Ref<ShadowWidget> widget;
};

TEST_F(ProjectorShadow, WithoutATargetTheMapIsMadeAndNothingElseHappens) {
    EXPECT_EQ(widget->ShadowCullingMask(), -1);
    Step();
    ASSERT_TRUE(widget->Shadowmap());
    EXPECT_EQ(widget->Shadowmap()->Size(), (Vector2{512, 512}));
    EXPECT_EQ(widget->m_child->Name(), "ChildCamProjector");
    EXPECT_EQ(widget->ShadowCullingMask(), 1 << kTargetLayer);
    EXPECT_EQ(widget->projectorMaterial->GetTexture("_ShadowTex"), widget->Shadowmap());
    EXPECT_EQ(widget->m_theShadowCamera->targetTexture, widget->Shadowmap());
    // Never aimed, so never drawn.
    EXPECT_EQ(widget->m_theShadowCamera->nearClipPlane, 0.3f);
}

TEST_F(ProjectorShadow, ADarkSilhouetteOnTheGroundFollowsTheTarget) {
    widget->SetTarget(&target->GetSceneObject().Parent()->GetTransform(), {-7, 10, -2}, 0);
    Step(2);
    TestScreen::Keep("projector_shadow.png");
    // The camera about 12.37 from the target, its planes a square's half side either way.
    EXPECT_NEAR(widget->m_theShadowCamera->nearClipPlane, 11.32f, 0.01f);
    EXPECT_NEAR(widget->m_theShadowCamera->farClipPlane, 13.42f, 0.01f);
    EXPECT_NEAR(widget->m_theShadowProjector->farClipPlane, 15.37f, 0.01f);
    // The silhouette lies down the light's way from the target: 0.35 right and 0.1 up of it.
    EXPECT_NEAR(Red(0.35f, 0.1f), 0.3 * 255, 3);
    EXPECT_EQ(Red(-1.5f, -1.5f), 255);
    const Vector2 before = Darkest();

    target->GetSceneObject().Parent()->GetTransform().SetPosition({-1, 0.5f, 0.5f});
    Step();
    const Vector2 after = Darkest();
    EXPECT_NEAR(after.x - before.x, -1, 0.15f);
    EXPECT_NEAR(after.y - before.y, 0.5f, 0.15f);
    EXPECT_EQ(widget->m_ShadowPanelMat->GetTexture(kMainTexture), widget->Shadowmap());
}

TEST_F(ProjectorShadow, DisablingLetsGoOfTheMapBeforeItGoesBack) {
    widget->SetTarget(&target->GetSceneObject().Parent()->GetTransform(), {-7, 10, -2}, 0);
    Step();
    const int inUse = RenderTexture::TemporariesInUse();
    widget->SetEnabled(false);
    EXPECT_FALSE(widget->Shadowmap());
    EXPECT_FALSE(widget->m_theShadowCamera->targetTexture);
    EXPECT_FALSE(widget->projectorMaterial->GetTexture("_ShadowTex"));
    EXPECT_FALSE(widget->m_ShadowPanelMat->GetTexture(kMainTexture));
    EXPECT_EQ(RenderTexture::TemporariesInUse(), inUse - 1);

    // Without a panel too; enabled again, it makes a map after the next frame's updates.
    widget->SetEnabled(true);
    widget->m_ShadowPanelMat = nullptr;
    Step();
    EXPECT_TRUE(widget->Shadowmap());
    widget->SetEnabled(false);
    EXPECT_FALSE(widget->Shadowmap());
}

}  // namespace
}  // namespace vorn
