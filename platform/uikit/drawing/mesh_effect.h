// Rewrites the mesh of the graphic beside it, each time that is rebuilt. Effects run in the order of the
// components, while they are enabled, or always when they say that they act while disabled.
#pragma once

#include "uikit/drawing/graphic.h"

namespace vorn {

class MeshEffect : public Widget {
public:
    virtual void ModifyMesh(VertexList& mesh) = 0;
    // Whether the graphic hands it the mesh though it is disabled.
    virtual bool ActsWhileDisabled() const { return false; }

    static void Describe(Class<MeshEffect, Widget>& type);

protected:
    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }

    // Those of the graphic, if there is one.
    void SetVerticesDirty() const;
};

}  // namespace vorn
