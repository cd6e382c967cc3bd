// Questions to the colliders of the scene: what a ray hits, and what lies within a sphere. A layer mask has
// bit n set for layer n. The world is brought up to date before each question, so a collider that moved a
// moment ago is found where it is now.
#pragma once

#include <limits>

#include "physics/collider.h"

namespace vorn {

struct RaycastHit {
    Ref<Transform> HitTransform() const;

    static void Describe(Class<RaycastHit>& type);

    Vector3 point, normal;
    float distance = 0;  // along the ray, from its origin
    Ref<Collider> collider;
};

class Physics {
public:
    Physics() = delete;

    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr int kAllLayers = -1;
    static constexpr float kUnlimited = std::numeric_limits<float>::max();

    // The nearest hit, if any. A ray without a direction hits nothing.
    static bool Raycast(Ray ray, RaycastHit* hit, float maxDistance = kUnlimited,
                        int layerMask = kDefaultRaycastLayers);
    // One hit for each collider that it meets, the nearest first.
    static std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance = kUnlimited,
                                              int layerMask = kDefaultRaycastLayers);
    // The colliders that the sphere touches or holds.
    static std::vector<Ref<Collider>> OverlapSphere(Vector3 position, float radius,
                                                    int layerMask = kAllLayers);

    // Whether the questions find triggers.
    static bool HitsTriggers() { return s_hitsTriggers; }
    static void SetHitsTriggers(bool hit) { s_hitsTriggers = hit; }

    static void Describe(Class<Physics>& type);

private:
    static inline bool s_hitsTriggers = true;
};

}  // namespace vorn
