// Keeps materials loaded for as long as the template that carries it is.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class Material;

class MaterialDependencies final : public Behaviour {
public:
    static void Describe(Class<MaterialDependencies, Behaviour>& type);

    std::vector<Ref<Material>> DependMaterials;
};

}  // namespace vorn
