/*
 * Gives the box, sphere and capsule colliders their Bullet shapes and ties a collider's body to
 * its being enabled. Enabling makes the body and hands it to the physics world, which calls back
 * into MakeShape with the object's world scale; disabling takes it out and frees it. A changed
 * setting passes through Reshape, so that the world makes the shape anew at once.
 */
#include "physics/collider.h"

#include "base/types/class.h"
#include "physics/physics_world.h"

namespace vorn {
namespace {

// Sizes below 0 count as 0, so that a shape never turns inside out.
float Size(float value) {
    return std::max(value, 0.0f);
}

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

// Reads the pose that the body was last given and does not bring the world up to date first.
Bounds Collider::WorldBounds() const {
    if (!m_body || !m_body->inWorld) return {};
    btVector3 min, max;
    m_body->shape->getAabb(m_body->object.getWorldTransform(), min, max);
    return Bounds::Between({min.x(), min.y(), min.z()}, {max.x(), max.y(), max.z()});
}

// Without a body the world does nothing here, so a setting changed while disabled shows when
// OnEnable builds the shape.
void Collider::Reshape() {
    PhysicsWorld::Get().Reshape(*this);
}

void Collider::OnEnable() {
    // The body has to exist before Add, which reads it and poses it at once.
    m_body = std::make_unique<PhysicsBody>(*this);
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    // The world holds a plain pointer to the body, so the body is freed only after it has been
    // taken out.
    PhysicsWorld::Get().Remove(*this);
    m_body.reset();
}

// A negative size counts as its absolute value here, while a negative radius or height counts as
// 0. Size (2, 0, 4) at scale 1 gives the halves (1, 0.0001, 2) and a margin of at most 0.0001.
std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vector3 scale) const {
    // A ray passes through a box of no thickness, so a flat one keeps a little.
    const Vector3 half = Max(Abs(m_size * scale) / 2, Uniform<Vector3>(1e-4f));
    auto shape = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    // The margin lies inside the box, and a thin box cannot hold one.
    shape->setMargin(std::min({shape->getMargin(), half.x, half.y, half.z}));
    return shape;
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vector3 scale) const {
    return std::make_unique<btSphereShape>(Size(m_radius) * MaxComponent(Abs(scale)));
}

void CapsuleCollider::SetDirection(int direction) {
    // MakeShape indexes the scale with the direction, so no other value may reach the field.
    if (direction < 0 || direction > 2) throw Error("direction: {} is not within 0 to 2", direction);
    Reshape(m_direction, direction);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vector3 scale) const {
    scale = Abs(scale);
    const float along = scale[m_direction];
    const float across = std::max(scale[(m_direction + 1) % 3], scale[(m_direction + 2) % 3]);
    const float radius = Size(m_radius) * across;
    // Bullet wants the cylinder's length without the caps. Height 2 and radius 0.5 along y at
    // scale (1, 2, 3) give a radius of 1.5 and a cylinder of 4 - 3 = 1.
    const float cylinder = std::max(Size(m_height) * along - 2 * radius, 0.0f);
    switch (m_direction) {
        case 0: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case 1: return std::make_unique<btCapsuleShape>(radius, cylinder);
        default: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    }
}

void Collider::Describe(Class<Collider, Behaviour>& type) {
    type.Property("isTrigger", &Collider::IsTrigger, &Collider::SetTrigger, Stored)
        .Property("bounds", &Collider::WorldBounds);
}

void BoxCollider::Describe(Class<BoxCollider, Collider>& type) {
    type.Property("center", &BoxCollider::Center, &BoxCollider::SetCenter, Stored)
        .Property("size", &BoxCollider::Size, &BoxCollider::SetSize, Stored);
}

void SphereCollider::Describe(Class<SphereCollider, Collider>& type) {
    type.Property("center", &SphereCollider::Center, &SphereCollider::SetCenter, Stored)
        .Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius, Stored);
}

void CapsuleCollider::Describe(Class<CapsuleCollider, Collider>& type) {
    type.Property("center", &CapsuleCollider::Center, &CapsuleCollider::SetCenter, Stored)
        .Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius, Stored)
        .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight, Stored)
        .Property("direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection, Stored);
}

const Described<Collider> kCollider("Engine.Collider");
const Described<BoxCollider> kBoxCollider("Engine.BoxCollider");
const Described<SphereCollider> kSphereCollider("Engine.SphereCollider");
const Described<CapsuleCollider> kCapsuleCollider("Engine.CapsuleCollider");

}  // namespace vorn
