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

}  // namespace
}  // namespace vorn
