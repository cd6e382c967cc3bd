#include <gmock/gmock.h>

#include "base/random.h"
#include "battle/card_animations.h"
#include "battle/custom_emitter.h"
#include "battle/gold_exp_controller.h"
#include "resources/pool.h"
#include "support/script_world.h"
#include "uikit/rect_transform.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

MATCHER_P(Near, expected, "is near " + testing::PrintToString(expected)) {
    return Distance(arg, expected) < 1e-3f;
}

class RewardMotions : public testing::Test, public ScriptWorld {
protected:
    // Made inactive, so that its fields can be set before it wakes.
    template <class T>
    static Ref<T> Sleeping(const std::string& name, const Ref<SceneObject>& parent = nullptr) {
        const Ref<SceneObject> object = SceneObject::Create(name, parent);
        object->SetActive(false);
        return object->AddComponent<T>();
    }

    // Its pool keeps it out of sight.
    static Ref<SceneObject> UiTemplate(const std::string& name) {
        return RectTransform::Create(name)->GetSceneObject();
    }
};

TEST_F(RewardMotions, ADropLandsEachKindOnItsGroundAroundThePointAndKeepsEarlierDrops) {
    const Ref<GoldExpController> drop = Sleeping<GoldExpController>("drop");
    drop->goldItem.prefab = SceneObject::Create("Gold");
    drop->expItem.prefab = SceneObject::Create("Exp");
    drop->GetSceneObject().SetActive(true);
    SetGlobal("drop", Box(drop));

    // A drop before the first frame is kept through it.
    Eval("drop:Spawn(Engine.Vector3(4, 9, -2), 2, 1, 0)");
    Step();
    const auto heights = [&] {
        std::vector<float> heights;
        for (const Ref<Transform>& item : drop->Items()) {
            EXPECT_EQ(item->Parent(), Ref(drop->GetTransform()));
            EXPECT_EQ(item->Position().x, 4);
            EXPECT_EQ(item->Position().z, -2);
            heights.push_back(item->Position().y);
        }
        return heights;
    };
    EXPECT_THAT(heights(), ElementsAre(2.8f, 2.8f, 3.1f));
    EXPECT_THAT(drop->Kinds(), ElementsAre(0, 0, 1));
    EXPECT_THAT(drop->numList, ElementsAre(2, 1, 0));
    for (std::size_t i = 0; i < drop->Items().size(); ++i) {
        EXPECT_THAT(drop->FlyTimes()[i], testing::AllOf(testing::Ge(0.8f), testing::Le(1.5f)));
        EXPECT_THAT(drop->Delays()[i], testing::AllOf(testing::Ge(0.0f), testing::Le(0.5f)));
    }
    EXPECT_NE(drop->Items()[0]->LocalRotation(), drop->Items()[1]->LocalRotation());

    // Stones have no template here: they are left out, with one warning.
    Eval("drop:Spawn(Engine.Vector3(0, 0, 0), 0, 1, 5)");
    EXPECT_EQ(drop->ItemCount(), 4);
    EXPECT_THAT(drop->numList, ElementsAre(0, 1, 5));
    EXPECT_EQ(std::ranges::count_if(log.Warnings(),
                                    [](const std::string& line) {
                                        return line ==
                                               "@@GoldExpController drop: reward kind 2 has no prefab";
                                    }),
              1);
    // Counts that no screen could show are refused, however large, and change nothing.
    EXPECT_THAT(ErrorOf("drop:Spawn(Engine.Vector3(0, 0, 0), 2147483647, 1, 0)"),
                HasSubstr("a drop of 2147483648 items is more than 10000"));
    EXPECT_EQ(drop->ItemCount(), 4);

    // Taking the items away empties every record, and disabling does the same.
    const Ref<SceneObject> first = drop->Items()[0]->GetSceneObject();
    Eval("drop:StartFly()");
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(drop->GetTransform().ChildCount(), 0);
    EXPECT_TRUE(drop->FlyTimes().empty() && drop->Delays().empty() && drop->Kinds().empty());
    Eval("drop:Spawn(Engine.Vector3(0, 0, 0), 1, 0, 0)");
    drop->SetEnabled(false);
    Step();
    EXPECT_EQ(drop->ItemCount(), 0);
    EXPECT_TRUE(drop->FlyTimes().empty());
}

TEST_F(RewardMotions, ATestingDropSpawnsEveryKindAtTheControllerBeforeTheFirstFrame) {
    const Ref<GoldExpController> drop = Sleeping<GoldExpController>("drop");
    drop->GetTransform().SetPosition({1, 0, 1});
    for (ResourceItem* item : {&drop->goldItem, &drop->expItem, &drop->stoneItem}) {
        item->prefab = SceneObject::Create("item");
    }
    drop->isTesting = true;
    drop->testSpawnNum = 3;
    drop->GetSceneObject().SetActive(true);
    Step();
    EXPECT_THAT(drop->Kinds(), ElementsAre(0, 0, 0, 1, 1, 1, 2, 2, 2));
    EXPECT_EQ(drop->Items().back()->Position(), Vector3(1, 3.2f, 1));
}

// A unit along the camera's ray through the counter, not a unit deep: off the middle that is nearer.
TEST_F(RewardMotions, AFlightEndsAUnitFromTheCameraAlongItsRayThroughTheCounter) {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({1, 2, 3});
    camera->fieldOfView = 60;
    for (const Vector2 counter : {Vector2{0.5f, 0.5f}, Vector2{0.9f, 0.95f}, Vector2{0, 0}}) {
        const Vector3 target = GoldExpController::FlightTarget(*camera, counter);
        EXPECT_NEAR(Distance(target, camera->GetTransform().Position()), 1, 1e-5f);
        const Vector3 far = camera->WorldPointFromViewport(ToVector3(counter, 10));
        EXPECT_NEAR(Magnitude(Cross(target - Vector3{1, 2, 3}, far - Vector3{1, 2, 3})), 0, 1e-4f);
    }
    EXPECT_NEAR(Distance(GoldExpController::FlightTarget(*camera, {0.5f, 0.5f}), {1, 2, 4}), 0, 1e-5f);
    EXPECT_LT(GoldExpController::FlightTarget(*camera, {0.9f, 0.95f}).z, 3.99f);

    // Without perspective the rays run side by side, from the camera's plane.
    camera->orthographic = true;
    camera->orthographicSize = 2;
    EXPECT_NEAR(Distance(GoldExpController::FlightTarget(*camera, {0.5f, 1}), {1, 4, 4}), 0, 1e-5f);
}

class Emitters : public RewardMotions {
protected:
    // Counts what it emits in Lua, by frame.
    Ref<CustomEmitter> Emitter(std::vector<Ref<SceneObject>> templates) {
        const Ref<CustomEmitter> emitter = Sleeping<CustomEmitter>("emitter");
        emitter->emitObjects = std::move(templates);
        emitter->GetSceneObject().SetActive(true);
        SetGlobal("emitter", Box(emitter));
        Eval(R"(
            emitted, frames = {}, {}
            emitter.onEmitGameObject = function(object)
                emitted[#emitted + 1] = object
                frames[#frames + 1] = Engine.Time.frameCount
            end
        )");
        return emitter;
    }

    int Emitted() const { return Eval("return #emitted").As<int>(); }
    Ref<SceneObject> EmittedObject(int index) const {
        return Eval(fmt::format("return emitted[{}]", index + 1)).As<Ref<SceneObject>>();
    }
};

TEST_F(Emitters, ARunEmitsAtItsRateAtMostOnceAFrameAndStopsAfterItsDuration) {
    const Ref<CustomEmitter> emitter = Emitter({UiTemplate("Spark")});
    emitter->duration = 1;
    emitter->StartEmit();
    // At one a second, the one emission and the stop come in the frame that first passes the second.
    for (int frame = 0; frame < 29; ++frame) Step();
    EXPECT_EQ(Emitted(), 0);
    EXPECT_EQ(emitter->status, CustomEmitter::Status::Run);
    Step();
    EXPECT_EQ(Emitted(), 1);
    EXPECT_EQ(emitter->status, CustomEmitter::Status::Stop);
    StepSeconds(1);
    EXPECT_EQ(Emitted(), 1);

    // At ten a second, about ten in a second's run, none of them in one frame with another.
    Eval("emitted, frames = {}, {}; emitter.generateSpeed = 10; emitter:StartEmit()");
    StepSeconds(1.2f);
    EXPECT_THAT(Emitted(), testing::AllOf(testing::Ge(9), testing::Le(10)));
    EXPECT_EQ(
        Eval("for i = 2, #frames do if frames[i] == frames[i - 1] then return false end end return true"),
        Box(true));
}

TEST_F(Emitters, ObjectsTravelOutFromTheCentreAndGoBackToTheirPoolsAfterTheirLife) {
    const Ref<CustomEmitter> emitter = Emitter({UiTemplate("Star"), UiTemplate("Ring")});
    EXPECT_TRUE(Pool::HasPool("Star") && Pool::HasPool("Ring"));
    // The run ends before the first object's life does, so that nothing fetches it again.
    emitter->generateSpeed = 30;
    emitter->duration = 1;
    emitter->innerRadius = 10;
    emitter->outterRadius = 40;
    emitter->speed = 60;
    emitter->life = 1;
    emitter->StartEmit();
    Step(2);
    const Ref<SceneObject> first = EmittedObject(0);
    const Ref<RectTransform> rect = RectTransform::Of(*first);
    EXPECT_EQ(rect->Parent(), Ref(emitter->GetTransform()));
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_EQ(rect->Pivot(), Vector2(0.5f, 0.5f));
    EXPECT_THAT(Magnitude(rect->AnchoredPosition()), FloatNear(10, 1e-3f));
    const Vector2 direction = Normalized(rect->AnchoredPosition());
    StepSeconds(0.6f);
    // 30 units at 60 a second take half a second.
    EXPECT_THAT(rect->AnchoredPosition(), Near(direction * 40));
    StepSeconds(0.5f);
    const Ref<Transform> holder = first->GetTransform().Parent();
    EXPECT_THAT(holder->GetSceneObject().Name(), testing::AnyOf("Star", "Ring"));
    EXPECT_EQ(holder->Parent()->GetSceneObject().Name(), "_Pool");
    EXPECT_FALSE(first->ActiveInHierarchy());

    // Both templates are emitted.
    std::set<std::string> names;
    for (int i = 0; i < Emitted(); ++i) names.insert(EmittedObject(i)->Name());
    EXPECT_EQ(names.size(), 2);
}

TEST_F(Emitters, AReversedObjectComesInAndATweenLongerThanItsLifeEndsWithIt) {
    const Ref<CustomEmitter> emitter = Emitter({UiTemplate("Star")});
    emitter->isReverse = true;
    emitter->innerRadius = 0;
    emitter->outterRadius = 100;
    emitter->speed = 50;
    emitter->life = 0.5f;
    emitter->generateSpeed = 25;
    emitter->StartEmit();
    Step(2);
    const Ref<RectTransform> rect = RectTransform::Of(*EmittedObject(0));
    EXPECT_THAT(Magnitude(rect->AnchoredPosition()), FloatNear(100, 1e-3f));
    emitter->StopEmit();
    // A fifth of its two seconds' way in, eased.
    StepSeconds(0.4f);
    EXPECT_THAT(Magnitude(rect->AnchoredPosition()), testing::AllOf(testing::Gt(50), testing::Lt(90)));
    StepSeconds(0.2f);
    // Back in its pool, where it stays put.
    const Vector2 recycled = rect->AnchoredPosition();
    StepSeconds(1);
    EXPECT_EQ(rect->AnchoredPosition(), recycled);
    EXPECT_NE(rect->Parent(), Ref(emitter->GetTransform()));
}

TEST_F(Emitters, OneWithoutTemplatesWarnsAndEmitsNothingAndOnePausedGoesOn) {
    const Ref<CustomEmitter> empty = Emitter({});
    EXPECT_THAT(log.Warnings(), testing::Contains("emit list null"));
    Eval("emitter:StartEmit()");
    StepSeconds(2);
    EXPECT_EQ(Emitted(), 0);

    const Ref<CustomEmitter> emitter = Sleeping<CustomEmitter>("awake");
    emitter->emitObjects = {UiTemplate("Star")};
    emitter->playOnAwake = true;
    emitter->duration = 3;
    emitter->GetSceneObject().SetActive(true);
    EXPECT_EQ(emitter->status, CustomEmitter::Status::Run);
    StepSeconds(0.5f);
    emitter->PauseEmit();
    const float ran = emitter->runTime;
    StepSeconds(5);
    EXPECT_EQ(emitter->runTime, ran);
    emitter->StartEmit();
    StepSeconds(2.4f);
    EXPECT_EQ(emitter->status, CustomEmitter::Status::Run);
    StepSeconds(0.2f);
    EXPECT_EQ(emitter->status, CustomEmitter::Status::Stop);
    EXPECT_EQ(emitter->runTime, 0);
}

TEST_F(RewardMotions, ASpiralTurnsAboutItsAxisWhileItClosesInOnThePoint) {
    const Ref<ModelBlackHoleSpiralRotation> spiral = Sleeping<ModelBlackHoleSpiralRotation>("model");
    spiral->GetTransform().SetPosition({5, 1, 0});
    spiral->RotationPoint = {3, 1, 0};
    spiral->RotationOrientation = {0, 3, 0};
    spiral->Angle = 720;
    spiral->Duration = 0.8f;
    spiral->Cure = AnimationCurve::Linear(0, 0, 1, 1);
    spiral->GetSceneObject().SetActive(true);
    SetGlobal("spiral", Box(spiral));
    Eval("spiral:StartMove()");
    EXPECT_EQ(Eval("return spiral.OriginalPos"), Box(Vector3(5, 1, 0)));

    // Each frame is 1/24 of the way: a quarter turn at 1/8, half a turn at 1/4, a whole one at 1/2.
    const auto at = [&](int frames) {
        Step(frames);
        return spiral->GetTransform().Position() - spiral->RotationPoint;
    };
    EXPECT_THAT(at(3), Near(Vector3(0, 0, -2) * (1 - 1 / 64.0f)));
    EXPECT_THAT(at(3), Near(Vector3(-2, 0, 0) * (1 - 1 / 16.0f)));
    EXPECT_THAT(at(6), Near(Vector3(2, 0, 0) * 0.75f));
    EXPECT_THAT(at(12), Near(Vector3()));
    EXPECT_EQ(Eval("return spiral.bStart"), Box(true));
    Step();
    EXPECT_EQ(Eval("return spiral.bStart"), Box(false));
}

TEST_F(RewardMotions, ASpiralUnderAParentStartsWhereItStandsAndMovesWithTheParent) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    const Ref<ModelBlackHoleSpiralRotation> spiral = Sleeping<ModelBlackHoleSpiralRotation>("model", parent);
    spiral->GetTransform().SetPosition({12, 0, 0});
    spiral->GetSceneObject().SetActive(true);
    // The empty curve holds it at progress 0: where it started.
    spiral->StartMove();
    Step(2);
    EXPECT_THAT(spiral->GetTransform().Position(), Near(Vector3(12, 0, 0)));
    parent->GetTransform().SetPosition({0, 0, 5});
    Step();
    EXPECT_THAT(spiral->GetTransform().Position(), Near(Vector3(2, 0, 5)));
    EXPECT_EQ(spiral->GetOriginalPos(), Vector3(12, 0, 0));
}

TEST_F(RewardMotions, ABrokenPieceLeavesItsPlaceInTwoStagesAndThenStays) {
    const Ref<SceneObject> card = SceneObject::Create("card");
    card->GetTransform().SetPosition({0, 10, 0});
    const Ref<BrokenCardAnimation> piece = Sleeping<BrokenCardAnimation>("piece", card);
    piece->oldLocalPos = {2, 0, 0};
    piece->newWorldPos1 = {4, 12, 0};
    piece->newWorldPos2 = {4, 20, 0};
    piece->GetSceneObject().SetActive(true);
    const std::pair<float, float> progress[] = {{0.5f, 0}, {1, 0}, {1, 0.25f}, {0.5f, 0.5f}, {1, 1}, {0, 0}};
    std::vector<Vector3> positions;
    for (const auto& [first, second] : progress) {
        piece->Progress1 = first;
        piece->Progress2 = second;
        Step();
        positions.push_back(piece->GetTransform().Position());
    }
    EXPECT_THAT(positions,
                ElementsAre(Near(Vector3(3, 11, 0)), Near(Vector3(4, 12, 0)), Near(Vector3(4, 14, 0)),
                            Near(Vector3(4, 14, 0)), Near(Vector3(4, 20, 0)), Near(Vector3(4, 20, 0))));
    EXPECT_TRUE(piece->bFinish);
    EXPECT_EQ(piece->oldWorldPos, Vector3(2, 10, 0));
}

TEST_F(RewardMotions, ACardCoreBorrowsItsTargetWhileShownAndGivesItBack) {
    const Ref<CardCoreSkeleton> core = Sleeping<CardCoreSkeleton>("core");
    const Ref<SceneObject> skeleton = SceneObject::Create("Skeleton", core->GetSceneObject());
    core->camera = SceneObject::Create("eye", core->GetSceneObject())->AddComponent<Camera>();
    core->GetSceneObject().SetActive(true);
    const int before = RenderTexture::TemporariesInUse();
    Step();
    SetGlobal("core", Box(core));
    const Ref<RenderTexture> shown = Eval("return core.CoreRenderTexture").As<Ref<RenderTexture>>();
    EXPECT_EQ(shown->Width(), 512);
    EXPECT_EQ(shown->Height(), 512);
    EXPECT_FALSE(shown->HasDepth());
    EXPECT_EQ(core->camera->targetTexture, shown);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), before + 1);

    Eval("core:Hide()");
    EXPECT_FALSE(core->camera->Enabled());
    EXPECT_FALSE(core->camera->targetTexture);
    EXPECT_FALSE(skeleton->ActiveFlag());
    EXPECT_EQ(RenderTexture::TemporariesInUse(), before);
    Eval("core:Show()");
    EXPECT_TRUE(core->camera->Enabled() && skeleton->ActiveFlag());
    EXPECT_TRUE(core->camera->targetTexture);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), before + 1);

    // Without a camera, only the child is shown and hidden; destroying it hides it.
    core->camera->GetSceneObject().Destroy();
    Eval("core:Hide(); core:Show()");
    EXPECT_TRUE(skeleton->ActiveFlag());
    core->GetSceneObject().Destroy();
    Step();
    EXPECT_EQ(RenderTexture::TemporariesInUse(), before);
}

}  // namespace
}  // namespace vorn
