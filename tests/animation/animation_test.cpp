#include "animation/animation.h"

#include <gmock/gmock.h>

#include "content/resources.h"
#include "support/packed_source.h"
#include "support/test_world.h"

namespace vorn {
namespace {

// Of a rotation about x, from -180 to 180 degrees, whichever sign its parts have.
float DegreesAboutX(Quaternion rotation) {
    return std::remainder(2 * std::atan2(rotation.x, rotation.w) / kRadiansPerDegree, 360.0f);
}

class Animations : public testing::Test, public TestWorld {
protected:
    Ref<AnimationClip> AddClip(const std::string& name, std::vector<ClipCurve> curves) {
        const Ref<AnimationClip> clip = New<AnimationClip>();
        clip->SetName(name);
        clip->SetCurves(std::move(curves));
        player->AddClip(*clip);
        return clip;
    }

    const std::vector<Keyframe> ramp = AnimationCurve::Linear(0, 0, 1, 30)->Keys();
    Ref<SceneObject> root = SceneObject::Create("root");
    Transform& icon = SceneObject::Create("icon", root)->GetTransform();
    Ref<Animation> player = root->AddComponent<Animation>();
};

TEST_F(Animations, AClipDrivesOnePartOfAMemberAndHoldsItsLastValue) {
    AddClip("grow", {{"icon", "Transform", "localScale.y", ramp}});
    EXPECT_FALSE(player->Play("shrink"));
    EXPECT_TRUE(player->Play("grow"));
    Step(10);
    EXPECT_LT(Distance(icon.LocalScale(), {1, 10, 1}), 1e-3f);
    Step(25);
    EXPECT_EQ(icon.LocalScale(), (Vector3{1, 30, 1}));
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(Animations, ALoopRunsUntilItsOwnCurveDisablesThePlayer) {
    AddClip("spin", {{"icon", "Transform", "localPosition.x", ramp}})->SetLoops(true);
    player->Play("spin");
    Step(35);
    EXPECT_NEAR(icon.LocalPosition().x, 5, 1e-3f);

    AddClip("off", {{"", "Animation", "enabled", {{0, 0}, {5, 0}}}});
    player->Play("off");
    Step();
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(Animations, CurvesThatFitNothingAreLeftOut) {
    AddClip("odd", {{"gone", "Transform", "localScale.x", ramp},
                    {"icon", "Transform", "localScale", ramp},
                    {"icon", "Transform", "localScale.z", ramp}});
    player->Play("odd");
    Step(31);
    EXPECT_EQ(icon.LocalScale(), (Vector3{1, 1, 30}));
    EXPECT_THAT(log.Warnings(),
                testing::ElementsAre(testing::HasSubstr("\"odd\" cannot animate \"localScale\"")));
}

// The keys go from no turn to +90 degrees about x, the second written with every sign turned, which is the
// same rotation: a clip turns the short way between them, whether its keys are straight, level, or at other
// times for each part.
TEST_F(Animations, ARotationTurnsTheShortWayBetweenKeysOfOppositeSigns) {
    // The keys of x, y, z and w.
    const std::map<std::string, std::array<std::string, 4>> clips = {
        {"straight",
         {"[[0, 0, 0, -0.70711], [1, -0.70711, -0.70711, 0]]", "[[0, 0], [1, 0]]", "[[0, 0], [1, 0]]",
          "[[0, 1, 0, -1.70711], [1, -0.70711, -1.70711, 0]]"}},
        {"level",
         {"[[0, 0], [1, -0.70711]]", "[[0, 0], [1, 0]]", "[[0, 0], [1, 0]]", "[[0, 1], [1, -0.70711]]"}},
        {"apart",
         {"[[0, 0, 0, -0.70711], [1, -0.70711, -0.70711, 0]]", "[[0, 0]]", "[[0, 0]]",
          "[[0, 1, 0, -1.70711], [1, -0.70711, -1.70711, 0], [2, -0.70711]]"}}};
    Files files;
    for (const auto& [name, keys] : clips) {
        std::vector<std::string> curves;
        for (int part = 0; part < 4; ++part) {
            curves.push_back(fmt::format(
                R"({{"path": "icon", "component": "Transform", "property": "localRotation.{}", "keys": {}}})",
                "xyzw"[part], keys[part]));
        }
        files["Resources/" + name + ".anim"] = fmt::format(R"({{"curves": [{}]}})", fmt::join(curves, ", "));
    }
    Install(files);

    for (const auto& [name, keys] : clips) {
        SCOPED_TRACE(name);
        icon.SetLocalRotation({});
        player->AddClip(*Resources::Load<AnimationClip>(name));
        player->Play(name);
        float turned = 0;
        for (int frame = 1; frame <= 30; ++frame) {
            Step();
            const float now = DegreesAboutX(icon.LocalRotation());
            EXPECT_GE(now, turned - 1e-3f) << "frame " << frame;
            turned = now;
            if (frame == 15) {
                EXPECT_NEAR(now, 45, 0.05f);
            }
        }
        EXPECT_NEAR(turned, 90, 0.05f);
        EXPECT_NEAR(Magnitude(Vector2{icon.LocalRotation().y, icon.LocalRotation().z}), 0, 1e-5f);
    }
}

}  // namespace
}  // namespace vorn
