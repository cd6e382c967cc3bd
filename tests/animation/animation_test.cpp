#include "animation/animation.h"

#include <gmock/gmock.h>

#include "support/test_world.h"

namespace vorn {
namespace {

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

}  // namespace
}  // namespace vorn
