/*
 * Keeps Bullet's collision world in step with the enabled colliders. Add and Reshape place one
 * body, Sync places them all again after transforms have moved, and Query syncs before it hands
 * the world out. All placing goes through Pose, which relies on inWorld saying truly whether
 * Bullet holds the body's object.
 */
#include "physics/physics_world.h"

#include "base/immortal.h"
#include "scene/frame_loop.h"
#include "scene/scene_object.h"

namespace vorn {
namespace {

bool IsFinite(const Matrix4x4& matrix) {
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            if (!std::isfinite(matrix.columns[column][row])) return false;
        }
    }
    return true;
}

btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    return Global<PhysicsWorld>();
}

void PhysicsWorld::Add(Collider& collider) {
    PhysicsBody& body = *collider.m_body;
    m_bodies.push_back(&body);
    Pose(body, true);
}

void PhysicsWorld::Remove(Collider& collider) {
    PhysicsBody& body = *collider.m_body;
    if (body.inWorld) m_world.removeCollisionObject(&body.object);
    body.inWorld = false;
    std::erase(m_bodies, &body);
}

void PhysicsWorld::Reshape(Collider& collider) {
    if (collider.m_body) Pose(*collider.m_body, true);
}

void PhysicsWorld::Sync() {
    // Stores the new count and compares the old one. With 7 stored and 9 now, it keeps 9 and poses
    // every body; the next call finds 9 twice and returns.
    if (std::exchange(m_syncedAt, Transform::Moves()) == Transform::Moves()) return;
    for (PhysicsBody* body : m_bodies) Pose(*body, false);
}

btCollisionWorld& PhysicsWorld::Query() {
    Sync();
    return m_world;
}

bool PhysicsWorld::Extent(btVector3& min, btVector3& max) {
    // Does not sync, so callers go through Query first.
    if (m_world.getNumCollisionObjects() == 0) return false;
    m_broadphase.getBroadphaseAabb(min, max);
    return true;
}

// A body leaves the world while its pose is not a number, or while it has no shape, and comes back with them.
void PhysicsWorld::Pose(PhysicsBody& body, bool reshape) {
    Collider& collider = PhysicsBody::ColliderOf(body.object);
    const Transform& transform = collider.GetTransform();
    const Matrix4x4& toWorld = transform.LocalToWorld();
    const Vector3 scale = transform.WorldScale();

    // A sum with an infinite part or one that is not a number is never finite, so one test covers
    // all three.
    const bool placeable = IsFinite(toWorld) && std::isfinite(scale.x + scale.y + scale.z);
    // The scale is built into the shape, so a new scale needs a new shape, while a move or turn
    // does not.
    if (placeable && (reshape || !body.shape || scale != body.scale)) {
        // Taken out before its shape is replaced; the end of this method adds it again with the
        // new one.
        if (body.inWorld) m_world.removeCollisionObject(&body.object);
        body.inWorld = false;
        body.scale = scale;
        body.shape = collider.MakeShape(scale);
        body.object.setCollisionShape(body.shape.get());
    }
    if (!placeable || !body.shape) {
        if (body.inWorld) m_world.removeCollisionObject(&body.object);
        body.inWorld = false;
        return;
    }

    const Quaternion rotation = transform.Rotation().Normalized();
    // The full matrix scales and turns the centre, as Bullet's transform carries no scale: centre
    // (1, 0, 0) on an unturned object at x = 5 with scale 2 lands at x = 7.
    const Vector3 middle = toWorld.MultiplyPoint(collider.Center());
    body.object.setWorldTransform(
        btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(middle)));
    if (body.inWorld) {
        // Refreshes the box that the broadphase searches by; otherwise queries would look for the
        // body in its old place.
        m_world.updateSingleAabb(&body.object);
    } else {
        m_world.addCollisionObject(&body.object);
        body.inWorld = true;
    }
}

// The physics stage brings the world up to date once a step, so that what moved in Update is where the next
// queries look.
const bool kHooked = (
    FrameLoop::At(Slot::PhysicsWorld) += [] { PhysicsWorld::Get().Sync(); }, true);

}  // namespace vorn
