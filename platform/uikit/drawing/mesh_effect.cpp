/*
 * Passes an effect's changes on to the enabled graphic found on its object as dirty vertices, and
 * does nothing without one.
 */
#include "uikit/drawing/mesh_effect.h"

#include "base/types/class.h"

namespace vorn {

void MeshEffect::SetVerticesDirty() const {
    if (Graphic* graphic = FindEnabled<Graphic>(GetSceneObject())) graphic->SetVerticesDirty();
}

void MeshEffect::Describe(Class<MeshEffect, Widget>& type) {
    type.Method("ModifyMesh", &MeshEffect::ModifyMesh, Names("mesh"));
}

const Described<MeshEffect> kMeshEffect("Engine.UI.MeshEffect");

}  // namespace vorn
