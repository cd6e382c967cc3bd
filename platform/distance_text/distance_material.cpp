/*
 * Keeps one shared material, made on first use and made again when it is empty or has lost its
 * shader; callers get a reference to the shared slot.
 */
#include "distance_text/distance_material.h"

#include "base/immortal.h"
#include "graphics/shader.h"

namespace vorn::distance_text {
namespace {

struct Shared {
    Ref<Material> material;
};

}  // namespace

const Ref<Material>& DistanceFieldMaterial() {
    Ref<Material>& material = Global<Shared>().material;
    if (!material || !material->GetShader()) material = New<Material>(Shader::Require("Text/DistanceField"));
    return material;
}

}  // namespace vorn::distance_text
