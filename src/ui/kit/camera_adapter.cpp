#include "ui/kit/camera_adapter.h"

#include <cmath>
#include <numbers>

#include "base/types/class.h"
#include "graphics/camera.h"

namespace vorn {

// Just above the base line the view narrows from WidthBaseFov to HeightBaseFov at once; the designs are made
// for that.
void CameraAdapter::ResetFov() const {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera) return;
    const float aspect = camera->Aspect();
    if (!(aspect > 0)) return;
    if (aspect > BASE_LINE_ASPECT) {
        camera->fieldOfView = HeightBaseFov;
        return;
    }
    constexpr float kRadians = std::numbers::pi_v<float> / 180;
    const float halfWidth = BASE_LINE_ASPECT / aspect * std::tan(WidthBaseFov * 0.5f * kRadians);
    camera->fieldOfView = 2 * std::atan(halfWidth) / kRadians;
}

void CameraAdapter::Describe(Class<CameraAdapter, Behaviour>& type) {
    type.Method("ResetFov", &CameraAdapter::ResetFov)
        .Field("HeightBaseFov", &CameraAdapter::HeightBaseFov, Stored)
        .Field("WidthBaseFov", &CameraAdapter::WidthBaseFov, Stored)
        .Constant("BASE_LINE_ASPECT", BASE_LINE_ASPECT);
}

const Described<CameraAdapter> kCameraAdapter("CameraAdapter");

}  // namespace vorn
