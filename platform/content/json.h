// A JSON document, as the content files are read. Objects keep their order, and comments are allowed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "codec/json_text.h"

namespace vorn {

struct Json {
    using Items = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    // Throws with the line and the column of a fault.
    static Json Parse(std::string_view text);

    // Null when it holds something else.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&value);
    }
    bool IsNull() const { return If<std::monostate>() != nullptr; }

    // These throw when it holds something else.
    const std::string& AsText() const;
    const Items& AsItems() const;
    const Members& AsMembers() const;

    // An object's member; null when there is none.
    const Json* Find(std::string_view key) const;

    // Throws "<expected> expected, got <what it is>".
    [[noreturn]] void Refuse(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Items, Members>
        value;
};

}  // namespace vorn
