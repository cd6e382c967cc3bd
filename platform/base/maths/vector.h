// Vectors of two, three and four floats. Space is left-handed: x right, y up, z forward.
#pragma once

#include <concepts>
#include <functional>

#include "base/maths/scalar.h"
#include "base/types/type_of.h"

namespace vorn {

struct Vector2 {
    // The number of components. The templates below loop up to it, so it must agree with the
    // fields and with operator[].
    static constexpr int kSize = 2;

    // The axis is not checked: anything but 0 reads y.
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    // Hands out a reference, through which Uniform and Combine write the components.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    bool operator==(const Vector2&) const = default;

    static void Describe(Class<Vector2>& type);

    float x = 0, y = 0;
};

struct Vector3 {
    static constexpr int kSize = 3;

    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    // A vector with a NaN in it does not equal even itself, while 0 and -0 are equal.
    bool operator==(const Vector3&) const = default;

    static void Describe(Class<Vector3>& type);

    float x = 0, y = 0, z = 0;
};

struct Vector4 {
    static constexpr int kSize = 4;

    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    bool operator==(const Vector4&) const = default;

    static void Describe(Class<Vector4>& type);

    float x = 0, y = 0, z = 0, w = 0;
};

// Cross(kUp, kForward) is kRight; LookRotation builds its axes in that order.
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

constexpr Vector2 ToVector2(Vector3 vector) {
    return {vector.x, vector.y};
}

constexpr Vector3 ToVector3(Vector2 vector, float z = 0) {
    return {vector.x, vector.y, z};
}

// A vector or a colour. Their arithmetic goes component by component, and their equality is exact.
template <class T>
concept Components = requires(const T value) {
    { value[T::kSize] } -> std::same_as<float>;
};

// Scripts may no more hand over a vector with a NaN or an infinite part than they may such a number.
template <Components T>
bool IsFinite(const T& value) {
    for (int axis = 0; axis < T::kSize; ++axis) {
        if (!std::isfinite(value[axis])) return false;
    }
    return true;
}

// Sets each component, the w of a Vector4 included.
template <Components T>
constexpr T Uniform(float value) {
    T result;
    for (int axis = 0; axis < T::kSize; ++axis) result[axis] = value;
    return result;
}

// Runs `combine` on each pair of components and stores the result in `left`, which is a copy, so
// the caller's vector does not change. With std::plus, (1, 2) and (3, 4) give (4, 6).
template <Components T>
constexpr T Combine(T left, T right, auto combine) {
    [&]<int... Axis>(std::integer_sequence<int, Axis...>) {
        ((left[Axis] = combine(left[Axis], right[Axis])), ...);
    }
    (std::make_integer_sequence<int, T::kSize>());
    return left;
}

// clang-format off
template <Components T> constexpr T operator+(T left, T right) { return Combine(left, right, std::plus()); }
template <Components T> constexpr T operator-(T left, T right) { return Combine(left, right, std::minus()); }
template <Components T> constexpr T operator*(T left, T right) { return Combine(left, right, std::multiplies()); }
// Nothing guards against a zero in `right`; it gives infinity or NaN in that component, as float
// division does.
template <Components T> constexpr T operator/(T left, T right) { return Combine(left, right, std::divides()); }
// The number is spread over a whole vector first, so scaling goes through the componentwise
// product.
template <Components T> constexpr T operator*(T value, float factor) { return value * Uniform<T>(factor); }
template <Components T> constexpr T operator*(float factor, T value) { return value * factor; }
template <Components T> constexpr T operator/(T value, float divisor) { return value / Uniform<T>(divisor); }
// A vector's T() is all zeros, and 0 - 0 is 0, so a zero component does not become -0.
template <Components T> constexpr T operator-(T value) { return T() - value; }
template <Components T> constexpr T& operator+=(T& left, T right) { return left = left + right; }
template <Components T> constexpr T& operator-=(T& left, T right) { return left = left - right; }
template <Components T> constexpr T& operator*=(T& left, T right) { return left = left * right; }
template <Components T> constexpr T& operator*=(T& value, float factor) { return value = value * factor; }
template <Components T> constexpr T& operator/=(T& value, float divisor) { return value = value / divisor; }
// clang-format on

template <Components T>
constexpr T Min(T left, T right) {
    // std::min keeps its first argument when the comparison fails, so a NaN in `left` stays and
    // one in `right` is passed over. Max does the same.
    return Combine(left, right, [](float a, float b) { return std::min(a, b); });
}

template <Components T>
constexpr T Max(T left, T right) {
    return Combine(left, right, [](float a, float b) { return std::max(a, b); });
}

template <Components T>
constexpr T Abs(T vector) {
    // Combine wants two vectors, so the same one goes in twice and the second value is ignored.
    return Combine(vector, vector, [](float a, float) { return a < 0 ? -a : a; });
}

// The largest of its components, which a uniform stand-in for a scale takes.
template <Components T>
constexpr float MaxComponent(T vector) {
    // Starts from a component rather than from 0, so that (-3, -2, -5) gives -2. Signs count: this
    // is not the largest size.
    float largest = vector[0];
    for (int axis = 1; axis < T::kSize; ++axis) largest = std::max(largest, vector[axis]);
    return largest;
}

template <Components T>
constexpr float Dot(T left, T right) {
    float sum = 0;
    for (int axis = 0; axis < T::kSize; ++axis) sum += left[axis] * right[axis];
    return sum;
}

template <Components T>
constexpr float SqrMagnitude(T vector) {
    // Saves the square root where only a comparison is needed.
    return Dot(vector, vector);
}

template <Components T>
float Magnitude(T vector) {
    return std::sqrt(SqrMagnitude(vector));
}

template <Components T>
float Distance(T from, T to) {
    return Magnitude(to - from);
}

// Zero for a vector too short to have a direction.
template <Components T>
T Normalized(T vector) {
    const float length = Magnitude(vector);
    // (3, 4) has length 5 and gives (0.6, 0.8). A NaN length fails the comparison and gives zero
    // as well.
    return length > 1e-5f ? vector / length : T();
}

template <Components T>
T MoveTowards(T from, T to, float step) {
    // Returns `to` itself once it is within reach, so the movement neither overshoots nor stops a
    // rounding error short: from 0 to 10 in steps of 3 it goes 3, 6, 9, 10. A negative step moves
    // away from `to`.
    return Distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

// In degrees, 0 to 180.
template <Components T>
float Angle(T from, T to) {
    const float lengths = Magnitude(from) * Magnitude(to);
    // Rounding can carry the quotient just past 1, where acos gives NaN, hence the clamp. A vector
    // of no length has no angle and gives 0.
    return lengths > 0 ? std::acos(Clamp(Dot(from, to) / lengths, -1, 1)) / kRadiansPerDegree : 0;
}

// Swapping the operands flips the sign. Parallel vectors give zero, which LookRotation tests for.
constexpr Vector3 Cross(Vector3 left, Vector3 right) {
    return {left.y * right.z - left.z * right.y, left.z * right.x - left.x * right.z,
            left.x * right.y - left.y * right.x};
}

}  // namespace vorn
