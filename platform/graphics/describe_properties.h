// The members that materials and property blocks have in common, for their descriptions.
#pragma once

#include "base/types/class.h"
#include "graphics/shader_properties.h"

namespace vorn {

// Scripts name a property by its name or by its number.
template <>
struct Value<PropertyId> {
    // The declared type is Variant because a key may be of either kind, which only Unbox tells
    // apart at the call.
    static const Type& Of() { return TypeOf<Variant>(); }
    static PropertyId Unbox(const Variant& key) {
        // Any key that is not text is read as an integer.
        return key.GetKind() == Kind::Text ? PropertyId(key.Text()) : PropertyId(key.As<int>());
    }
};

// A free function with the object as its first parameter gives each element type an address of its
// own to register as a method.
template <class T, class Element>
void SetArray(T& properties, PropertyId id, const std::vector<Element>& values) {
    properties.Set(id, values);
}

// The getters fill a vector that the caller passes in; scripts get it as the return value instead.
// Any element type but float goes to GetVectorArray, so a new one would need its own branch.
template <class T, class Element>
std::vector<Element> GetArray(const T& properties, PropertyId id) {
    std::vector<Element> values;
    if constexpr (std::is_same_v<Element, float>) {
        properties.GetFloatArray(id, values);
    } else {
        properties.GetVectorArray(id, values);
    }
    return values;
}

// T must have every member named here, or the instantiation does not compile. A member added to
// this list must therefore exist in each type that is described through it. SetInt is a template,
// so its int version is picked explicitly.
template <class T, class Base>
void DescribeProperties(Class<T, Base>& type) {
    type.Method("SetFloat", &T::SetFloat, Names("property", "value"))
        .Method("SetInt", &T::template SetInt<int>, Names("property", "value"))
        .Method("SetVector", &T::SetVector, Names("property", "value"))
        .Method("SetColor", &T::SetColor, Names("property", "value"))
        .Method("SetMatrix", &T::SetMatrix, Names("property", "value"))
        .Method("SetTexture", &T::SetTexture, Names("property", "value"))
        .Method("GetFloat", &T::GetFloat, Names("property"))
        .Method("GetInt", &T::GetInt, Names("property"))
        .Method("GetVector", &T::GetVector, Names("property"))
        .Method("GetColor", &T::GetColor, Names("property"))
        .Method("GetMatrix", &T::GetMatrix, Names("property"))
        .Method("GetTexture", &T::GetTexture, Names("property"))
        .Method("SetFloatArray", &SetArray<T, float>, Names("property", "values"))
        .Method("SetVectorArray", &SetArray<T, Vector4>, Names("property", "values"))
        .Method("GetFloatArray", &GetArray<T, float>, Names("property"))
        .Method("GetVectorArray", &GetArray<T, Vector4>, Names("property"))
        .Method("HasProperty", &T::HasProperty, Names("property"))
        .Method("EnableKeyword", &T::EnableKeyword, Names("keyword"))
        .Method("DisableKeyword", &T::DisableKeyword, Names("keyword"))
        .Method("IsKeywordEnabled", &T::IsKeywordEnabled, Names("keyword"));
}

}  // namespace vorn
