/*
 * Compares rays cast among 10,000 boxes with the same rays among 100, to show that the cost
 * doesn't follow the number of colliders. All the boxes exist throughout; entering a side enables
 * or disables the 9,900 extra ones.
 */
#include <random>

#include "bench.h"
#include "physics/physics.h"
#include "support/test_world.h"

namespace vorn {
namespace {

// Boxes strewn through a space that grows with their number, so that each holds as many neighbours.
std::vector<Ref<BoxCollider>> Strew(int count, std::mt19937& engine) {
    // Leaves a volume of 64 for each box whatever the count: the side is about 18.6 for 100 boxes
    // and 85.9 for 9,900.
    const float side = 4 * std::cbrt(static_cast<float>(count));
    std::uniform_real_distribution<float> place(-side / 2, side / 2), turn(0, 360);
    std::vector<Ref<BoxCollider>> boxes;
    for (int index = 0; index < count; ++index) {
        const Ref<SceneObject> object = SceneObject::Create("box");
        object->GetTransform().SetPosition({place(engine), place(engine), place(engine)});
        object->GetTransform().SetEulerAngles({turn(engine), turn(engine), 0});
        boxes.push_back(object->AddComponent<BoxCollider>());
    }
    return boxes;
}

const Suite kRaycast("physics/raycast", [] {
    const TestWorld world;
    // A fixed seed, so that each run strews the same boxes and aims the same rays.
    std::mt19937 engine(1);
    const std::vector<Ref<BoxCollider>> few = Strew(100, engine);
    const std::vector<Ref<BoxCollider>> many = Strew(9'900, engine);
    std::uniform_real_distribution<float> aim(-1, 1);
    std::vector<Ray> rays;
    // Starts at z -100, outside the larger space, which reaches only to about -43.
    for (int index = 0; index < 64; ++index) rays.push_back({{aim(engine), aim(engine), -100}, {0, 0, 1}});

    const auto cast = [&] {
        RaycastHit hit;
        for (const Ray& ray : rays) Physics::Raycast(ray, &hit);
    };
    const auto crowd = [&](bool crowded) {
        return [&, crowded] {
            for (const Ref<BoxCollider>& box : many) box->SetEnabled(crowded);
            Physics::RaycastAll(rays.front());
        };
    };
    Report("a ray cast among 10,000 colliders, to among 100",
           RatioOfPairs(Side(cast, crowd(true)), Side(cast, crowd(false))), 5);
});

}  // namespace
}  // namespace vorn
