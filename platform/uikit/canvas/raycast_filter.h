// A component that decides which pointer hits the graphics on and below its object take.
#pragma once

#include "base/maths/vector.h"
#include "base/ref.h"

namespace vorn {

class Camera;

class RaycastFilter {
public:
    virtual bool AcceptsHit(Vector2 screenPoint, const Ref<Camera>& camera) = 0;

protected:
    virtual ~RaycastFilter() = default;
};

}  // namespace vorn
