// The animatable values of one shader family, which a shader property controller writes by name each frame.
// A family is a table of properties in their order: numbers first, then colours, then vectors. Each property
// has its value, a copy taken at its start, the copy written last and, for some, a use switch without which
// it is not written. Neither the copies nor anything else ever keeps a property from being written.
#pragma once

#include <span>

#include "graphics/material.h"
#include "render/models/record_bytes.h"

namespace vorn {

enum class PropertyKind { Float, Color, Vector };

struct ControllerProperty {
    std::string_view name;
    PropertyKind kind;
    // A number's default; a colour starts white, a vector named "…_ST" at (1, 1, 0, 0), any other at zero.
    float number = 0;
    // Whether it has a use switch, "use_" and its name, which starts off.
    bool switched = false;
};

// A family's table, with the properties' identities looked up once.
class ControllerFamily {
public:
    explicit ControllerFamily(std::vector<ControllerProperty> properties);
    ControllerFamily(std::initializer_list<ControllerProperty> properties)
        : ControllerFamily(std::vector(properties)) {}

    std::span<const ControllerProperty> Properties() const { return m_properties; }
    PropertyId Id(std::size_t row) const { return m_ids[row]; }
    Vector4 Default(std::size_t row) const;
    // "use_" and the property's name, for one that has a switch.
    const std::string& SwitchName(std::size_t row) const { return m_switchNames[row]; }
    // The row of that name and kind, or none.
    std::optional<std::size_t> Find(std::string_view name, PropertyKind kind) const;
    // The row whose switch has that name, or none.
    std::optional<std::size_t> FindSwitch(std::string_view name) const;

private:
    std::vector<ControllerProperty> m_properties;
    std::vector<PropertyId> m_ids;
    std::vector<std::string> m_switchNames;
};

class ShaderPropertyValues {
public:
    explicit ShaderPropertyValues(const ControllerFamily& family);

    const ControllerFamily& Family() const { return m_family; }
    Vector4 Value(std::size_t row) const { return m_values[row]; }
    void SetValue(std::size_t row, Vector4 value) { m_values[row] = value; }
    bool Use(std::size_t row) const { return m_use[row]; }
    void SetUse(std::size_t row, bool use) { m_use[row] = use; }

    // False, changing nothing, for a name that is not one of the family's properties of that kind.
    bool Set(std::string_view name, PropertyKind kind, Vector4 value);

    // Every property whose switch is on, or that has none, in the family's order.
    void WriteTo(ShaderProperties& target);
    void RecordInitial() { m_initial = m_values; }
    void RestoreInitial() { m_values = m_initial; }
    // Takes the values of the properties that the material has; a vector prefers "…_ST" of its name.
    void TakeFrom(const Material& material);

    // The record: the count, then the name, type and value of each switch and property and of the index.
    void WriteRecord(RecordWriter& writer, int index) const;
    // Throws for a type that no field has or for a record that ends early, and then changes nothing. An entry
    // that fits no field is passed over.
    void ReadRecord(RecordReader& reader, int& index);

private:
    const ControllerFamily& m_family;
    std::vector<Vector4> m_values, m_initial, m_previous;
    std::vector<char> m_use;
    bool m_forceUpdate = true;
};

}  // namespace vorn
