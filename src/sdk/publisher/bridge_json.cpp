/*
 * Decodes the bridges' JSON into Variants and remembers the last text with the place where it
 * failed. Malformed text gives nil and sets the index; a malformed number sets it too, but also
 * throws. ErrorSnippet works from what the latest Decode saved.
 */
#include "sdk/publisher/bridge_json.h"

namespace vorn {
namespace {

constexpr int kSnippetBefore = 5;
constexpr int kSnippetAfter = 15;

class BadNumber final : public Error {
public:
    BadNumber() : Error("JSON: a number is malformed") {}
};

Variant ToIntegerOrDouble(std::string_view text) {
    if (const auto number = ParseNumber<int>(text)) return *number;
    if (const auto number = ParseNumber<double>(text)) return *number;
    throw BadNumber();
}

}  // namespace

Variant JsonMember(const Variant& object, std::string_view name) {
    const Variant* member = object.Is<JsonTable>() ? object.As<JsonTable>().Untyped()->Find(name) : nullptr;
    return member ? *member : Variant();
}

Variant BridgeJsonDecoder::Decode(std::optional<std::string_view> json) {
    lastDecode = json.value_or("");
    if (!json) return {};

    std::string_view unread = *json;
    const auto fail = [&] {
        // Read moves the front of unread forward, so what it has consumed marks the error. An "é"
        // before it is two bytes in UTF-8 but counts as one unit.
        lastErrorIndex = Utf16Length(json->substr(0, json->size() - unread.size()));
        return Variant();
    };
    try {
        lastErrorIndex = -1;
        const std::optional<Variant> value = VornHashTabelJson::Read(unread, &ToIntegerOrDouble);
        return value ? *value : fail();
    } catch (const BadNumber&) {
        fail();
        throw;
    } catch (const Error&) {
        return fail();
    }
}

std::string BridgeJsonDecoder::ErrorSnippet() const {
    if (lastErrorIndex == -1) return {};
    const std::u16string units = ToUtf16(lastDecode);
    // Index 20 gives the 21 units from 15 to 35; index 3 starts at 0 and gives 19. substr itself
    // shortens a snippet that would run past the end.
    const int first = std::clamp(lastErrorIndex - kSnippetBefore, 0, static_cast<int>(units.size()));
    return ToUtf8(units.substr(first, lastErrorIndex + kSnippetAfter + 1 - first));
}

}  // namespace vorn
