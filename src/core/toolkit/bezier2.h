// A quadratic Bezier curve: from p0 towards p1 and on to p2. Callers write the points directly.
#pragma once

#include "base/maths/vector.h"

namespace vorn {

struct Bezier2 {
    void UpdatePoints(Vector3 v0, Vector3 v1, Vector3 v2) {
        p0 = v0;
        p1 = v1;
        p2 = v2;
    }

    // Not held to 0 to 1: beyond them the curve goes on.
    Vector3 GetPointAtTime(float t) const {
        const float rest = 1 - t;
        return rest * rest * p0 + 2 * t * rest * p1 + t * t * p2;
    }

    Vector3 p0, p1, p2;
};

}  // namespace vorn
