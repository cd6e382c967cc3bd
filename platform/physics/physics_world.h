// The collision world that the queries search: one body for each enabled collider, posed as its scene object
// was when the world was last brought up to date.
#pragma once

#include <btBulletCollisionCommon.h>

#include "physics/collider.h"

namespace vorn {

// A collider's place in the world.
class PhysicsBody {
public:
    explicit PhysicsBody(Collider& collider) { object.setUserPointer(&collider); }

    static Collider& ColliderOf(const btCollisionObject& object) {
        return *static_cast<Collider*>(object.getUserPointer());
    }

    btCollisionObject object;
    std::unique_ptr<btCollisionShape> shape;
    Vector3 scale;
    bool inWorld = false;
};

class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Makes the collider's shape anew.
    void Reshape(Collider& collider);
    // Poses every body as its collider's object lies now, unless nothing has moved since the last time.
    void Sync();

    // The world, brought up to date.
    btCollisionWorld& Query();
    // The box that holds every body; false when there is none.
    bool Extent(btVector3& min, btVector3& max);
    // The trees of the bodies' boxes, after Query.
    std::span<const btDbvt> Trees() const { return m_broadphase.m_sets; }

private:
    void Pose(PhysicsBody& body, bool reshape);

    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    btDbvtBroadphase m_broadphase;
    btCollisionWorld m_world{&m_dispatcher, &m_broadphase, &m_configuration};
    std::vector<PhysicsBody*> m_bodies;
    std::uint64_t m_syncedAt = ~std::uint64_t();
};

}  // namespace vorn
