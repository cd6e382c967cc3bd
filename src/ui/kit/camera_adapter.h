// Widens the field of view of the camera beside it on screens narrower than 1.6, so that they see as much
// across as that aspect does.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class CameraAdapter final : public Behaviour {
public:
    static constexpr float BASE_LINE_ASPECT = 1.6f;

    void ResetFov() const;

    static void Describe(Class<CameraAdapter, Behaviour>& type);

    // In degrees: the height's above the base line aspect, and the width's at it and below.
    float HeightBaseFov = 31;
    float WidthBaseFov = 35;

private:
    void OnEnable() override { ResetFov(); }
};

}  // namespace vorn
