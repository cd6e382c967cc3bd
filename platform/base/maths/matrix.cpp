/*
 * Builds, inverts and multiplies 4x4 matrices that are stored as columns and applied to column
 * vectors, so in a product the right-hand matrix acts first.
 */
#include "base/maths/matrix.h"

#include <glm/matrix.hpp>

#include <bit>

#include "base/types/class.h"

namespace vorn {

Matrix4x4 Matrix4x4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
    const auto column = [](Vector3 vector, float w) { return Vector4{vector.x, vector.y, vector.z, w}; };
    // The first three columns are where the scaled and rotated axes end up, so scale comes first,
    // then rotation, then translation. Their w of 0 and the translation's of 1 make the last row
    // 0, 0, 0, 1.
    return {{column(rotation * kRight * scale.x, 0), column(rotation * kUp * scale.y, 0),
             column(rotation * kForward * scale.z, 0), column(translation, 1)}};
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Works because glm also stores its matrices by columns; both types must keep the same size
    // and layout.
    const auto matrix = std::bit_cast<glm::mat4>(columns);
    // A determinant that is zero, subnormal, infinite or NaN gives a matrix of zeros instead of
    // infinities. A scale of (1, 1, 0), for one, has determinant 0.
    return std::bit_cast<Matrix4x4>(std::isnormal(glm::determinant(matrix)) ? glm::inverse(matrix)
                                                                            : glm::mat4(0));
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& other) const {
    Matrix4x4 product;
    std::ranges::transform(other.columns, product.columns.begin(),
                           [&](Vector4 column) { return *this * column; });
    return product;
}

void Matrix4x4::Describe(Class<Matrix4x4>& type) {
    type.Constant("identity", Matrix4x4())
        .Function("TRS", &TRS, Names("translation", "rotation", "scale"))
        .Property("inverse", &Matrix4x4::Inverse)
        .Method("MultiplyPoint", &Matrix4x4::MultiplyPoint, Names("point"))
        .Method("MultiplyVector", &Matrix4x4::MultiplyVector, Names("vector"))
        .Function("__mul", [](const Matrix4x4& left, const Matrix4x4& right) { return left * right; });
}

const Described<Matrix4x4> kMatrix4x4("Engine.Matrix4x4");

}  // namespace vorn
