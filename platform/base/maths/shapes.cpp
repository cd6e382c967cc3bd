/*
 * Lists the members of the shapes by name for scripts, and finds where a ray meets a plane.
 */
#include "base/maths/shapes.h"

#include "base/maths/describe_components.h"

namespace vorn {

void Rect::Describe(Class<Rect>& type) {
    type.Constructor<float, float, float, float>(Names("x", "y", "width", "height"))
        .Field("x", &Rect::x, Stored)
        .Field("y", &Rect::y, Stored)
        .Field("width", &Rect::width, Stored)
        .Field("height", &Rect::height, Stored)
        .Property("xMax", &Rect::XMax)
        .Property("yMax", &Rect::YMax)
        .Property("min", &Rect::Min)
        .Property("max", &Rect::Max)
        .Property("size", &Rect::Size)
        .Property("center", &Rect::Center)
        .Method("Contains", &Rect::Contains, Names("point"))
        .Method("Overlaps", &Rect::Overlaps, Names("other"))
        .Method("ToString", [](Rect self) {
            // The four numbers travel as a Vector4 only to share its text form.
            return ComponentsText(Vector4{self.x, self.y, self.width, self.height});
        });
}

void Bounds::Describe(Class<Bounds>& type) {
    type.Constructor<Vector3, Vector3>(Names("center", "size"))
        .Field("center", &Bounds::center, Stored)
        .Field("size", &Bounds::size, Stored)
        .Property("extents", &Bounds::Extents)
        .Property("min", &Bounds::Min)
        .Property("max", &Bounds::Max)
        .Method("Contains", &Bounds::Contains, Names("point"))
        .Method("Encapsulate", &Bounds::Encapsulate, Names("point"));
}

void Ray::Describe(Class<Ray>& type) {
    type.Constructor<Vector3, Vector3>(Names("origin", "direction"))
        .Field("origin", &Ray::origin)
        .Field("direction", &Ray::direction)
        .Method("GetPoint", &Ray::GetPoint, Names("distance"));
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    // How far one unit along the ray moves along the normal; negative when the ray heads against
    // it.
    const float approach = Dot(normal, ray.direction);
    // The ray runs parallel to the plane or has no direction, and the division below would give
    // infinity or NaN.
    if (approach == 0) return std::nullopt;
    // Counted in lengths of the direction, as Ray::GetPoint takes it. For a floor with normal (0,
    // 1, 0), a ray from height 5 with direction (0, -2, 0) gives -5 / -2 = 2.5.
    const float along = -GetDistanceToPoint(ray.origin) / approach;
    // An origin on the plane gives 0 and counts as no hit. Written as a negation, the test turns
    // NaN away too.
    if (!(along > 0)) return std::nullopt;
    return along;
}

void Plane::Describe(Class<Plane>& type) {
    type.Constructor<Vector3, float>(Names("normal", "distance"))
        .Field("normal", &Plane::normal, Stored)
        .Field("distance", &Plane::distance, Stored)
        .Method("Raycast", &Plane::Raycast, Names("ray"))
        .Method("GetDistanceToPoint", &Plane::GetDistanceToPoint, Names("point"));
}

const Described<Rect> kRect("Engine.Rect");
const Described<Bounds> kBounds("Engine.Bounds");
const Described<Ray> kRay("Engine.Ray");
const Described<Plane> kPlane("Engine.Plane");

}  // namespace vorn
