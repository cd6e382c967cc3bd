// Attributes of an enumeration's members. They are declared beside its DescribedEnum:
//
//   const EnumAttributes<Side, DescriptionAttribute> kSideTexts{{Side::Left, {"the left flank"}}};
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/immortal.h"
#include "base/types/value.h"

namespace vorn {

struct DescriptionAttribute {
    std::string description;
};

// For an editor.
struct EnumLabelAttribute {
    std::string label;
    std::vector<int> order = {};
};

template <class Enum, class Attribute>
class EnumAttributes {
public:
    // A member keeps the first attribute that it is given.
    EnumAttributes(std::initializer_list<std::pair<const Enum, Attribute>> attributes) {
        Global<Table>().insert(attributes);
    }

private:
    friend class EnumExtensions;

    struct Table : std::map<Enum, Attribute> {};
};

class EnumExtensions {
public:
    EnumExtensions() = delete;

    // Null when the member has none.
    template <class T, class Enum>
    static const T* GetAttribute(Enum value) {
        const auto& table = Global<typename EnumAttributes<Enum, T>::Table>();
        const auto found = table.find(value);
        return found == table.end() ? nullptr : &found->second;
    }

    // Its description, else its name.
    template <class Enum>
    static std::string ToName(Enum value) {
        const auto* attribute = GetAttribute<DescriptionAttribute>(value);
        return attribute ? attribute->description : TypeOf<Enum>().EnumName(static_cast<std::int64_t>(value));
    }
};

}  // namespace vorn
