/*
 * Shared part of the model render components: Init guards the setup in OnInit so that it is done
 * once, and Describe registers the common members.
 */
#include "render/models/model_render_component.h"

#include "base/types/class.h"

namespace vorn {

void ModelRenderComponent::Init() {
    if (initFlag) return;
    OnInit();
    // Set only after OnInit returns, so a setup that throws can be tried again.
    initFlag = true;
}

void ModelRenderComponent::Describe(Class<ModelRenderComponent, Behaviour>& type) {
    type.Method("Init", &ModelRenderComponent::Init)
        .Method("UpdateMaterialPropertyBlock", &ModelRenderComponent::UpdateMaterialPropertyBlock,
                Names("block"))
        .Method("WriteToByte", &ModelRenderComponent::WriteToByte, Names("writer"))
        .Method("ReadByByte", &ModelRenderComponent::ReadByByte, Names("reader"))
        .Field("index", &ModelRenderComponent::index, Stored)
        .Constant("VERYSMALL", VERYSMALL);
}

const Described<ModelRenderComponent> kModelRenderComponent("ModelRenderComponent");

}  // namespace vorn
