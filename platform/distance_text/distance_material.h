// The material of the distance-field texts that have none of their own.
#pragma once

#include "graphics/material.h"

namespace vorn::distance_text {

const Ref<Material>& DistanceFieldMaterial();

}  // namespace vorn::distance_text
