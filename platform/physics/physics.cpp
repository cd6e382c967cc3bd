/*
 * Answers ray casts and sphere overlaps from the Bullet world and turns the results back into
 * colliders, points and distances. Both ray questions run through Cast, which brings the world up
 * to date, cuts the ray to the space that the bodies fill and gathers hits in RayHits. For the
 * nearest hit it walks the broadphase trees itself; for all hits it uses Bullet's own ray test.
 * The overlap puts a temporary sphere through Bullet's contact test, and Admits filters by layer
 * and trigger for both kinds of question.
 */
#include "physics/physics.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "base/types/class.h"
#include "physics/physics_world.h"

namespace vorn {
namespace {

btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

bool Admits(const btCollisionObject& object, int layerMask) {
    const Collider& collider = PhysicsBody::ColliderOf(object);
    // The shift binds tighter than the &, so this reads the layer's own bit: the mask ~(1 << 2)
    // gives 0 for layer 2 and 1 for layer 3.
    return (layerMask >> collider.GetSceneObject().Layer() & 1) != 0 &&
           (Physics::HitsTriggers() || !collider.IsTrigger());
}

// The part of a ray that lies within the world, so that a long ray keeps the precision of a short one.
struct Segment {
    // False when the ray misses the world.
    bool Fit(Ray ray, float maxDistance, const btVector3& min, const btVector3& max) {
        from = 0;
        to = maxDistance;
        for (int axis = 0; axis < 3; ++axis) {
            const float origin = ray.origin[axis], direction = ray.direction[axis];
            // A ray parallel to these two faces never crosses them, and dividing by 0 could give a
            // value that is not a number. It only has to start between them.
            if (direction == 0) {
                if (origin < min[axis] || origin > max[axis]) return false;
                continue;
            }
            // Distances at which the ray crosses the two faces. From x = -5 along +x, a world from
            // -1 to 1 gives 4 and 6; with a maxDistance of 5 the segment is then 4 to 5.
            float near = (min[axis] - origin) / direction, far = (max[axis] - origin) / direction;
            if (near > far) std::swap(near, far);
            from = std::max(from, near);
            to = std::min(to, far);
        }
        return from <= to;
    }

    // Distances along the ray in units of its direction's length, so Cast makes the direction a
    // unit vector before Fit.
    float from = 0, to = 0;
};

// The nearest hit on each collider that the ray meets.
class RayHits final : public btCollisionWorld::RayResultCallback {
public:
    RayHits(int layerMask, bool nearestOnly) : m_layerMask(layerMask), m_nearestOnly(nearestOnly) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Admits(*static_cast<const btCollisionObject*>(proxy->m_clientObject), m_layerMask);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        btVector3 normal = result.m_hitNormalLocal;
        if (!normalInWorldSpace) normal = object->getWorldTransform().getBasis() * normal;
        // A mesh can report several of its triangles, so a collider keeps one entry, that of its
        // smallest fraction.
        auto found = std::ranges::find(hits, object, &Hit::object);
        if (found == hits.end()) {
            hits.push_back({object, result.m_hitFraction, normal});
        } else if (result.m_hitFraction < found->fraction) {
            *found = {object, result.m_hitFraction, normal};
        }
        // Lowering the closest fraction makes Bullet and CastNearest pass over what lies beyond
        // this hit. When all hits are wanted it stays as it was, and returning it lets the cast go
        // on to farther ones.
        if (m_nearestOnly) m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = object;
        return m_nearestOnly ? result.m_hitFraction : m_closestHitFraction;
    }

    struct Hit {
        const btCollisionObject* object;
        float fraction;
        btVector3 normal;
    };
    std::vector<Hit> hits;

private:
    int m_layerMask;
    bool m_nearestOnly;
};

// Where the segment from `from` by `along` enters the box, as a fraction of its length; above 1 when it
// misses.
float Entry(const btDbvtVolume& box, const btVector3& from, const btVector3& along) {
    // Starting at 0 makes a box that holds the start count as entered at once. For a start at 0
    // and a length of 10 along x, a box from 4 to 6 is entered at 0.4.
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float min = box.Mins()[axis], max = box.Maxs()[axis];
        if (along[axis] == 0) {
            // 2 stands for a miss, as it is above every fraction on the segment.
            if (from[axis] < min || from[axis] > max) return 2;
            continue;
        }
        float near = (min - from[axis]) / along[axis], far = (max - from[axis]) / along[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return 2;
    }
    return enter;
}

// Tests the bodies nearest first, and passes over every box that lies beyond the nearest hit so far, so that
// a crowded world costs little more than an empty one. The world's own ray test visits every box on the way.
void CastNearest(std::span<const btDbvt> trees, const btVector3& from, const btVector3& to, RayHits& found) {
    const btTransform start(btQuaternion::getIdentity(), from), end(btQuaternion::getIdentity(), to);
    const btVector3 along = to - from;
    // Kept between casts to reuse its memory. A cast that stops early leaves entries behind, hence
    // the clear.
    thread_local std::vector<std::pair<float, const btDbvtNode*>> pending;
    pending.clear();
    for (const btDbvt& tree : trees) {
        if (tree.m_root) pending.emplace_back(Entry(tree.m_root->volume, from, along), tree.m_root);
    }
    while (!pending.empty()) {
        const auto nearest =
            std::ranges::min_element(pending, {}, &std::pair<float, const btDbvtNode*>::first);
        // Copied out before the erase, which makes the iterator invalid.
        const auto [entry, node] = *nearest;
        pending.erase(nearest);
        // This is the nearest box still pending, so the rest lie beyond the closest hit too. After
        // a hit at 0.3, a box entered at 0.5 ends the search. A root that the ray misses, with its
        // 2, ends it here as well.
        if (entry > found.m_closestHitFraction) break;
        if (node->isinternal()) {
            for (const btDbvtNode* child : node->childs) {
                const float childEntry = Entry(child->volume, from, along);
                if (childEntry <= found.m_closestHitFraction) pending.emplace_back(childEntry, child);
            }
            continue;
        }
        // A leaf carries the broadphase proxy of one body, and the proxy leads to the collision
        // object.
        auto* proxy = static_cast<btBroadphaseProxy*>(node->data);
        if (!found.needsCollision(proxy)) continue;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        btCollisionWorld::rayTestSingle(start, end, object, object->getCollisionShape(),
                                        object->getWorldTransform(), found);
    }
}

std::vector<RaycastHit> Cast(Ray ray, float maxDistance, int layerMask, bool nearestOnly) {
    // Query brings the world up to date, so it has to come before Extent and Trees are read.
    btCollisionWorld& world = PhysicsWorld::Get().Query();
    btVector3 min, max;
    const float length = Magnitude(ray.direction);
    // Written as a negated comparison so that a maxDistance that is not a number is turned away
    // too.
    if (length == 0 || !std::isfinite(length) || !(maxDistance >= 0)) return {};
    if (!PhysicsWorld::Get().Extent(min, max)) return {};
    // Room around the bodies, so that a surface on the very edge is not lost to rounding and a
    // flat world still has depth. A world 10 wide grows by 0.11 on each side.
    const btVector3 pad = (max - min) * 0.01f + btVector3(0.01f, 0.01f, 0.01f);
    min -= pad;
    max += pad;
    ray.direction /= length;

    Segment segment;
    if (!segment.Fit(ray, maxDistance, min, max)) return {};
    RayHits found(layerMask, nearestOnly);
    // The default cast stops short of a rounded shape by up to half a hundredth.
    found.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    const btVector3 from = ToBullet(ray.GetPoint(segment.from)), to = ToBullet(ray.GetPoint(segment.to));
    if (nearestOnly) {
        CastNearest(PhysicsWorld::Get().Trees(), from, to, found);
    } else {
        world.rayTest(from, to, found);
    }

    std::vector<RaycastHit> hits;
    hits.reserve(found.hits.size());
    for (const RayHits::Hit& hit : found.hits) {
        // Bullet's fraction counts along the cut segment, not the whole ray: 0.25 of a segment
        // from 4 to 6 is a distance of 4.5.
        const float distance = segment.from + hit.fraction * (segment.to - segment.from);
        hits.push_back({ray.GetPoint(distance), Normalized(FromBullet(hit.normal)), distance,
                        &PhysicsBody::ColliderOf(*hit.object)});
    }
    std::ranges::sort(hits, {}, &RaycastHit::distance);
    // Colliders hit before a nearer one was found are still in the list, so only the first after
    // sorting is kept.
    if (nearestOnly && hits.size() > 1) hits.resize(1);
    return hits;
}

// Gathers the objects that touch the probe, each once however many contact points its pair
// reports.
class Touching final : public btCollisionWorld::ContactResultCallback {
public:
    Touching(const btCollisionObject& probe, int layerMask) : m_probe(probe), m_layerMask(layerMask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != &m_probe && Admits(*object, m_layerMask);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        // The probe may come as either one of the pair, so the other is picked by comparing.
        const btCollisionObject* other = first->getCollisionObject() == &m_probe
                                             ? second->getCollisionObject()
                                             : first->getCollisionObject();
        // A positive distance is a gap: Bullet can report points that are close but do not touch.
        if (point.getDistance() <= 0 && std::ranges::find(found, other) == found.end())
            found.push_back(other);
        return 0;
    }

    std::vector<const btCollisionObject*> found;

private:
    const btCollisionObject& m_probe;
    int m_layerMask;
};

}  // namespace

// Null for a hit that was never filled in.
Ref<Transform> RaycastHit::HitTransform() const {
    return collider ? &collider->GetTransform() : nullptr;
}

// The caller may pass null to learn only whether something is hit. On a miss, `hit` keeps what it
// held.
bool Physics::Raycast(Ray ray, RaycastHit* hit, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits = Cast(ray, maxDistance, layerMask, true);
    if (hits.empty()) return false;
    if (hit) *hit = std::move(hits.front());
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(Ray ray, float maxDistance, int layerMask) {
    return Cast(ray, maxDistance, layerMask, false);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 position, float radius, int layerMask) {
    btCollisionWorld& world = PhysicsWorld::Get().Query();
    // Turns away a radius that is negative, infinite or not a number; 0 is allowed and asks about
    // a point.
    if (!(radius >= 0) || !std::isfinite(radius)) return {};
    btSphereShape sphere(radius);
    // The probe is never added to the world, so it can live on the stack and needs no removal.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(position)));
    Touching touching(probe, layerMask);
    world.contactTest(&probe, touching);

    std::vector<Ref<Collider>> colliders;
    colliders.reserve(touching.found.size());
    for (const btCollisionObject* object : touching.found)
        colliders.push_back(&PhysicsBody::ColliderOf(*object));
    return colliders;
}

void RaycastHit::Describe(Class<RaycastHit>& type) {
    type.Field("point", &RaycastHit::point)
        .Field("normal", &RaycastHit::normal)
        .Field("distance", &RaycastHit::distance)
        .ReadOnly("collider", &RaycastHit::collider)
        .Property("transform", &RaycastHit::HitTransform);
}

void Physics::Describe(Class<Physics>& type) {
    // The defaults repeat those of the header and have to change with them. Rays leave out layer 2
    // by default, while OverlapSphere takes every layer. IgnoreRaycastLayer is given here as a
    // mask, 4, not as the layer's number.
    type.Function("Raycast", &Physics::Raycast, Names("ray", "hit", "maxDistance", "layerMask"),
                  Defaults(kUnlimited, kDefaultRaycastLayers))
        .Function("RaycastAll", &Physics::RaycastAll, Names("ray", "maxDistance", "layerMask"),
                  Defaults(kUnlimited, kDefaultRaycastLayers))
        .Function("OverlapSphere", &Physics::OverlapSphere, Names("position", "radius", "layerMask"),
                  Defaults(kAllLayers))
        .Variable("hitsTriggers", &HitsTriggers, &SetHitsTriggers)
        .Constant("IgnoreRaycastLayer", 1 << kIgnoreRaycastLayer)
        .Constant("DefaultRaycastLayers", kDefaultRaycastLayers)
        .Constant("AllLayers", kAllLayers);
}

const Described<RaycastHit> kRaycastHit("Engine.RaycastHit");
const Described<Physics> kPhysics("Engine.Physics");

}  // namespace vorn
