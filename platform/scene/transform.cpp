/*
 * Holds a position, rotation and scale relative to the parent, and works out world values by going
 * up through the parents. The world matrix is cached: a local change marks it stale here and
 * below, and LocalToWorld rebuilds it when it is next read. The world setters convert to local
 * values and go through the local setters, so that they invalidate in the same way. Calls about
 * the hierarchy are passed on to the scene object.
 */
#include "scene/transform.h"

#include "base/error.h"
#include "base/types/class.h"
#include "scene/scene_object.h"

namespace vorn {

void Transform::SetLocalPosition(Vector3 position) {
    // The exchange stores the new value and hands back the old one. Setting an equal value thus
    // leaves the cache and the count of moves alone.
    if (std::exchange(m_position, position) != position) Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Normalized before the comparison, so that what is stored and what is compared have the same
    // form.
    rotation = rotation.Normalized();
    if (std::exchange(m_rotation, rotation) != rotation) Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(m_scale, scale) != scale) Invalidate();
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = ParentOrNull();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    const Transform* parent = ParentOrNull();
    return parent ? parent->Rotation() * m_rotation : m_rotation;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = ParentOrNull();
    // The world rotation is the parent's times the local one, so the parent's inverse on the left
    // leaves the local one.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::WorldScale() const {
    const Transform* parent = ParentOrNull();
    return parent ? parent->WorldScale() * m_scale : m_scale;
}

const Matrix4x4& Transform::LocalToWorld() const {
    if (m_stale) {
        // The position is read through the virtual getter, since a derived transform may not take
        // it from m_position.
        const Matrix4x4 local = Matrix4x4::TRS(LocalPosition(), m_rotation, m_scale);
        const Transform* parent = ParentOrNull();
        // Reading the parent's matrix refreshes the parent first. So a fresh transform has no
        // stale one above it, which Invalidate relies on to stop early.
        m_localToWorld = parent ? parent->LocalToWorld() * local : local;
        m_stale = false;
    }
    return m_localToWorld;
}

// Step by step and not through the inverse matrix, so that a scale of 0 loses only its own axis.
Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // The parents' steps come first, from the root down. With a root at x = 10 and scale 2, and
    // this one at x = 1 and scale 1, a point at x = 16 becomes (16 - 10) / 2 = 3 and then 3 - 1 =
    // 2.
    if (const Transform* parent = ParentOrNull()) point = parent->InverseTransformPoint(point);
    return Combine(m_rotation.Inverse() * (point - LocalPosition()), m_scale,
                   [](float value, float scale) { return scale == 0 ? 0 : value / scale; });
}

void Transform::Translate(Vector3 offset, Space space) {
    // In Self space the offset is turned by the world rotation but not scaled, so its length is in
    // world units.
    SetPosition(Position() + (space == Space::Self ? Rotation() * offset : offset));
}

void Transform::Rotate(Vector3 angles, Space space) {
    const Quaternion turn = Quaternion::Euler(angles);
    // On the right the turn is about the object's own axes, on the left about those of the world.
    SetRotation(space == Space::Self ? Rotation() * turn : turn * Rotation());
}

// A target where it stands gives no direction, and the rotation stays as it is.
void Transform::LookAt(Vector3 target, Vector3 up) {
    const Vector3 direction = target - Position();
    if (Normalized(direction) == Vector3()) return;
    SetRotation(Quaternion::LookRotation(direction, up));
}

Ref<Transform> Transform::Parent() const {
    return ParentOrNull();
}

void Transform::SetParent(const Ref<Transform>& parent, bool worldPositionStays) {
    GetSceneObject().SetParent(parent ? &parent->GetSceneObject() : nullptr, worldPositionStays);
}

Transform& Transform::Root() const {
    return GetSceneObject().Root().GetTransform();
}

int Transform::ChildCount() const {
    return GetSceneObject().Children().Count();
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("\"{}\" has no child {}", Name(), index);
    return GetSceneObject().Children().Items()[index]->GetTransform();
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const Ref<SceneObject> found = GetSceneObject().FindChild(path);
    return found ? &found->GetTransform() : nullptr;
}

bool Transform::HasChanged() const {
    // A move stamps only the transform that was set, so the ones above are asked too. If this flag
    // was cleared at 7 and a parent moved at 8, the answer is true. Clearing to 0 makes it true at
    // once, as stamps start at 1.
    for (const Transform* at = this; at; at = at->ParentOrNull()) {
        if (at->m_changedAt > m_clearedAt) return true;
    }
    return false;
}

void Transform::Invalidate() {
    // Stamped before the early return: a second move with no read between finds the matrix stale
    // already, but must still show in Moves and HasChanged.
    m_changedAt = ++s_moves;
    // If this one was stale, so is everything below, and the walk can stop. That is also why
    // OnMoved runs once until the matrix is read again.
    if (std::exchange(m_stale, true)) return;
    OnMoved();
    for (const Ref<SceneObject>& child : GetSceneObject().Children().Items()) {
        child->GetTransform().Invalidate();
    }
}

void Transform::TakeOver(const Transform& previous) {
    SetLocalPosition(previous.LocalPosition());
    m_rotation = previous.m_rotation;
    m_scale = previous.m_scale;
    // Copied after the position is set, as that may have stamped a new move. HasChanged then goes
    // on from the previous transform's stamps.
    m_changedAt = previous.m_changedAt;
    m_clearedAt = previous.m_clearedAt;
}

void Transform::CheckDestroyable() const {
    throw Error("the transform of \"{}\" can only be destroyed with its scene object", Name());
}

Transform* Transform::ParentOrNull() const {
    // Looked up through the scene object each time, so that children find the new transform when
    // their parent's is replaced.
    const SceneObject* parent = GetSceneObject().m_parent;
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::Describe(Class<Transform, Component>& type) {
    // The three local values are the ones marked Stored; the world values and Euler angles are
    // worked out from them.
    type.Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition, Stored)
        .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation, Stored)
        .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale, Stored)
        .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("position", &Transform::Position, &Transform::SetPosition)
        .Property("rotation", &Transform::Rotation, &Transform::SetRotation)
        .Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles)
        .Property("worldScale", &Transform::WorldScale)
        .Property("right", &Transform::Right)
        .Property("up", &Transform::Up)
        .Property("forward", &Transform::Forward)
        .Property("localToWorldMatrix", &Transform::LocalToWorld)
        .Property("worldToLocalMatrix", &Transform::WorldToLocal)
        .Method("TransformPoint", &Transform::TransformPoint, Names("point"))
        .Method("InverseTransformPoint", &Transform::InverseTransformPoint, Names("point"))
        .Method("Translate", &Transform::Translate, Names("offset", "space"), Defaults(Space::Self))
        .Method("Rotate", &Transform::Rotate, Names("angles", "space"), Defaults(Space::Self))
        .Method("LookAt", &Transform::LookAt, Names("target", "up"), Defaults(kUp))
        .Property("parent", &Transform::Parent,
                  [](Transform& self, const Ref<Transform>& parent) { self.SetParent(parent); })
        .Property("root", &Transform::Root)
        .Property("childCount", &Transform::ChildCount)
        .Method("SetParent", &Transform::SetParent, Names("parent", "worldPositionStays"), Defaults(true))
        .Method("GetChild", &Transform::GetChild, Names("index"))
        .Method("Find", &Transform::Find, Names("path"))
        .Method(
            "IsChildOf",
            [](Transform& self, Transform& other) {
                return self.GetSceneObject().IsWithin(other.GetSceneObject());
            },
            Names("other"))
        .Method("GetSiblingIndex", [](Transform& self) { return self.GetSceneObject().SiblingIndex(); })
        .Method(
            "SetSiblingIndex",
            [](Transform& self, int index) { self.GetSceneObject().SetSiblingIndex(index); }, Names("index"))
        .Method("SetAsFirstSibling", [](Transform& self) { self.GetSceneObject().SetSiblingIndex(0); })
        .Method("SetAsLastSibling",
                [](Transform& self) { self.GetSceneObject().SetSiblingIndex(SceneObject::kLastSibling); });
}

const Described<Transform> kTransform("Engine.Transform");
const DescribedEnum<Space> kSpace("Engine.Space", {{"World", Space::World}, {"Self", Space::Self}});

}  // namespace vorn
