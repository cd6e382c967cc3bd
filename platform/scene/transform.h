// Where a scene object is, relative to its parent and in the world. Every scene object has one. Adding a
// component derived from Transform replaces it, so keep the scene object rather than its transform across
// such a call.
#pragma once

#include "base/maths/matrix.h"
#include "scene/component.h"

namespace vorn {

enum class Space { World, Self };

class Transform : public Component {
public:
    virtual Vector3 LocalPosition() const { return m_position; }
    virtual void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return m_rotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return m_rotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    Vector3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return TransformPoint({}); }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
    // The product of the scales above it, which is its scale in the world unless a parent skews it.
    Vector3 WorldScale() const;

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }

    const Matrix4x4& LocalToWorld() const;
    Matrix4x4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 point) const { return LocalToWorld().MultiplyPoint(point); }
    Vector3 InverseTransformPoint(Vector3 point) const;

    // Grows whenever any transform's place changes, so that a cache of world poses taken at one count is
    // still true while the count stays.
    static std::uint64_t Moves() { return s_moves; }
    // Whether its place in the world has changed since the flag was last cleared; a new transform has. Only
    // its users clear it.
    bool HasChanged() const;
    void SetHasChanged(bool changed) { m_clearedAt = changed ? 0 : s_moves; }

    void Translate(Vector3 offset, Space space = Space::Self);
    void Rotate(Vector3 angles, Space space = Space::Self);
    void LookAt(Vector3 target, Vector3 up = kUp);

    // The hierarchy belongs to the scene objects; this is the same, seen from their transforms.
    Ref<Transform> Parent() const;
    void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);
    Transform& Root() const;
    int ChildCount() const;
    Transform& GetChild(int index) const;
    Ref<Transform> Find(std::string_view path) const;

    static void Describe(Class<Transform, Component>& type);

protected:
    // Says that the local position, rotation or scale has changed.
    void Invalidate();
    // Its place in the world has changed, for the first time since LocalToWorld was last read. This runs in
    // the middle of a change, so it may only take note.
    virtual void OnMoved() {}
    // Its scene object has a new parent, or the transform a new scene object. No hook has run since.
    virtual void OnReparented() {}
    // Its scene object has been switched on or off, or has a new place among its siblings. No hook has run
    // since.
    virtual void OnRearranged() {}
    // Goes on from where the transform that this one replaces was.
    virtual void TakeOver(const Transform& previous);

private:
    friend class SceneObject;

    void CheckDestroyable() const override;
    Transform* ParentOrNull() const;

    Vector3 m_position;
    Quaternion m_rotation;
    Vector3 m_scale{1, 1, 1};
    mutable bool m_stale = true;  // and then so is every transform below
    mutable Matrix4x4 m_localToWorld;
    // The count of moves at its own last change, and when its flag was cleared. A move of a parent is a
    // change of every transform below, which asks for the flag.
    std::uint64_t m_changedAt = ++s_moves;
    std::uint64_t m_clearedAt = 0;

    static inline std::uint64_t s_moves = 0;
};

}  // namespace vorn
