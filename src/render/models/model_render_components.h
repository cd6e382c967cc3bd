// The render components of a model besides its shader property controllers: a light for the model's own
// shaders alone, a set of named values that scripts fill, the sender of the object's world-to-local matrix,
// and the recorder that names where the model's lights and controllers are saved.
#pragma once

#include "render/models/model_render_driver.h"

namespace vorn {

enum class LocalLightType { Spot = 0, Point = 1 };

// Passed to the model's shaders as entry `index` of four-entry arrays: "_LocalLightIntensitys",
// "_LocalLightColors" (linear), "_LocalLightPositions" (w is how fast it fades with distance),
// "_LocalLightDirections" and "_LocalLightAngle" (the cosine of half the cone), and counted in
// "_NumLocalLights". A light whose index is outside 0 to 3 has no slot, and writes and counts nothing.
class ModelLocalLight final : public ModelRenderComponent {
public:
    static constexpr int kSlots = 4;

    void OnInit() override { m_transform = &GetTransform(); }
    void UpdateMaterialPropertyBlock(PropertyBlock& block) override;
    // Fourteen values, 56 bytes: the local position and Euler angles, the type and the light's fields.
    void WriteToByte(RecordWriter& writer) override;
    // Changes nothing when the record is short.
    void ReadByByte(RecordReader& reader) override;

    static void Describe(Class<ModelLocalLight, ModelRenderComponent>& type);

    LocalLightType LightType = LocalLightType::Spot;
    // In gamma space.
    Color LightColor = kWhite;
    float LightIntensity = 50;
    float LightRange = 2;
    // The full opening of a spot light's cone, in degrees.
    float LightAngle = 45;

private:
    void WriteEntry(PropertyBlock& block, PropertyId id, float value);
    void WriteEntry(PropertyBlock& block, PropertyId id, Vector4 value);

    Ref<Transform> m_transform;
    // Reused for every array read from and stored into a block.
    std::vector<float> m_floats;
    std::vector<Vector4> m_vectors;
};

// Named numbers and vectors that scripts set, written every frame in the order their names were first set.
class ModelShaderPropertyComposer final : public ModelRenderComponent {
public:
    void SetFloat(PropertyId keyName, float value);
    void SetVector4(PropertyId keyName, Vector4 value);
    void UpdateMaterialPropertyBlock(PropertyBlock& block) override;

    static void Describe(Class<ModelShaderPropertyComposer, ModelRenderComponent>& type);

private:
    std::vector<std::pair<PropertyId, float>> dirtyFloats;
    std::vector<std::pair<PropertyId, Vector4>> dirtyVector4s;
};

// Writes its object's world-to-local matrix as "_worldToOject".
class ModelMatixSend final : public ModelRenderComponent {
public:
    void UpdateMaterialPropertyBlock(PropertyBlock& block) override;

    static void Describe(Class<ModelMatixSend, ModelRenderComponent>& type);
};

// Where the model's lights and controllers are saved as records, while it is authored. It does nothing at run
// time.
class ModelRenderDriverRecorder final : public Behaviour {
public:
    static constexpr int version = 10001;

    static void Describe(Class<ModelRenderDriverRecorder, Behaviour>& type);

    std::string lightSavePath, spcSavePath;
};

}  // namespace vorn
