/*
 * Describes the three vector types to scripts. DescribeVector gives each of them what the
 * templates of the header offer for any size, DescribeDirections adds the named directions to the
 * two smaller ones, and each type's own Describe adds its constructor and remaining components.
 */
#include "base/maths/vector.h"

#include "base/maths/describe_components.h"

namespace vorn {
namespace {

template <Components T>
void DescribeVector(Class<T>& type) {
    DescribeComponents(type);
    // Only x and y are listed here, since T may have no more; z and w are left to the types that
    // have them.
    type.Field("x", &T::x, Stored)
        .Field("y", &T::y, Stored)
        .Property("magnitude", &Magnitude<T>)
        .Property("sqrMagnitude", &SqrMagnitude<T>)
        .Property("normalized", &Normalized<T>)
        .Constant("zero", T())
        .Constant("one", Uniform<T>(1))
        .Function("Dot", &Dot<T>, Names("left", "right"))
        .Function("Distance", &Distance<T>, Names("from", "to"))
        .Function("Angle", &Angle<T>, Names("from", "to"))
        .Function("Min", &Min<T>, Names("left", "right"))
        .Function("Max", &Max<T>, Names("left", "right"))
        .Function("MoveTowards", &MoveTowards<T>, Names("from", "to", "step"))
        .Function("__unm", [](T vector) { return -vector; });
}

template <Components T>
void DescribeDirections(Class<T>& type) {
    // Components not named in the braces are zero, so for Vector3 this is (1, 0, 0).
    type.Constant("right", T{1, 0})
        .Constant("left", T{-1, 0})
        .Constant("up", T{0, 1})
        .Constant("down", T{0, -1});
}

}  // namespace

void Vector2::Describe(Class<Vector2>& type) {
    DescribeVector(type);
    DescribeDirections(type);
    // Makes a Vector2 from a Vector3 by dropping z.
    type.Constructor<float, float>(Names("x", "y"), Defaults(0, 0))
        .Function("New", &ToVector2, Names("vector"));
}

void Vector3::Describe(Class<Vector3>& type) {
    DescribeVector(type);
    DescribeDirections(type);
    // A pointer to ToVector3 does not carry its default argument, so the default z of 0 is given
    // again here.
    type.Constructor<float, float, float>(Names("x", "y", "z"), Defaults(0, 0, 0))
        .Function("New", &ToVector3, Names("vector", "z"), Defaults(0))
        .Field("z", &Vector3::z, Stored)
        .Constant("forward", kForward)
        .Constant("back", -kForward)
        .Function("Cross", &Cross, Names("left", "right"));
}

void Vector4::Describe(Class<Vector4>& type) {
    DescribeVector(type);
    type.Constructor<float, float, float, float>(Names("x", "y", "z", "w"), Defaults(0, 0, 0, 0))
        .Field("z", &Vector4::z, Stored)
        .Field("w", &Vector4::w, Stored);
}

const Described<Vector2> kVector2("Engine.Vector2");
const Described<Vector3> kVector3("Engine.Vector3");
const Described<Vector4> kVector4("Engine.Vector4");

}  // namespace vorn
