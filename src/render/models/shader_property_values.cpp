/*
 * Keeps one Vector4 for each row of a family's table and moves these values between setters,
 * materials, shader properties and saved records. The row number ties it together: the family's
 * properties, ids and switch names and the holder's values and switches are parallel lists.
 * Callers and records come with names, which Find and FindSwitch turn into rows. WriteRecord and
 * ReadRecord have to agree on the type words and on how many bytes follow each, but the reader
 * takes entries in whatever order they come.
 */
#include "render/models/shader_property_values.h"

#include "base/error.h"
#include "base/log.h"

namespace vorn {
namespace {

constexpr std::string_view kIndex = "index";

std::string_view TypeName(PropertyKind kind) {
    switch (kind) {
        case PropertyKind::Float: return "float";
        case PropertyKind::Color: return "Color";
        default: return "Vector4";
    }
}

// What one entry of a record sets, once the whole record has been read.
struct Entry {
    // The field says which of the others counts: row is meaningless for Index, and a switch or an
    // index has its value in value.x.
    enum class Field { Value, Switch, Index } field;
    std::size_t row = 0;
    Vector4 value;
};

// The value of an entry, as its type says.
Vector4 ReadValue(RecordReader& reader, std::string_view type) {
    // A single number or a bool travels in x, so that one Vector4 can carry an entry of whichever
    // type.
    if (type == "int") return Vector4{static_cast<float>(reader.ReadInt())};
    if (type == "bool") return Vector4{reader.ReadBool() ? 1.0f : 0.0f};
    if (type == "float") return Vector4{reader.ReadFloat()};
    if (type == "Vector3") {
        const Vector3 vector = reader.ReadVector3();
        return {vector.x, vector.y, vector.z, 0};
    }
    if (type == "Vector4") return reader.ReadVector4();
    if (type == "Color") {
        const Color color = reader.ReadColor();
        return {color.r, color.g, color.b, color.a};
    }
    // Without knowing the type, the length of the value is unknown too, so the reader could not
    // find the next entry and has to stop.
    throw Error("a controller record has an entry of the unknown type \"{}\"", type);
}

}  // namespace

ControllerFamily::ControllerFamily(std::vector<ControllerProperty> properties)
    : m_properties(std::move(properties)) {
    // Both lists get an element for every property, an empty text where there is no switch, so
    // that one row number fits all three.
    for (const ControllerProperty& property : m_properties) {
        m_ids.emplace_back(property.name);
        m_switchNames.push_back(property.switched ? "use_" + std::string(property.name) : "");
    }
}

Vector4 ControllerFamily::Default(std::size_t row) const {
    const ControllerProperty& property = m_properties[row];
    switch (property.kind) {
        case PropertyKind::Float: return Vector4{property.number};
        case PropertyKind::Color: return {1, 1, 1, 1};
        default: return property.name.ends_with("_ST") ? Vector4{1, 1, 0, 0} : Vector4{};
    }
}

std::optional<std::size_t> ControllerFamily::Find(std::string_view name, PropertyKind kind) const {
    for (std::size_t row = 0; row < m_properties.size(); ++row) {
        if (m_properties[row].name == name && m_properties[row].kind == kind) return row;
    }
    return std::nullopt;
}

std::optional<std::size_t> ControllerFamily::FindSwitch(std::string_view name) const {
    for (std::size_t row = 0; row < m_properties.size(); ++row) {
        // The test of switched comes first because unswitched rows hold an empty switch name,
        // which an empty name would otherwise match.
        if (m_properties[row].switched && m_switchNames[row] == name) return row;
    }
    return std::nullopt;
}

// The family is held by reference and has to outlive this object. The lists are sized from it
// once, and rows are not checked against them later.
ShaderPropertyValues::ShaderPropertyValues(const ControllerFamily& family)
    : m_family(family),
      m_initial(family.Properties().size()),
      m_previous(family.Properties().size()),
      m_use(family.Properties().size(), false) {
    for (std::size_t row = 0; row < family.Properties().size(); ++row)
        m_values.push_back(family.Default(row));
}

bool ShaderPropertyValues::Set(std::string_view name, PropertyKind kind, Vector4 value) {
    const std::optional<std::size_t> row = m_family.Find(name, kind);
    if (!row) return false;
    // A number keeps only x, which is the part that WriteRecord saves for it.
    m_values[*row] = kind == PropertyKind::Float ? Vector4{value.x} : value;
    return true;
}

void ShaderPropertyValues::WriteTo(ShaderProperties& target) {
    const std::span<const ControllerProperty> properties = m_family.Properties();
    for (std::size_t row = 0; row < properties.size(); ++row) {
        // A switched-off property is left out rather than reset, so the target keeps whatever
        // value it had.
        if (properties[row].switched && !m_use[row]) continue;
        target.SetVector(m_family.Id(row), m_values[row]);
        m_previous[row] = m_values[row];
    }
    m_forceUpdate = false;
}

void ShaderPropertyValues::TakeFrom(const Material& material) {
    const std::span<const ControllerProperty> properties = m_family.Properties();
    for (std::size_t row = 0; row < properties.size(); ++row) {
        const PropertyId id = m_family.Id(row);
        // A property that the material lacks keeps its present value. The test is on the
        // property's own name, even where the value is then taken from its "_ST" twin.
        if (!material.HasProperty(id)) continue;
        if (properties[row].kind == PropertyKind::Float) {
            m_values[row] = Vector4{material.GetFloat(id)};
            continue;
        }
        const PropertyId area(std::string(properties[row].name) + "_ST");
        const bool hasArea = properties[row].kind == PropertyKind::Vector && material.HasProperty(area);
        m_values[row] = material.GetVector(hasArea ? area : id);
    }
}

void ShaderPropertyValues::WriteRecord(RecordWriter& writer, int index) const {
    const std::span<const ControllerProperty> properties = m_family.Properties();
    const auto switches = std::ranges::count_if(properties, &ControllerProperty::switched);
    // The last 1 is the index entry. Sixteen properties of which one is switched give 16 + 1 + 1 =
    // 18 entries.
    writer.WriteInt(static_cast<std::int32_t>(properties.size() + static_cast<std::size_t>(switches) + 1));
    for (std::size_t row = 0; row < properties.size(); ++row) {
        const ControllerProperty& property = properties[row];
        // The switch goes just before its property, and is saved whether it is on or off, as is
        // the value itself.
        if (property.switched) {
            writer.WriteString("use_" + std::string(property.name));
            writer.WriteString("bool");
            writer.WriteBool(m_use[row]);
        }
        writer.WriteString(property.name);
        writer.WriteString(TypeName(property.kind));
        const Vector4 value = m_values[row];
        if (property.kind == PropertyKind::Float) {
            writer.WriteFloat(value.x);
        } else {
            writer.WriteVector4(value);
        }
    }
    writer.WriteString(kIndex);
    writer.WriteString("int");
    writer.WriteInt(index);
}

void ShaderPropertyValues::ReadRecord(RecordReader& reader, int& index) {
    const std::int32_t count = reader.ReadInt();
    if (count < 0) throw Error("a controller record counts {} entries", count);
    // Entries are gathered first and applied only after the last one has been read, so a throw
    // halfway leaves the values, the switches and index as they were.
    std::vector<Entry> entries;
    for (std::int32_t entry = 0; entry < count; ++entry) {
        const std::string name = reader.ReadString();
        const std::string type = reader.ReadString();
        // The value is read before its name is looked up: an entry that fits nothing must still
        // use up its bytes, or the next read would start in the middle of it.
        const Vector4 value = ReadValue(reader, type);
        if (name == kIndex && type == "int") {
            entries.push_back({Entry::Field::Index, 0, value});
        } else if (const auto row = type == "bool" ? m_family.FindSwitch(name) : std::nullopt) {
            entries.push_back({Entry::Field::Switch, *row, value});
        } else if (const auto kind = type == "float"     ? std::optional(PropertyKind::Float)
                                     : type == "Color"   ? std::optional(PropertyKind::Color)
                                     : type == "Vector4" ? std::optional(PropertyKind::Vector)
                                                         : std::nullopt) {
            // Name and type must both fit. "_Progress" saved as an "int" is read and then dropped,
            // because no property kind goes with "int".
            if (const auto row = m_family.Find(name, *kind))
                entries.push_back({Entry::Field::Value, *row, value});
        }
    }
    // Entries are applied in record order, so the last of several for one field wins. Fields
    // without an entry, index among them, keep what they had.
    for (const Entry& entry : entries) {
        switch (entry.field) {
            case Entry::Field::Value:
                Log::Info(m_family.Properties()[entry.row].name);
                m_values[entry.row] = entry.value;
                break;
            case Entry::Field::Switch:
                Log::Info("use_{}", m_family.Properties()[entry.row].name);
                m_use[entry.row] = entry.value.x != 0;
                break;
            case Entry::Field::Index:
                Log::Info(kIndex);
                index = ToInt(entry.value.x);
                break;
        }
    }
}

}  // namespace vorn
