// The framework's JSON reader and writer. It is lax, and the files it reads rely on that: commas are
// optional, and whatever follows the first value is ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/types/collections.h"

namespace vorn {

class VornHashTabelJson {
public:
    // What objects and arrays decode to. Test with `value.Is<Table>()`; the keys are texts.
    using Table = Map<Variant, Variant>;
    using Values = List<Variant>;

    enum Token {
        TOKEN_NONE,
        TOKEN_CURLY_OPEN,
        TOKEN_CURLY_CLOSE,
        TOKEN_SQUARED_OPEN,
        TOKEN_SQUARED_CLOSE,
        TOKEN_COLON,
        TOKEN_COMMA,
        TOKEN_STRING,
        TOKEN_NUMBER,
        TOKEN_TRUE,
        TOKEN_FALSE,
        TOKEN_NULL
    };
    static constexpr int BUILDER_CAPACITY = 2000;

    VornHashTabelJson() = delete;

    // Nil when the structure is malformed; a malformed number or "\u" escape throws. A number is the first
    // that holds it of a 32-bit integer, a 64-bit integer, a single and a double.
    static Variant JsonDecode(std::optional<std::string_view> json, bool* success = nullptr);
    // For a codec that has this grammar and numbers of its own. Nothing when the structure is malformed.
    // Whatever happens, `unread` ends as the text from where reading stopped.
    static std::optional<Variant> Read(std::string_view& unread, Variant (*toNumber)(std::string_view text));
    // Takes any map and any list. Nothing when some value has no JSON form.
    static std::optional<std::string> JsonEncode(const Variant& json);

    // Whether the value's text reads as such a number.
    static bool IsNumeric(const Variant& value) { return IsDouble(value); }
    static bool IsDouble(const Variant& value);
    static bool IsFloat(const Variant& value);
    static bool IsInt(const Variant& value);
    static bool IsLong(const Variant& value);
    static bool IsBoolean(std::string_view text);
};

}  // namespace vorn
