// Look-ups in a model's bone hierarchy, for the art side's code: a bone by part of its name, and the points
// where effects attach.
#pragma once

#include <vector>

#include "scene/transform.h"

namespace vorn {

class ModelTools {
public:
    static constexpr const char* kAttachPointTag = "ModelAttachPoint";

    ModelTools() = delete;

    // The first transform, the root's and then those below it depth-first in child order, of an object that
    // is active in the hierarchy and whose name contains `name`, case and all. Empty when there is none.
    static Ref<Transform> GetBondTransform(const Ref<Transform>& rootBone, std::string_view name);
    // In the same order, the transforms whose object carries the attach-point tag.
    static std::vector<Ref<Transform>> GetAllAttachPoint(const Ref<Transform>& rootBone);
};

}  // namespace vorn
