// A rotation. Angles are degrees; Euler angles turn about z first, then x, then y.
#pragma once

#include "base/maths/vector.h"

namespace vorn {

struct Quaternion {
    static Quaternion Euler(Vector3 angles);
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // Turns z onto `forward`, with y as near to `up` as it can be.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
    static Quaternion Slerp(Quaternion from, Quaternion to, float t);
    static float Angle(Quaternion from, Quaternion to);

    // Each 0 to 360.
    Vector3 EulerAngles() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    // No rotation for one of no length.
    Quaternion Normalized() const;

    // `other` first, then this.
    Quaternion operator*(Quaternion other) const;
    Vector3 operator*(Vector3 vector) const;
    bool operator==(const Quaternion&) const = default;

    static void Describe(Class<Quaternion>& type);

    float x = 0, y = 0, z = 0, w = 1;
};

inline bool IsFinite(const Quaternion& rotation) {
    return IsFinite(Vector4{rotation.x, rotation.y, rotation.z, rotation.w});
}

}  // namespace vorn
