/*
 * Fills a renderer's property block with a model's lights, script-set values and world-to-local
 * matrix. The model's driver calls Init and then UpdateMaterialPropertyBlock on each component in
 * turn, so the block is the state they share. Of the components here, the light also reads the
 * block: it changes its own slot in arrays that earlier lights have written and raises their
 * common count. A light's settings travel as a byte record too.
 */
#include "render/models/model_render_components.h"

#include <cmath>

#include "base/types/class.h"

namespace vorn {
namespace {

const PropertyId kIntensities("_LocalLightIntensitys"), kColors("_LocalLightColors"),
    kPositions("_LocalLightPositions"), kDirections("_LocalLightDirections"), kAngles("_LocalLightAngle"),
    kCount("_NumLocalLights");
const PropertyId kWorldToObject("_worldToOject");

constexpr float kToRadians = 0.017453292f;

// Entry `slot` of the block's array, which is made of zeros when the block has none.
template <class T>
void SetEntry(PropertyBlock& block, PropertyId id, int slot, T value, std::vector<T>& scratch) {
    constexpr bool kNumbers = std::is_same_v<T, float>;
    if constexpr (kNumbers) {
        block.GetFloatArray(id, scratch);
    } else {
        block.GetVectorArray(id, scratch);
    }
    if (scratch.size() < ModelLocalLight::kSlots) scratch.resize(ModelLocalLight::kSlots);
    // Changes one entry and stores the whole array again, so the other lights' entries survive.
    // The slot must be 0 to 3; the cast would turn a negative one into a huge index.
    scratch[static_cast<std::size_t>(slot)] = value;
    if constexpr (kNumbers) {
        block.SetFloatArray(id, scratch);
    } else {
        block.SetVectorArray(id, scratch);
    }
}

// The usual approximation of sRGB decoding: 0 and 1 stay as they are, 0.5 becomes about 0.218. The
// channel must not be negative.
float Linear(float gamma) {
    return std::pow(gamma, 2.2f);
}

}  // namespace

void ModelLocalLight::UpdateMaterialPropertyBlock(PropertyBlock& block) {
    // Leaves before anything is written: the fifth component that the driver numbers has index 4,
    // past the arrays' end.
    if (index < 0 || index >= kSlots) return;
    const Transform& transform = m_transform ? *m_transform : GetTransform();
    const Vector3 position = transform.Position(), forward = transform.Forward();
    // A point light ignores LightAngle. Half of 360 degrees has the cosine -1, the lowest there
    // is, so no direction falls outside.
    const float opening = LightType == LocalLightType::Point ? 360 : LightAngle;
    WriteEntry(block, kIntensities, LightIntensity);
    WriteEntry(block, kColors, Vector4{Linear(LightColor.r), Linear(LightColor.g), Linear(LightColor.b), 1});
    // The w comes to 19 divided by the range squared: the default range of 2 gives 0.95 / (4 *
    // 0.05) = 4.75, and a range of 4 a quarter of that.
    WriteEntry(block, kPositions,
               Vector4{position.x, position.y, position.z, 0.95f / (LightRange * LightRange * 0.05f)});
    WriteEntry(block, kDirections, Vector4{forward.x, forward.y, forward.z, 0});
    WriteEntry(block, kAngles, std::cos(opening * kToRadians * 0.5f));
    // Counts on from the number in the block, which the driver clears or zeroes before each
    // renderer, so three lights with slots leave 3.
    block.SetInt(kCount, block.GetInt(kCount) + 1);
}

void ModelLocalLight::WriteEntry(PropertyBlock& block, PropertyId id, float value) {
    SetEntry(block, id, index, value, m_floats);
}

void ModelLocalLight::WriteEntry(PropertyBlock& block, PropertyId id, Vector4 value) {
    SetEntry(block, id, index, value, m_vectors);
}

// The record holds no field names, so a field added or moved here must be added or moved in
// ReadByByte too.
void ModelLocalLight::WriteToByte(RecordWriter& writer) {
    writer.WriteVector3(GetTransform().LocalPosition());
    // Adding zero turns a negative zero into a plain one.
    writer.WriteVector3(GetTransform().LocalEulerAngles() + Vector3{});
    writer.WriteInt(static_cast<std::int32_t>(LightType));
    writer.WriteColor(LightColor);
    writer.WriteFloat(LightIntensity);
    writer.WriteFloat(LightRange);
    writer.WriteFloat(LightAngle);
}

void ModelLocalLight::ReadByByte(RecordReader& reader) {
    // All values go into locals first, because a read throws when the bytes run out; the object is
    // touched once the last read has succeeded. Declarators in one declaration are evaluated left
    // to right, which keeps the position ahead of the angles.
    const Vector3 position = reader.ReadVector3(), angles = reader.ReadVector3();
    const std::int32_t type = reader.ReadInt();
    const Color color = reader.ReadColor();
    const float intensity = reader.ReadFloat(), range = reader.ReadFloat(), angle = reader.ReadFloat();
    GetTransform().SetLocalPosition(position);
    GetTransform().SetLocalEulerAngles(angles);
    LightType = static_cast<LocalLightType>(type);
    LightColor = color;
    LightIntensity = intensity;
    LightRange = range;
    LightAngle = angle;
}

void ModelShaderPropertyComposer::SetFloat(PropertyId keyName, float value) {
    // A new name goes to the end of the list; a known one keeps its place and takes the new value.
    const auto entry = std::ranges::find(dirtyFloats, keyName, &std::pair<PropertyId, float>::first);
    if (entry == dirtyFloats.end()) {
        dirtyFloats.emplace_back(keyName, value);
    } else {
        entry->second = value;
    }
}

void ModelShaderPropertyComposer::SetVector4(PropertyId keyName, Vector4 value) {
    const auto entry = std::ranges::find(dirtyVector4s, keyName, &std::pair<PropertyId, Vector4>::first);
    if (entry == dirtyVector4s.end()) {
        dirtyVector4s.emplace_back(keyName, value);
    } else {
        entry->second = value;
    }
}

void ModelShaderPropertyComposer::UpdateMaterialPropertyBlock(PropertyBlock& block) {
    // The lists are not emptied afterwards, since the next renderer and the next frame need the
    // same values.
    for (const auto& [id, value] : dirtyFloats) block.SetFloat(id, value);
    for (const auto& [id, value] : dirtyVector4s) block.SetVector(id, value);
}

void ModelMatixSend::UpdateMaterialPropertyBlock(PropertyBlock& block) {
    // Read afresh on each call, so it follows the object's movement. It is this component's
    // object, even when the block is for a renderer elsewhere in the model.
    block.SetMatrix(kWorldToObject, GetTransform().WorldToLocal());
}

void ModelLocalLight::Describe(Class<ModelLocalLight, ModelRenderComponent>& type) {
    type.Field("LightType", &ModelLocalLight::LightType, Stored)
        .Field("LightColor", &ModelLocalLight::LightColor, Stored)
        .Field("LightIntensity", &ModelLocalLight::LightIntensity, Stored)
        .Field("LightRange", &ModelLocalLight::LightRange, Stored)
        .Field("LightAngle", &ModelLocalLight::LightAngle, Stored);
}

void ModelShaderPropertyComposer::Describe(Class<ModelShaderPropertyComposer, ModelRenderComponent>& type) {
    type.Method("UpdateMaterialPropertyBlock", &ModelShaderPropertyComposer::UpdateMaterialPropertyBlock,
                Names("block"))
        .Method("SetVector4", &ModelShaderPropertyComposer::SetVector4, Names("keyName", "value"))
        .Method("SetFloat", &ModelShaderPropertyComposer::SetFloat, Names("keyName", "value"));
}

void ModelMatixSend::Describe(Class<ModelMatixSend, ModelRenderComponent>&) {}

void ModelRenderDriverRecorder::Describe(Class<ModelRenderDriverRecorder, Behaviour>& type) {
    type.Requires<ModelRenderDriver>()
        .Field("lightSavePath", &ModelRenderDriverRecorder::lightSavePath, Stored)
        .Field("spcSavePath", &ModelRenderDriverRecorder::spcSavePath, Stored)
        .Constant("version", version);
}

const Described<ModelLocalLight> kModelLocalLight("ModelLocalLight");
// WriteToByte stores the numbers behind these names: 0 for Spot, 1 for Point.
const DescribedEnum<LocalLightType> kLocalLightType("LocalLightType", {{"Spot", LocalLightType::Spot},
                                                                       {"Point", LocalLightType::Point}});
const Described<ModelShaderPropertyComposer> kComposer("ModelShaderPropertyComposer");
const Described<ModelMatixSend> kModelMatixSend("ModelMatixSend");
const Described<ModelRenderDriverRecorder> kRecorder("ModelRenderDriverRecorder");

}  // namespace vorn
