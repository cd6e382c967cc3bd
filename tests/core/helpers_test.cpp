#include <gmock/gmock.h>

#include "core/helpers/gesture_handler.h"
#include "core/helpers/transform_ex.h"
#include "core/helpers/value_tweener.h"
#include "graphics/renderer.h"
#include "particles/particle_system.h"
#include "scene/layers.h"
#include "support/script_world.h"
#include "support/test_input.h"
#include "support/test_quads.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Helpers : public testing::Test, public ScriptWorld, public TestInput {};

TEST_F(Helpers, AGestureHandlerHandsTheTouchInputsFingersToItsCallbacksWhileEnabled) {
    Eval(R"(
        notes = {}
        handler = Engine.SceneObject('Touch'):AddComponent(typeof(GameApp.Util.GestureHandler))
        handler.enabled = false
        handler.onFingerDown = function(finger) notes[#notes + 1] = 'down ' .. finger.index end
        handler.onFingerTap = function(finger) notes[#notes + 1] = 'tap ' .. finger.index end
        handler.onGesture = function(fingers) notes[#notes + 1] = 'gesture ' .. fingers.Count end
        handler.enabled = true
        function TakeNotes()
            local taken = table.concat(notes, ', ')
            notes = {}
            return taken
        end)");
    Tap({40, 60});
    Step();
    EXPECT_EQ(Eval("return TakeNotes()").As<std::string>(), "down 0, gesture 1, tap 0");

    // Disabled, then destroyed, it listens no more, and letting go twice is no matter.
    Eval("handler.enabled = false; Engine.Object.Destroy(handler.gameObject)");
    Step();
    Tap({40, 60});
    Step();
    EXPECT_EQ(Eval("return TakeNotes()").As<std::string>(), "");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Helpers, AValueTweenerEasesOutAndEndsExactlyOnItsTarget) {
    std::vector<Vector3> values;
    int finished = 0;
    const Ref<SceneObject> object = SceneObject::Create("Tweened");
    ValueTweener::ValueTo(object, {0, 0, 0}, {30, 60, -30}, 1,
                          Action<Vector3>([&](Vector3 v) { values.push_back(v); }),
                          Action<>([&] { ++finished; }));
    Step(40);
    ASSERT_EQ(values.size(), 30u);
    EXPECT_EQ(values.back(), (Vector3{30, 60, -30}));
    EXPECT_EQ(finished, 1);
    // A quarter of the way in time is seven sixteenths of the way there.
    EXPECT_NEAR(ValueTweener::QuadOut({}, {16, 0, 0}, 1, 0.25f).x, 7, 1e-5f);
    EXPECT_LT(values[14].x - values[13].x, values[1].x - values[0].x);
    EXPECT_FALSE(object->GetComponent<ValueTweener>()->Enabled());
}

TEST_F(Helpers, LayersGoByNameToTheActiveObjectsBelow) {
    Layers::SetName(8, "Heroes");
    const Ref<SceneObject> root = SceneObject::Create("Root");
    const Ref<SceneObject> shown = SceneObject::Create("Shown", root);
    const Ref<SceneObject> hidden = SceneObject::Create("Hidden", root);
    hidden->SetActive(false);
    SetGlobal("root", root);
    Eval("TransformUtility.SetLayerRecursiveByName(root, 'Heroes')");
    EXPECT_EQ(root->Layer(), 8);
    EXPECT_EQ(shown->Layer(), 8);
    EXPECT_EQ(hidden->Layer(), 0);
    EXPECT_THAT(ErrorOf("TransformUtility.SetLayerRecursiveByName(root, 'Nobody')"), HasSubstr("\"Nobody\""));
    Eval("TransformUtility.SetLayerRecursiveByName(root, 'Default')");
    EXPECT_EQ(shown->Layer(), 0);
    Layers::SetName(8, "");
}

TEST_F(Helpers, TransformUtilityFindsActiveChildrenAndListsTheRenderersInTheirOrder) {
    const Ref<SceneObject> root = SceneObject::Create("Root");
    const Ref<SceneObject> hidden = SceneObject::Create("Twin", root);
    hidden->SetActive(false);
    const Ref<SceneObject> arm = SceneObject::Create("Arm", root);
    const Ref<SceneObject> twin = SceneObject::Create("Twin", arm);
    const Ref<SceneObject> sparks = SceneObject::Create("Sparks", root);
    sparks->AddComponent<ParticleSystem>();
    const Ref<MeshRenderer> quad = AddQuad({0, 0, 10, 10}, Color{1, 1, 1, 1});
    quad->GetTransform().SetParent(Ref<Transform>(&twin->GetTransform()));
    SetGlobal("root", root);

    EXPECT_EQ(Eval("return TransformUtility.GetChildTransformByName(root, 'Twin')").As<Ref<Transform>>(),
              Ref<Transform>(&twin->GetTransform()));
    EXPECT_TRUE(Eval("return TransformUtility.GetChildTransformByName(root, 'twin') == nil").As<bool>());
    EXPECT_EQ(Eval(R"(
        local list = TransformUtility.GetAllRenderers(root)
        local names = {}
        list:ForEach(function(renderer) names[#names + 1] = renderer.gameObject.name end)
        local found = list:Find(function(renderer) return renderer.gameObject.name == 'Sparks' end)
        list:Sort(function(a, b) return a.gameObject.name < b.gameObject.name and 1 or -1 end)
        return table.concat(names, ' ') .. ', ' .. found.gameObject.name .. ', ' .. list[0].gameObject.name
            .. ', ' .. TransformUtility.GetAllRenderersList(root).Length
            .. ', ' .. TransformUtility.GetAllRenderers(nil).Count
            .. ', ' .. TransformUtility.GetAllMaterials(root).Length)")
                  .As<std::string>(),
              "Quad Sparks, Sparks, Sparks, 2, 0, 1");
    Eval("gone = Engine.SceneObject('Gone'); Engine.Object.Destroy(gone)");
    EXPECT_FALSE(Eval("return TransformUtility.IsSceneObjectDestroyed(root)").As<bool>());
    Step();
    EXPECT_TRUE(Eval("return TransformUtility.IsSceneObjectDestroyed(gone)").As<bool>());
    EXPECT_TRUE(Eval("return TransformUtility.IsTransformtDestroyed(nil)").As<bool>());
}

TEST_F(Helpers, TransformExPlacesAChildAndCarriesTheLayerDown) {
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    parent->SetLayer(5);
    parent->GetTransform().SetPosition({10, 0, 0});
    const Ref<SceneObject> child = SceneObject::Create("Child");
    child->GetTransform().SetPosition({3, 4, 5});
    child->GetTransform().SetLocalScale({2, 2, 2});
    const Ref<SceneObject> grandchild = SceneObject::Create("Grandchild", child);
    TransformEx::AddChild(Ref<Transform>(&parent->GetTransform()), child, true);
    EXPECT_EQ(child->Parent(), parent);
    EXPECT_EQ(child->GetTransform().Position(), (Vector3{10, 0, 0}));
    EXPECT_EQ(child->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(grandchild->Layer(), 5);
    TransformEx::SetVisible(Ref<Transform>(&child->GetTransform()), false);
    EXPECT_EQ(child->GetTransform().LocalScale(), (Vector3{}));
    TransformEx::AddChild(nullptr, child, true);

    const Ref<RectTransform> canvas = RectTransform::Create("Canvas");
    canvas->SetSizeDelta({200, 100});
    canvas->SetLocalScale({0, 0, 0});
    const Ref<RectTransform> box = RectTransform::Create("Box", canvas->GetSceneObject());
    log.Clear();
    EXPECT_EQ(RectTransformEx::GetRect(*box, *canvas).width, 0);
    EXPECT_EQ(RectTransformEx::GetRect(*box, *canvas).height, 0);
    EXPECT_EQ(log.Warnings().size(), 1u);
    canvas->SetLocalScale({2, 2, 2});
    RectTransformEx::SetParentFull(box, canvas);
    const Rect rect = RectTransformEx::GetRect(*box, *canvas);
    EXPECT_EQ(rect.width, 200);
    EXPECT_EQ(rect.x, 0);
}

}  // namespace
}  // namespace vorn
