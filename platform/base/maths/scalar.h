// Arithmetic on single numbers.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace vorn {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Unlike std::clamp it takes bounds in the wrong order, and gives the lower one for NaN.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest) {
    return value >= lowest ? std::min(value, highest) : lowest;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

// For numbers, vectors and colours.
template <class T>
constexpr T LerpUnclamped(T from, std::type_identity_t<T> to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(T from, std::type_identity_t<T> to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// The value wrapped into [0, length].
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

inline bool Approximately(float left, float right) {
    return std::abs(left - right) <= 1e-6f * std::max({std::abs(left), std::abs(right), 1e-30f});
}

// Toward zero. It saturates, and gives 0 for NaN, where a cast would be undefined.
constexpr int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return value == value ? static_cast<int>(Clamp(value, Limits::min(), Limits::max())) : 0;
}

// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

}  // namespace vorn
