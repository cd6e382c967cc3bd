// The members that materials and property blocks have in common, for their descriptions.
#pragma once

#include "base/types/class.h"
#include "graphics/shader_properties.h"

namespace vorn {

// Scripts name a property by its name or by its number.
template <>
struct Value<PropertyId> {
    static const Type& Of() { return TypeOf<Variant>(); }
    static PropertyId Unbox(const Variant& key) {
        return key.GetKind() == Kind::Text ? PropertyId(key.Text()) : PropertyId(key.As<int>());
    }
};

template <class T, class Base>
void DescribeProperties(Class<T, Base>& type) {
    type.Method("SetFloat", &T::SetFloat)
        .Method("SetInt", &T::template SetInt<int>)
        .Method("SetVector", &T::SetVector)
        .Method("SetColor", &T::SetColor)
        .Method("SetMatrix", &T::SetMatrix)
        .Method("SetTexture", &T::SetTexture)
        .Method("GetFloat", &T::GetFloat)
        .Method("GetInt", &T::GetInt)
        .Method("GetVector", &T::GetVector)
        .Method("GetColor", &T::GetColor)
        .Method("GetMatrix", &T::GetMatrix)
        .Method("GetTexture", &T::GetTexture)
        .Method("HasProperty", &T::HasProperty)
        .Method("EnableKeyword", &T::EnableKeyword)
        .Method("DisableKeyword", &T::DisableKeyword)
        .Method("IsKeywordEnabled", &T::IsKeywordEnabled);
}

}  // namespace vorn
