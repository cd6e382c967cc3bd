#include <gmock/gmock.h>

#include "scene/scene_object.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using testing::FloatNear;

MATCHER_P(IsAbout, expected, "") {
    return Distance(arg, expected) < 1e-4f;
}

class Poses : public testing::Test, public TestWorld {};

TEST_F(Poses, ANegativeScaleMirrors) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    parent->GetTransform().SetLocalScale({-2, 1, 1});
    const Ref<SceneObject> child = SceneObject::Create("child", parent);
    child->GetTransform().SetLocalPosition({1, 0, 0});
    EXPECT_THAT(child->GetTransform().Position(), IsAbout(Vector3{-2, 0, 0}));
    EXPECT_THAT(child->GetTransform().WorldScale(), IsAbout(Vector3{-2, 1, 1}));
    EXPECT_THAT(child->GetTransform().InverseTransformPoint({-4, 0, 0}), IsAbout(Vector3{1, 0, 0}));
}

TEST_F(Poses, AChangeOfPlaceStaysFlaggedUntilItsUserClearsTheFlag) {
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    const Ref<SceneObject> child = SceneObject::Create("Child", parent);
    Transform& own = child->GetTransform();
    EXPECT_TRUE(own.HasChanged());
    own.SetHasChanged(false);
    Step();
    EXPECT_FALSE(own.HasChanged());

    // Moving the parent moves the child, even when nothing has read where either is.
    parent->GetTransform().SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(own.HasChanged());
    own.SetHasChanged(false);
    parent->GetTransform().SetLocalPosition({2, 0, 0});
    EXPECT_TRUE(own.HasChanged());
    // A change of the child is not the parent's.
    parent->GetTransform().SetHasChanged(false);
    own.SetLocalScale({2, 2, 2});
    EXPECT_FALSE(parent->GetTransform().HasChanged());
    // Setting what is there already changes nothing, and a new parent is a change.
    own.SetHasChanged(false);
    own.SetLocalScale({2, 2, 2});
    EXPECT_FALSE(own.HasChanged());
    child->SetParent(nullptr);
    EXPECT_TRUE(own.HasChanged());
    own.SetHasChanged(false);
    own.SetHasChanged(true);
    EXPECT_TRUE(own.HasChanged());
}

}  // namespace
}  // namespace vorn
