// The members that templates, and for some classes scripts, see of a shader property controller: each
// property and each use switch of its family, under its own name.
#pragma once

#include "base/types/class.h"
#include "render/models/shader_property_values.h"

namespace vorn {
namespace controller_values {

// No family has more.
inline constexpr std::size_t kMostRows = 20;

// The row is a template argument, so each row has accessors of its own, whose plain addresses
// DescribeRow can hand over without any captured state.
template <class T, std::size_t row>
float Number(const T& controller) {
    return controller.Values().Value(row).x;
}
template <class T, std::size_t row>
void SetNumber(T& controller, float value) {
    controller.Values().SetValue(row, Vector4{value});
}
template <class T, std::size_t row>
Color ColorValue(const T& controller) {
    // Red, green, blue and alpha travel in x, y, z and w, and SetColorValue must keep the same
    // order.
    const Vector4 value = controller.Values().Value(row);
    return {value.x, value.y, value.z, value.w};
}
template <class T, std::size_t row>
void SetColorValue(T& controller, Color value) {
    controller.Values().SetValue(row, {value.r, value.g, value.b, value.a});
}
template <class T, std::size_t row>
Vector4 VectorValue(const T& controller) {
    return controller.Values().Value(row);
}
template <class T, std::size_t row>
void SetVectorValue(T& controller, Vector4 value) {
    controller.Values().SetValue(row, value);
}
template <class T, std::size_t row>
bool Use(const T& controller) {
    return controller.Values().Use(row);
}
template <class T, std::size_t row>
void SetUse(T& controller, bool use) {
    controller.Values().SetUse(row, use);
}

template <class T, class Base, std::size_t row>
void DescribeRow(Class<T, Base>& type, const ControllerFamily& family, bool seen) {
    // Instantiated for all kMostRows rows whatever the family's length: with 12 properties, rows
    // 12 to 19 return here.
    if (row >= family.Properties().size()) return;
    const ControllerProperty& property = family.Properties()[row];
    if (property.switched) type.Stored(family.SwitchName(row).c_str(), &Use<T, row>, &SetUse<T, row>);
    // Only the pointer is passed on, without a length, so a property name has to end in a null
    // character, as a literal does.
    const char* name = property.name.data();
    // Generic, because the accessor types differ between float, colour and vector rows.
    const auto add = [&](auto getter, auto setter) {
        if (seen) {
            type.Property(name, getter, setter, Stored);
        } else {
            type.Stored(name, getter, setter);
        }
    };
    switch (property.kind) {
        case PropertyKind::Float: return add(&Number<T, row>, &SetNumber<T, row>);
        case PropertyKind::Color: return add(&ColorValue<T, row>, &SetColorValue<T, row>);
        case PropertyKind::Vector: return add(&VectorValue<T, row>, &SetVectorValue<T, row>);
    }
}

// The fold over the comma operator runs from left to right, so members are described in the order
// of the properties, each switch just before its property.
template <class T, class Base, std::size_t... rows>
void DescribeRows(Class<T, Base>& type, const ControllerFamily& family, bool seen,
                  std::index_sequence<rows...>) {
    (DescribeRow<T, Base, rows>(type, family, seen), ...);
}

}  // namespace controller_values

// `seen` lets scripts see the properties too; the switches are for templates only.
template <class T, class Base>
void DescribeControllerValues(Class<T, Base>& type, const ControllerFamily& family, bool seen) {
    // Rows past the limit would otherwise be left out silently. A family of 20 passes, one of 21
    // throws.
    if (family.Properties().size() > controller_values::kMostRows)
        throw Error("a controller family is too long");
    // The family's length is known only at run time but the rows are template arguments, so the
    // full sequence 0 to 19 is expanded.
    controller_values::DescribeRows(type, family, seen,
                                    std::make_index_sequence<controller_values::kMostRows>());
}

}  // namespace vorn
