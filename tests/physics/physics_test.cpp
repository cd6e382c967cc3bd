/*
 * Casts rays and overlap spheres at small scenes whose distances can be worked out by hand, first
 * from C++ and then from a script. The later tests go the whole way from a touch: the panel's tap
 * or drag becomes a ray from the camera, the raycaster finds a collider, and the card on it notes
 * the events that reach it.
 */
#include "physics/physics.h"

#include <gmock/gmock.h>

#include <random>

#include "graphics/camera.h"
#include "graphics/renderer.h"
#include "physics/mesh_collider.h"
#include "support/script_world.h"
#include "support/touch_panel.h"
#include "uikit/events/handlers.h"
#include "uikit/events/raycaster.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Queries : public testing::Test, public ScriptWorld {
protected:
    // A box is 1 unit a side unless resized, so one placed at z = 2 has its near face at 1.5.
    template <class Shape = BoxCollider>
    static Ref<Shape> Add(const std::string& name, Vector3 position, int layer = 0) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->SetLayer(layer);
        return object->AddComponent<Shape>();
    }

    // Both overloads keep the order of the result, so that ElementsAre can check it where the
    // order counts.
    static std::vector<std::string> NamesOf(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit& hit : hits) names.push_back(hit.collider->Name());
        return names;
    }

    static std::vector<std::string> NamesOf(const std::vector<Ref<Collider>>& colliders) {
        std::vector<std::string> names;
        for (const Ref<Collider>& collider : colliders) names.push_back(collider->Name());
        return names;
    }

    // Starts at z = -10, so a face at z is hit at a distance of z + 10.
    static constexpr Ray kAlongZ{{0, 0, -10}, {0, 0, 1}};
};

TEST_F(Queries, ARayFindsTheNearestAndAllInOrder) {
    Add("far", {0, 0, 5});
    Add("near", {0, 0, 2});
    Add("aside", {3, 0, 0});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kAlongZ, &hit));
    EXPECT_EQ(hit.collider->Name(), "near");
    EXPECT_EQ(hit.HitTransform()->Name(), "near");
    EXPECT_THAT(hit.distance, FloatNear(11.5f, 1e-4f));
    EXPECT_THAT(hit.point.z, FloatNear(1.5f, 1e-4f));
    EXPECT_THAT(hit.normal.z, FloatNear(-1, 1e-4f));
    EXPECT_THAT(NamesOf(Physics::RaycastAll(kAlongZ)), ElementsAre("near", "far"));

    // A ray of length 11 ends at z = 1, short of the nearest face at 1.5.
    EXPECT_THAT(NamesOf(Physics::RaycastAll(kAlongZ, 11)), IsEmpty());
    // A direction of zero finds nothing and raises no error.
    EXPECT_FALSE(Physics::Raycast({{0, 0, -10}, {}}, &hit));
    EXPECT_FALSE(Physics::Raycast({{0, 0, -10}, {0, 0, -1}}, &hit));
}

TEST_F(Queries, TheNearestHitIsTheFirstOfAllHitsInACrowd) {
    // The fixed seed makes the engine give the same numbers on every run. The draws below stand in
    // braces, which are evaluated from left to right, so their order is fixed too.
    std::mt19937 engine(7);
    const auto range = [&](float from, float to) { return std::uniform_real_distribution(from, to)(engine); };
    for (int index = 0; index < 500; ++index) {
        Add(fmt::format("box {}", index), {range(-10.0f, 10.0f), range(-10.0f, 10.0f), range(-10.0f, 10.0f)})
            ->GetTransform()
            .SetEulerAngles({range(0.0f, 360.0f), range(0.0f, 360.0f), 0});
    }
    int hits = 0;
    for (int index = 0; index < 200; ++index) {
        // The direction is not of unit length, up to about 1.22, and both queries must still give
        // the same distance.
        const Ray ray{{range(-12.0f, 12.0f), range(-12.0f, 12.0f), -15},
                      {range(-0.5f, 0.5f), range(-0.5f, 0.5f), 1}};
        RaycastHit nearest;
        const std::vector<RaycastHit> all = Physics::RaycastAll(ray);
        // Both queries must agree on whether there is a hit at all; front() below needs a list
        // that is not empty.
        ASSERT_EQ(Physics::Raycast(ray, &nearest), !all.empty());
        if (all.empty()) continue;
        ++hits;
        EXPECT_EQ(nearest.collider, all.front().collider);
        EXPECT_THAT(nearest.distance, FloatNear(all.front().distance, 1e-3f));
    }
    // Without this the test would also pass if hardly any ray met a box.
    EXPECT_GT(hits, 50);
}

TEST_F(Queries, AFarAwayRayKeepsItsPrecision) {
    Add("box", {0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0.25f, 0, -5000}, {0, 0, 1}}, &hit));
    // Floats near 5000 are about 0.0005 apart, so the tolerance allows for two such steps.
    EXPECT_THAT(hit.distance, FloatNear(4999.5f, 1e-3f));
}

TEST_F(Queries, LayerMasksAndTriggersChooseWhatIsFound) {
    Add("plain", {0, 0, 0}, 0);
    Add("ignored", {0, 0, 2}, Physics::kIgnoreRaycastLayer);
    Add("receiver", {0, 0, 4}, 18)->SetTrigger(true);

    // A ray leaves out the ignored layer by default, while the overlap without a mask further down
    // finds it: the two defaults differ.
    EXPECT_THAT(NamesOf(Physics::RaycastAll(kAlongZ)), ElementsAre("plain", "receiver"));
    EXPECT_THAT(NamesOf(Physics::RaycastAll(kAlongZ, Physics::kUnlimited, Physics::kAllLayers)),
                ElementsAre("plain", "ignored", "receiver"));
    // A mask has one bit for each layer, so 1 << 18 stands for layer 18 alone.
    EXPECT_THAT(NamesOf(Physics::OverlapSphere({0, 0, 2}, 5, 1 << 18)), ElementsAre("receiver"));
    EXPECT_THAT(NamesOf(Physics::OverlapSphere({0, 0, 2}, 5)),
                UnorderedElementsAre("plain", "ignored", "receiver"));
    // This sphere lies wholly inside the box, which spans 1.5 to 2.5 along z, so an overlap does
    // not need to cross a surface.
    EXPECT_THAT(NamesOf(Physics::OverlapSphere({0, 0, 2}, 0.4f)), ElementsAre("ignored"));

    // The switch holds for overlaps and rays alike, even where the mask names the trigger's layer.
    Physics::SetHitsTriggers(false);
    EXPECT_THAT(NamesOf(Physics::OverlapSphere({0, 0, 2}, 5, 1 << 18)), IsEmpty());
    EXPECT_THAT(NamesOf(Physics::RaycastAll(kAlongZ)), ElementsAre("plain"));
}

TEST_F(Queries, CollidersAreFoundWhereTheyAreNow) {
    const Ref<BoxCollider> box = Add("box", {0, 0, 0});
    // 4 deep around 0 puts the near face at -2, hence the distance of 8.
    box->SetSize({1, 1, 4});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kAlongZ, &hit));
    EXPECT_THAT(hit.distance, FloatNear(8, 1e-4f));

    // Moved, turned and scaled within the same frame, and by its parent.
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    box->GetSceneObject().SetParent(parent);
    parent->GetTransform().SetPosition({0, 0, 1});
    // The quarter turn lays the long side along x. The box is then 1 deep around the parent's z =
    // 1, with its face at 0.5.
    box->GetTransform().SetLocalEulerAngles({0, 90, 0});
    ASSERT_TRUE(Physics::Raycast(kAlongZ, &hit));
    EXPECT_THAT(hit.distance, FloatNear(10.5f, 1e-4f));
    // The box's own x axis now lies along the world's z, so it becomes 2 deep with its face at 0.
    // The minus sign mirrors the box but must not make its size negative.
    box->GetTransform().SetLocalScale({-2, 1, 1});
    ASSERT_TRUE(Physics::Raycast(kAlongZ, &hit));
    EXPECT_THAT(hit.distance, FloatNear(10, 1e-4f));
    // Lifts the box to between 4.5 and 5.5 in y, clear of the ray, while its object stays where it
    // is.
    box->SetCenter({0, 5, 0});
    EXPECT_FALSE(Physics::Raycast(kAlongZ, &hit));
    box->SetCenter({});

    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(kAlongZ, &hit));
    box->SetEnabled(true);
    // The collider itself stays enabled here; an inactive parent is enough to hide it.
    parent->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(kAlongZ, &hit));
    parent->SetActive(true);
    EXPECT_TRUE(Physics::Raycast(kAlongZ, &hit));
    // With a position that is not a number the collider cannot be found, and the query does not
    // fail over it.
    parent->GetTransform().SetPosition({NAN, 0, 0});
    EXPECT_FALSE(Physics::Raycast(kAlongZ, &hit));
    parent->Destroy();
    Step();
    EXPECT_FALSE(Physics::Raycast(kAlongZ, &hit));
}

TEST_F(Queries, EachShapeHasItsSize) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> make;
        Vector3 scale;
        float distance;  // from z = -10 to the shape around the origin
    };
    // Each distance is 10 less the reach of the shape towards the ray. The sphere takes the
    // largest of its scales, even though that one is along y: 2 * 3 = 6 leaves 4. An unchanged
    // capsule reaches 0.5 across its axis and 1 along it.
    const std::vector<Case> cases = {
        {"sphere", [](SceneObject& at) { at.AddComponent<SphereCollider>()->SetRadius(2); }, {1, 3, 1}, 4},
        {"capsule along y", [](SceneObject& at) { at.AddComponent<CapsuleCollider>(); }, {1, 1, 1}, 9.5f},
        {"capsule along z",
         [](SceneObject& at) { at.AddComponent<CapsuleCollider>()->SetDirection(2); },
         {1, 1, 1},
         9},
        {"short capsule",
         [](SceneObject& at) {
             const Ref<CapsuleCollider> capsule = at.AddComponent<CapsuleCollider>();
             capsule->SetDirection(2);
             // A height below twice the radius leaves a sphere of radius 0.5, not something
             // flatter.
             capsule->SetHeight(0.2f);
         },
         {1, 1, 1},
         9.5f},
        {"flat box",
         [](SceneObject& at) {
             at.AddComponent<BoxCollider>()->SetSize({1, 1, 0});
         },
         {1, 1, 1},
         10},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.name);
        const Ref<SceneObject> object = SceneObject::Create(shape.name);
        object->GetTransform().SetLocalScale(shape.scale);
        shape.make(*object);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(kAlongZ, &hit));
        EXPECT_THAT(hit.distance, FloatNear(shape.distance, 1e-3f));
        // The shape has to be gone before the next round, or the ray could meet it instead of the
        // new one.
        object->Destroy();
        Step();
    }
}

TEST_F(Queries, AMeshIsHitFromEitherSideAndMirrored) {
    const Ref<SceneObject> object = SceneObject::Create("ramp");
    const Ref<Mesh> mesh = New<Mesh>();
    // A triangle in the plane z = 0 over x from 0 to 1, and one corner that names no vertex.
    mesh->EditVertices() = {{.position = {0, -1, 0}}, {.position = {0, 1, 0}}, {.position = {1, 0, 0}}};
    // Index 7 names none of the three vertices, so the second triangle has to be passed over
    // without harm to the first.
    mesh->EditIndices() = {0, 1, 2, 0, 1, 7};
    const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    // No mesh is given to the collider: it takes the one that the renderer on its object already
    // has.
    const Ref<MeshCollider> collider = object->AddComponent<MeshCollider>();
    EXPECT_EQ(collider->SharedMesh(), mesh);

    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({{0.5f, 0, -1}, {0, 0, 1}}, &hit));
    EXPECT_TRUE(Physics::Raycast({{0.5f, 0, 1}, {0, 0, -1}}, &hit));
    EXPECT_FALSE(Physics::Raycast({{-0.5f, 0, -1}, {0, 0, 1}}, &hit));
    // Mirrored, the triangle covers x from -1 to 0, so the hit and the miss change places.
    object->GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(Physics::Raycast({{-0.5f, 0, -1}, {0, 0, 1}}, &hit));
    EXPECT_FALSE(Physics::Raycast({{0.5f, 0, -1}, {0, 0, 1}}, &hit));

    collider->SetSharedMesh(New<Mesh>());
    EXPECT_FALSE(Physics::Raycast({{-0.5f, 0, -1}, {0, 0, 1}}, &hit));
    EXPECT_EQ(collider->WorldBounds(), Bounds());
}

TEST_F(Queries, ScriptsAskToo) {
    Add("box", {0, 0, 2}, 5);
    // 2 ^ 5 is the mask of layer 5. The sphere reaches z = 2 and the box begins at 1.5, so it is
    // found; near counts from 0.
    EXPECT_EQ(Eval(R"(
        local Physics = Engine.Physics
        local ray = Engine.Ray.New(Engine.Vector3.New(0, 0, -10), Engine.Vector3.New(0, 0, 1))
        -- nil holds the place of the hit, which comes back as a second result.
        local found, hit = Physics.Raycast(ray, nil, 100, Physics.DefaultRaycastLayers)
        local all = Physics.RaycastAll(ray)
        local near = Physics.OverlapSphere(Engine.Vector3.New(0, 0, 0), 2, 2 ^ 5)
        return tostring(found) .. " " .. hit.collider.name .. " " .. hit.transform.name .. " " .. hit.distance
            .. " " .. #all .. " " .. #near .. " " .. tostring(near[0].bounds.size.x)
    )"),
              Box("true box box 11.5 1 1 1"));
    EXPECT_THAT(ErrorOf("Engine.Physics.OverlapSphere(Engine.Vector3.New(0, 0, 0), 0/0)"),
                testing::Not(IsEmpty()));
}

// A card on a box collider, which follows a finger across the plane in which it lies.
class Card : public Behaviour, public BeginDragHandler, public DragHandler, public PointerClickHandler {
public:
    void OnBeginDrag(PointerEvent&) override { notes.push_back("begin"); }
    void OnDrag(PointerEvent& event) override {
        // Uses the camera of the hit that began the press, so a move needs no collider under the
        // finger.
        const Ray ray = event.pressHit.camera->RayFromScreenPoint(event.position);
        // Solves origin.z + along * direction.z = the card's z: with 0, 0.5 and 10, along is 20.
        // direction.z is the divisor, so the ray must not run parallel to the card's plane.
        const float along = (GetTransform().Position().z - ray.origin.z) / ray.direction.z;
        GetTransform().SetPosition(ray.GetPoint(along));
        // From the first move on no ray can find the card, and the later moves must reach it all
        // the same.
        GetComponent<Collider>()->SetEnabled(false);
    }
    void OnPointerClick(PointerEvent&) override { notes.push_back("click"); }

    std::vector<std::string> notes;
};

const Described<Card> kCard("Test.Card");

class Colliders : public testing::Test, public TestWorld, public TestInput {
protected:
    Colliders() {
        camera->GetSceneObject().AddComponent<ColliderRaycaster>();
        Step();
    }

    static Ref<Card> AddCard(const std::string& name, Vector3 position) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->AddComponent<BoxCollider>()->SetSize({1, 1.5f, 0.2f});
        return object->AddComponent<Card>();
    }

    Vector2 OnScreen(Vector3 point) const { return ToVector2(camera->WorldToScreenPoint(point)); }

    const Ref<Camera> camera = SceneObject::Create("camera")->AddComponent<Camera>();
};

TEST_F(Colliders, ATapReachesTheNearerOfTwoCards) {
    // Lies straight behind the near card as the camera sees it, so the tap's ray passes through
    // both colliders.
    const Ref<Card> far = AddCard("far", {0, 0, 20});
    const Ref<Card> near = AddCard("near", {0, 0, 10});
    Tap(OnScreen({0, 0, 10}));
    EXPECT_THAT(near->notes, ElementsAre("click"));
    EXPECT_THAT(far->notes, IsEmpty());

    // A mask of 0 takes in no layer, so the second tap adds nothing to the one click noted.
    camera->GetSceneObject().GetComponent<ColliderRaycaster>()->eventMask = 0;
    Tap(OnScreen({0, 0, 10}));
    EXPECT_THAT(near->notes, ElementsAre("click"));
}

TEST_F(Colliders, ADragGoesOnAfterItsColliderIsSwitchedOff) {
    const Ref<Card> card = AddCard("card", {0, 0, 10});
    Drag(OnScreen({0, 0, 10}), OnScreen({2, 1, 10}), 8);
    // A press that turns into a drag begins it once and does not end as a click.
    EXPECT_THAT(card->notes, ElementsAre("begin"));
    // The drag starts at the card's centre, and OnDrag puts that centre under the finger, so the
    // card ends where the finger does.
    EXPECT_THAT(card->GetTransform().Position().x, FloatNear(2, 0.05f));
    EXPECT_THAT(card->GetTransform().Position().y, FloatNear(1, 0.05f));
}

}  // namespace
}  // namespace vorn
