/*
 * Computes rotations by converting to glm's types and back. AngleAxis and Slerp normalize what
 * they return, while a product is left as it comes out; Inverse and the turning of a vector count
 * on unit length. Euler and EulerAngles share one order of axes, so a change to one needs the same
 * change in the other.
 */
#include "base/maths/quaternion.h"

#include <glm/gtc/quaternion.hpp>

#include "base/maths/describe_components.h"

namespace vorn {
namespace {

// glm's constructor takes w first, while Quaternion keeps it last.
glm::quat ToGlm(Quaternion rotation) {
    return {rotation.w, rotation.x, rotation.y, rotation.z};
}

glm::vec3 ToGlm(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

Quaternion FromGlm(glm::quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// Takes what asin and atan2 give, -180 to 180 degrees, so -90 becomes 270 and -0.00005 becomes 0.
// The threshold is wider than the gap between floats near 360, so the sum cannot round up to 360
// itself.
float ToDegrees(double radians) {
    const double degrees = radians * 180 / std::numbers::pi;
    // Rounding must not turn an angle of 0 into one of almost 360.
    return static_cast<float>(degrees < -1e-4 ? degrees + 360 : std::max(degrees, 0.0));
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 angles) {
    return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

// An axis too short to have a direction becomes zero, which leaves only w; normalizing then makes
// that 1 or -1, and both mean no rotation.
Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    return FromGlm(glm::angleAxis(angle * kRadiansPerDegree, ToGlm(vorn::Normalized(axis)))).Normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward = vorn::Normalized(forward);
    if (forward == Vector3()) return {};
    Vector3 right = vorn::Normalized(Cross(up, forward));
    // Zero when `up` is zero or lies along `forward`. Another up is then chosen: for a forward of
    // (0, 1, 0) it is (0, 0, -1), for (0, -1, 0) it is (0, 0, 1), and right comes out as (1, 0, 0)
    // both times.
    if (right == Vector3()) {
        right = vorn::Normalized(Cross(std::abs(forward.y) < 0.9f ? kUp : kForward * -forward.y, forward));
    }
    // The columns are where x, y and z end up. They must be perpendicular and of unit length for
    // quat_cast.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t))).Normalized();
}

float Quaternion::Angle(Quaternion from, Quaternion to) {
    const Quaternion turn = from.Inverse() * to;
    // A quaternion and its negative are the same rotation, so the sign of w is dropped and the
    // result stays within 0 to 180. A quarter turn about y has y and w both near 0.707, which
    // gives 2 * 45 = 90.
    return 2 * std::atan2(Magnitude(Vector3{turn.x, turn.y, turn.z}), std::abs(turn.w)) / kRadiansPerDegree;
}

Vector3 Quaternion::EulerAngles() const {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    // glm indexes by column, then row, so m[2] is where z ends up. A turn of 30 about x takes its
    // y to -0.5, and the sine is 0.5. As asin stays within 90 either way, Euler(120, 0, 0) reads
    // back as (60, 180, 180), the same rotation.
    const double sinX = -m[2][1];
    // Looking straight up or down, y and z turn about the same axis, and y takes it all.
    if (std::abs(sinX) > 0.9999999) {
        // Euler(90, 30, 10) reads back as (90, 20, 0).
        return {sinX > 0 ? 90.0f : 270.0f, ToDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    }
    return {ToDegrees(std::asin(sinX)), ToDegrees(std::atan2(m[2][0], m[2][2])),
            ToDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion Quaternion::Normalized() const {
    return FromGlm(glm::normalize(ToGlm(*this)));
}

Quaternion Quaternion::operator*(Quaternion other) const {
    return FromGlm(ToGlm(*this) * ToGlm(other));
}

Vector3 Quaternion::operator*(Vector3 vector) const {
    const glm::vec3 turned = ToGlm(*this) * ToGlm(vector);
    return {turned.x, turned.y, turned.z};
}

void Quaternion::Describe(Class<Quaternion>& type) {
    type.Constructor<float, float, float, float>(Names("x", "y", "z", "w"))
        .Field("x", &Quaternion::x, Stored)
        .Field("y", &Quaternion::y, Stored)
        .Field("z", &Quaternion::z, Stored)
        .Field("w", &Quaternion::w, Stored)
        .Property("eulerAngles", &Quaternion::EulerAngles)
        .Method("ToString",
                [](Quaternion self) {
                    return ComponentsText(Vector4{self.x, self.y, self.z, self.w});
                })
        .Constant("identity", Quaternion())
        .Function("Euler", &Euler, Names("angles"))
        .Function(
            "Euler",
            [](float x, float y, float z) {
                return Euler({x, y, z});
            },
            Names("x", "y", "z"))
        .Function("AngleAxis", &AngleAxis, Names("angle", "axis"))
        .Function("LookRotation", &LookRotation, Names("forward", "up"), Defaults(kUp))
        .Function("Slerp", &Slerp, Names("from", "to", "t"))
        .Function("Angle", &Angle, Names("from", "to"))
        .Function(
            "Inverse", [](Quaternion rotation) { return rotation.Inverse(); }, Names("rotation"))
        .Function("__mul", [](Quaternion left, Quaternion right) { return left * right; })
        .Function("__mul", [](Quaternion rotation, Vector3 vector) { return rotation * vector; });
}

const Described<Quaternion> kQuaternion("Engine.Quaternion");

}  // namespace vorn
