// Rectangles, boxes, rays and planes.
#pragma once

#include <optional>

#include "base/maths/vector.h"

namespace vorn {

// (x, y) is the corner with the lowest coordinates.
struct Rect {
    static constexpr Rect Between(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }

    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }
    constexpr bool Overlaps(const Rect& other) const {
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }
    bool operator==(const Rect&) const = default;

    static void Describe(Class<Rect>& type);

    float x = 0, y = 0, width = 0, height = 0;
};

// A box along the axes.
struct Bounds {
    static constexpr Bounds Between(Vector3 min, Vector3 max) { return {(min + max) / 2, max - min}; }

    constexpr Vector3 Extents() const { return size / 2; }
    constexpr Vector3 Min() const { return center - Extents(); }
    constexpr Vector3 Max() const { return center + Extents(); }

    bool Contains(Vector3 point) const { return vorn::Max(Min(), vorn::Min(point, Max())) == point; }
    void Encapsulate(Vector3 point) { *this = Between(vorn::Min(Min(), point), vorn::Max(Max(), point)); }
    bool operator==(const Bounds&) const = default;

    static void Describe(Class<Bounds>& type);

    Vector3 center, size;
};

struct Ray {
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    static void Describe(Class<Ray>& type);

    Vector3 origin, direction;
};

// The points p where Dot(normal, p) + distance is 0. Its front is the side that the normal points to.
struct Plane {
    // How far along the ray it is met, ahead of the ray's origin; nothing for a ray that runs beside it or
    // away from it.
    std::optional<float> Raycast(const Ray& ray) const;
    float GetDistanceToPoint(Vector3 point) const { return Dot(normal, point) + distance; }

    static void Describe(Class<Plane>& type);

    Vector3 normal{0, 0, 1};
    float distance = 0;
};

}  // namespace vorn
