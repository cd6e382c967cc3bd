/*
 * Keeps one gravity value for 2D physics, shared by all callers through Global, and describes it
 * as the variable "gravity".
 */
#include "physics/physics_2d.h"

#include "base/immortal.h"
#include "base/types/class.h"

namespace vorn {
namespace {

struct Settings2D {
    Vector2 gravity{0, -9.81f};
};

}  // namespace

// Returns a copy; only SetGravity changes the setting.
Vector2 Physics2D::Gravity() {
    return Global<Settings2D>().gravity;
}

void Physics2D::SetGravity(Vector2 gravity) {
    Global<Settings2D>().gravity = gravity;
}

void Physics2D::Describe(Class<Physics2D>& type) {
    type.Variable("gravity", &Gravity, &SetGravity);
}

const Described<Physics2D> kPhysics2D("Engine.Physics2D");

}  // namespace vorn
