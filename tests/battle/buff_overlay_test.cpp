/*
 * Tests the buff rings on an overlay and the glow on a hero's weapons. Each buff kind has a ring
 * and a list of icons; changing the icons updates the count of active kinds, and that count spaces
 * the rings in use. The glow is one ramp value shared by both weapons, raised or lowered in timed
 * steps and written to the material of the weapon that was asked for. Order matters there: a glow
 * call cancels the opposite ramp, and can cancel the pending return of a hidden weapon.
 */
#include "battle/buff_overlay.h"

#include <gmock/gmock.h>

#include "base/random.h"
#include "graphics/camera.h"
#include "graphics/renderer.h"
#include "support/script_world.h"
#include "support/test_screen.h"

namespace vorn {
namespace {

using testing::Contains;

class BuffIcons : public testing::Test, public ScriptWorld {
protected:
    BuffIcons() {
        // The prefabs have to be in place before activation, because that is when the rings are
        // made, one for each entry of buffPrefabList.
        overlay->SetActive(false);
        buffs = overlay->AddComponent<OverlayBuffController>();
        buffs->buffContainerPrefab = SceneObject::CreateTemplate("Ring");
        buffs->buffPrefabList = {std::vector<Ref<SceneObject>>{SceneObject::CreateTemplate("Burn"),
                                                               SceneObject::CreateTemplate("Shield"),
                                                               SceneObject::CreateTemplate("Haste")}};
        overlay->SetActive(true);
    }

    // The id indexes the lists unchecked, here and in the next two helpers, so it must be valid.
    // After RemoveAllBuff there are no rings to ask for until a buff is added again.
    Transform& Ring(int buffId) const { return *buffs->buffContainerList[buffId]; }
    int Icons(int buffId) const { return static_cast<int>(buffs->buffLevelList[buffId].size()); }
    float Height(int buffId) const { return Ring(buffId).LocalPosition().y; }

    const Ref<SceneObject> overlay = SceneObject::Create("Overlay");
    Ref<OverlayBuffController> buffs;
};

TEST_F(BuffIcons, RingsStackByHowManyKindsShowAndSpin) {
    ASSERT_EQ(buffs->buffContainerList.size(), 3U);
    EXPECT_EQ(Ring(0).GetSceneObject().Name(), "Ring(Clone)");
    // One kind sits at 0, two lie 0.5 apart and three spread over 0.75, with the lowest id on top.
    // Icons do not matter to this: the three of kind 1 count as one kind.
    buffs->AddBuff(0);
    EXPECT_EQ(Height(0), 0);
    buffs->AddBuff(2);
    EXPECT_FLOAT_EQ(Height(0), 0.25f);
    EXPECT_FLOAT_EQ(Height(2), -0.25f);
    buffs->SetBuffNum(1, 3);
    EXPECT_EQ(buffs->activeBuffCount, 3);
    EXPECT_FLOAT_EQ(Height(0), 0.375f);
    EXPECT_FLOAT_EQ(Height(1), 0);
    EXPECT_FLOAT_EQ(Height(2), -0.375f);

    // Three icons a third of a turn apart on the ring, flat.
    std::vector<float> angles;
    for (const Ref<SceneObject>& icon : buffs->buffLevelList[1]) {
        const Vector3 at = icon->GetTransform().LocalPosition();
        EXPECT_NEAR(Magnitude(at), 1, 1e-5f);
        EXPECT_EQ(at.y, 0);
        EXPECT_EQ(icon->Name(), "Shield(Clone)");
        angles.push_back(std::atan2(at.z, at.x) / kRadiansPerDegree);
    }
    ASSERT_EQ(angles.size(), 3U);
    // The angle jumps from 180 to -180, so a raw difference can come out as -240; Repeat brings it
    // back to 120.
    EXPECT_NEAR(Repeat(angles[1] - angles[0], 360), 120, 1e-3f);
    EXPECT_NEAR(Repeat(angles[2] - angles[1], 360), 120, 1e-3f);

    // The ring starts anywhere, the same place again for the same seed.
    const auto start = [&] {
        // Setting the same count again still lays the icons out anew, from a new random start.
        buffs->SetBuffNum(1, 3);
        return buffs->buffLevelList[1][0]->GetTransform().LocalPosition();
    };
    Random::InitState(7);
    const Vector3 seeded = start();
    Random::InitState(7);
    EXPECT_EQ(start(), seeded);
    // Without a new seed the generator goes on in its sequence, so this start differs.
    EXPECT_NE(start(), seeded);

    // A count of 0 takes the kind out, which leaves kinds 0 and 1 at 0.25 and -0.25. Removing from
    // the empty kind must not lower the count a second time.
    buffs->SetBuffNum(2, 0);
    EXPECT_EQ(buffs->activeBuffCount, 2);
    EXPECT_FLOAT_EQ(Height(1), -0.25f) << "the others spread again";
    buffs->RemoveBuff(2);
    EXPECT_EQ(buffs->activeBuffCount, 2) << "nothing to remove";

    // The spin is 20 degrees a second about y, so 1.5 s give 30. It also sets x back to 0, which
    // discards the tilt of 10.
    overlay->GetTransform().SetLocalEulerAngles({10, 0, 5});
    StepSeconds(1.5f);
    EXPECT_NEAR(overlay->GetTransform().LocalEulerAngles().y, 30, 0.5f);
    EXPECT_NEAR(overlay->GetTransform().LocalEulerAngles().x, 0, 1e-3f);
}

TEST_F(BuffIcons, CountsHoldUnderAnyOrderOfCalls) {
    // With three prefabs the valid ids are 0 to 2. Too high and negative ids end in the same
    // warning, once for each call.
    buffs->AddBuff(3);
    buffs->SetBuffNum(-1, 2);
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>(2, "@@buffId >= buffPrefabList.Count")));
    buffs->AddBuff(1);
    // The number is a total, not an addition: one icon and then 3 gives 3, not 4.
    buffs->SetBuffNum(1, 3);
    EXPECT_EQ(buffs->activeBuffCount, 1) << "more icons of an active kind";
    EXPECT_EQ(Icons(1), 3);
    buffs->SetBuffNum(1, -2);
    EXPECT_EQ(Icons(1), 0);
    EXPECT_EQ(buffs->activeBuffCount, 0) << "a negative count is none";

    buffs->AddBuff(0);
    buffs->AddBuff(0);
    // This drops the rings as well as the icons, so the next AddBuff has to build them again
    // before it can place anything.
    buffs->RemoveAllBuff();
    EXPECT_EQ(buffs->activeBuffCount, 0);
    EXPECT_TRUE(buffs->buffContainerList.empty());
    buffs->AddBuff(2);
    EXPECT_EQ(Icons(2), 1) << "the rings come back";
    EXPECT_EQ(buffs->buffContainerList.size(), 3U);
    EXPECT_EQ(buffs->activeBuffCount, 1);
    EXPECT_TRUE(buffs->buffLevelList[2][0]->IsWithin(*overlay));

    SetGlobal("buffs", Box(buffs));
    // The added prefab takes the next id, 3, and the rings built afterwards number four. Had the
    // earlier three stayed, the overlay would have seven children.
    Eval(R"(buffs:RemoveAllBuff()
            buffs:AddBuffPrefab(Engine.SceneObject('Frost'))
            buffs:SetBuffNum(3, 2))");
    EXPECT_EQ(Icons(3), 2);
    EXPECT_EQ(buffs->activeBuffCount, 1);
    Step();
    EXPECT_EQ(overlay->GetTransform().ChildCount(), 4) << "the old rings went with their icons";
}

// A weapon of the model shader, lit by nothing, so that its glow alone shows.
class WeaponGlow : public testing::Test, public ScriptWorld {
protected:
    // The weapons are set before activation, since their materials are taken from them without
    // waiting for a Step.
    WeaponGlow() {
        hero->SetActive(false);
        view = hero->AddComponent<HeroViewController>();
        view->weapon1 = Weapon("Sword");
        view->weapon2 = Weapon("Shield");
        hero->SetActive(true);
    }

    Ref<SceneObject> Weapon(const std::string& name) const {
        const Ref<SceneObject> weapon = SceneObject::Create(name, hero);
        const Ref<MeshRenderer> renderer = weapon->AddComponent<MeshRenderer>();
        renderer->mesh = &Mesh::UnitQuad();
        const Ref<Material> material = New<Material>(Shader::Require("Model/Lit"));
        material->SetColor("_Color", {1, 0, 0, 1});
        material->SetColor("_AmbientSky", kBlack);
        material->SetColor("_AmbientGround", kBlack);
        material->SetFloat("_Cull", 0);
        renderer->SetSharedMaterial(material);
        shared = material;
        return weapon;
    }

    // Reads what the material holds and not the ramp value, so a test can tell the two apart.
    float Glow(int weapon) const {
        return (weapon == 1 ? view->weaponMat1 : view->weaponMat2)->GetFloat("_GlowIntensity");
    }

    const Ref<SceneObject> hero = SceneObject::Create("Hero");
    Ref<HeroViewController> view;
    mutable Ref<Material> shared;
};

TEST_F(WeaponGlow, TheGlowRampsInStepsAndItsPropertyLightsTheWeapon) {
    ASSERT_TRUE(view->weaponMat1);
    EXPECT_NE(view->weaponMat1, shared) << "each weapon its own";
    // The ramp takes one second in thirty steps, so both the interval and the rise per step are a
    // thirtieth.
    EXPECT_FLOAT_EQ(view->repeatRate, 1.0f / 30);
    EXPECT_FLOAT_EQ(view->deltaIntensityUp, 1.0f / 30);

    const TestScreen screen(40, 40);
    const Ref<Camera> camera = SceneObject::Create("eye")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({0.5f, 0.5f, -3});
    // Both quads lie in the same place. With the second hidden, the middle pixel shows the first
    // weapon, whose point (0.5, 0.5) is straight ahead of the camera.
    view->weapon2->SetActive(false);
    Step();
    const Color32 dark = TestScreen::Pixel(20, 20);
    EXPECT_LT(dark.r, 80);

    view->BeginWeaponGlow1();
    EXPECT_FLOAT_EQ(Glow(1), 1.0f / 30) << "the first step at once";
    StepSeconds(0.5f);
    EXPECT_NEAR(view->glowIntensity, 0.5f, 0.05f) << "a step a thirtieth of a second";
    // That makes 1.1 s in all, past the one second ramp, so the value has to stop at 1.
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(view->glowIntensity, 1);
    EXPECT_FLOAT_EQ(Glow(1), 1);
    EXPECT_EQ(Glow(2), 0);
    Step();
    TestScreen::Keep("weapon-glow");
    EXPECT_GT(TestScreen::Pixel(20, 20).r, dark.r + 150);
    EXPECT_GT(TestScreen::Pixel(20, 20).g, dark.g + 100) << "half white";

    // The way down starts from the shared value of 1, although the second weapon's own glow was
    // still 0. The first weapon keeps what was last written to it.
    view->EndWeaponGlow2();
    StepSeconds(0.5f);
    EXPECT_NEAR(view->glowIntensity, 0.5f, 0.05f) << "one ramp value for both weapons";
    EXPECT_FLOAT_EQ(Glow(1), 1);
    EXPECT_FLOAT_EQ(Glow(2), view->glowIntensity);

    // Thirty steps of a thirtieth make the whole ramp, whatever the rounding.
    view->glowIntensity = 0;
    // Called directly with no Step between, so the timed ramp down cannot interfere. A thirtieth
    // is not exact in binary, yet the thirtieth step must land on exactly 1; after 29 steps the
    // value is about 0.967.
    for (int step = 1; step < 30; ++step) view->GlowUpStep();
    EXPECT_LT(view->glowIntensity, 1);
    view->GlowUpStep();
    EXPECT_EQ(view->glowIntensity, 1);

    // With a ramp time of 0 the glow is full at once, with no steps in between.
    view->glowUpTime = 0;
    view->BeginWeaponGlow2();
    EXPECT_EQ(Glow(2), 1);
    EXPECT_EQ(view->glowIntensity, 1) << "the value goes with the property";
    Step(3);
    EXPECT_EQ(Glow(2), 1) << "the ramp down was cancelled";
    view->EndWeaponGlow2();
    EXPECT_NEAR(Glow(2), 29.0f / 30, 1e-5f) << "and the next one starts from the top";
}

TEST_F(WeaponGlow, AHiddenWeaponComesBackAfterTenSecondsUnlessAGlowCallComesFirst) {
    view->HideWeapon();
    StepSeconds(5);
    EXPECT_FALSE(view->weapon1->ActiveFlag());
    // Hiding again at 5 s does not restart the wait, so the weapon is back at 10.1 s.
    view->HideWeapon();
    StepSeconds(5.1f);
    EXPECT_TRUE(view->weapon1->ActiveFlag()) << "ten seconds after the first";
    view->HideWeapon();
    EXPECT_TRUE(view->weapon2->ActiveFlag()) << "only the first weapon hides";
    StepSeconds(2);
    // The glow call cancels the pending return: 2 + 9 = 11 s after hiding, the weapon is still
    // hidden.
    view->EndWeaponGlow1();
    StepSeconds(9);
    EXPECT_FALSE(view->weapon1->ActiveFlag());

    view->SetEnabled(false);
    view->SetEnabled(true);
    EXPECT_TRUE(view->weapon1->ActiveFlag()) << "enabling shows both";

    SetGlobal("view", Box(view));
    // Each of these calls has to cope with a weapon that is null, from a script and on a bare
    // controller alike.
    Eval("view.weapon1 = nil; view:HideWeapon(); view:BeginWeaponGlow1(); view:ShowWeapon()");
    const Ref<HeroViewController> bare = SceneObject::Create("bare")->AddComponent<HeroViewController>();
    bare->BeginWeaponGlow1();
    bare->HideWeapon();
    // Waits beyond the ten seconds, so that a delayed return would also have run without a weapon.
    StepSeconds(11);
    EXPECT_EQ(bare->glowIntensity, 0) << "no weapon, no glow";
}

}  // namespace
}  // namespace vorn
