// The settings of 2D physics. Nothing is simulated here, so they are only kept, for what reads them.
#pragma once

#include "base/maths/vector.h"
#include "base/types/type_of.h"

namespace vorn {

class Physics2D {
public:
    Physics2D() = delete;

    // (0, -9.81) until it is set.
    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);

    static void Describe(Class<Physics2D>& type);
};

}  // namespace vorn
