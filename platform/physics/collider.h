// A shape on a scene object that ray casts and overlap tests find. While it is enabled on an active object it
// lies where its object is, turned and scaled with it; a scale below 0 counts as its size.
#pragma once

#include <memory>

#include "base/maths/shapes.h"
#include "scene/behaviour.h"

class btCollisionShape;

namespace vorn {

class PhysicsBody;

class Collider : public Behaviour {
public:
    ~Collider() override;

    // A trigger is found by the queries too, unless they are told to pass over triggers.
    bool IsTrigger() const { return m_trigger; }
    void SetTrigger(bool trigger) { m_trigger = trigger; }

    // The box along the world's axes that holds it; empty while it is not in the world.
    Bounds WorldBounds() const;

    // Where its shape's middle lies, in its object's space.
    virtual Vector3 Center() const { return {}; }
    // Its shape at that scale, around its middle; none while it has none. A scale below 0 mirrors it.
    virtual std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const = 0;

    static void Describe(Class<Collider, Behaviour>& type);

protected:
    Collider();

    // Says that the shape has changed.
    void Reshape();
    template <class T>
    void Reshape(T& field, T value) {
        field = value;
        Reshape();
    }

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    bool m_trigger = false;
    std::unique_ptr<PhysicsBody> m_body;  // while it is enabled
};

class BoxCollider final : public Collider {
public:
    Vector3 Center() const override { return m_center; }
    void SetCenter(Vector3 center) { Reshape(m_center, center); }
    Vector3 Size() const { return m_size; }
    void SetSize(Vector3 size) { Reshape(m_size, size); }

    std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

    static void Describe(Class<BoxCollider, Collider>& type);

private:
    Vector3 m_center;
    Vector3 m_size{1, 1, 1};
};

class SphereCollider final : public Collider {
public:
    Vector3 Center() const override { return m_center; }
    void SetCenter(Vector3 center) { Reshape(m_center, center); }
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { Reshape(m_radius, radius); }

    // The largest axis of the scale scales the radius.
    std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

    static void Describe(Class<SphereCollider, Collider>& type);

private:
    Vector3 m_center;
    float m_radius = 0.5f;
};

// Two half spheres joined by a cylinder, along the axis `direction` (0 for x, 1 for y, 2 for z). The height
// is from end to end; one below twice the radius leaves a sphere.
class CapsuleCollider final : public Collider {
public:
    Vector3 Center() const override { return m_center; }
    void SetCenter(Vector3 center) { Reshape(m_center, center); }
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { Reshape(m_radius, radius); }
    float Height() const { return m_height; }
    void SetHeight(float height) { Reshape(m_height, height); }
    int Direction() const { return m_direction; }
    void SetDirection(int direction);

    std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

    static void Describe(Class<CapsuleCollider, Collider>& type);

private:
    Vector3 m_center;
    float m_radius = 0.5f;
    float m_height = 2;
    int m_direction = 1;
};

}  // namespace vorn
