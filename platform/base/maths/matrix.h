// A 4 x 4 matrix that multiplies column vectors, laid out column by column as OpenGL takes it.
#pragma once

#include <array>

#include "base/maths/quaternion.h"

namespace vorn {

struct Matrix4x4 {
    // Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);

    // All zero for a matrix that has no inverse.
    Matrix4x4 Inverse() const;

    Vector4 operator*(Vector4 vector) const {
        return columns[0] * vector.x + columns[1] * vector.y + columns[2] * vector.z + columns[3] * vector.w;
    }
    Matrix4x4 operator*(const Matrix4x4& other) const;
    // Without the perspective division.
    Vector3 MultiplyPoint(Vector3 point) const {
        return DropW(*this * Vector4{point.x, point.y, point.z, 1});
    }
    Vector3 MultiplyVector(Vector3 vector) const {
        return DropW(*this * Vector4{vector.x, vector.y, vector.z, 0});
    }
    bool operator==(const Matrix4x4&) const = default;

    static void Describe(Class<Matrix4x4>& type);

    std::array<Vector4, 4> columns{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

private:
    static Vector3 DropW(Vector4 vector) { return {vector.x, vector.y, vector.z}; }
};

}  // namespace vorn
