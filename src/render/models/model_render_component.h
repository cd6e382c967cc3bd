// The base of the components that put a model's own shader values on its renderers. The model's driver
// rebuilds each renderer's property block from empty every frame and has every component write into it, so a
// component writes all of its values on every call.
#pragma once

#include <limits>

#include "graphics/shader_properties.h"
#include "render/models/record_bytes.h"
#include "scene/behaviour.h"

namespace vorn {

class ModelRenderComponent : public Behaviour {
public:
    // The smallest positive float, a denormal, and no tolerance.
    static constexpr float VERYSMALL = std::numeric_limits<float>::denorm_min();

    // Runs OnInit the first time only.
    void Init();

    virtual void OnInit() {}
    virtual void UpdateMaterialPropertyBlock(PropertyBlock& /*block*/) {}
    // The component's settings as a record.
    virtual void WriteToByte(RecordWriter& /*writer*/) {}
    virtual void ReadByByte(RecordReader& /*reader*/) {}

    // Every pair differs, and every pair has changed: the block starts empty each frame, so no write may be
    // skipped.
    static bool FloatEquals(float, float) { return false; }
    static bool ColorEquals(Color, Color) { return false; }
    static bool VectorEquals(Vector4, Vector4) { return false; }
    static bool FloatChanged(float, float) { return true; }
    static bool ColorChanged(Color, Color) { return true; }
    static bool Vector4Changed(Vector4, Vector4) { return true; }

    static void Describe(Class<ModelRenderComponent, Behaviour>& type);

    // The slot for the renderer being written. The driver numbers the components registered with it; one on
    // a renderer's own object keeps what it was given.
    int index = 0;

protected:
    ModelRenderComponent() = default;

    bool initFlag = false;
};

}  // namespace vorn
