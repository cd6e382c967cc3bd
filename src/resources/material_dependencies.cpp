/*
 * Describes a behaviour that holds nothing but a stored list of material references, and registers
 * it under its name.
 */
#include "resources/material_dependencies.h"

#include "base/types/class.h"
#include "graphics/material.h"

namespace vorn {

void MaterialDependencies::Describe(Class<MaterialDependencies, Behaviour>& type) {
    type.Stored("DependMaterials", &MaterialDependencies::DependMaterials);
}

const Described<MaterialDependencies> kMaterialDependencies("MaterialDependencies");

}  // namespace vorn
