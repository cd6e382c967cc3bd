// The JSON codec of the publisher's bridges. It is as lax as the framework's own, but has only two kinds of
// number, and remembers where its last text went wrong.
#pragma once

#include "base/immortal.h"
#include "base/text.h"
#include "net/vorn_hash_tabel_json.h"

namespace vorn {

using JsonTable = VornHashTabelJson::Table;
using JsonList = VornHashTabelJson::Values;

// The member of a decoded object; nil when it is missing, or the value is no object.
Variant JsonMember(const Variant& object, std::string_view name);

class BridgeJsonDecoder {
public:
    Variant Decode(std::optional<std::string_view> json);
    int ErrorIndex() const { return lastErrorIndex; }
    std::string ErrorSnippet() const;

private:
    int lastErrorIndex = -1;  // in 16-bit units
    std::string lastDecode;
};

// Each tag has a last decode of its own.
template <class Tag>
class BridgeJsonCodec {
public:
    BridgeJsonCodec() = delete;

    // The first value of the text; nil when that is malformed. A number is a 32-bit integer when it is
    // written as one, else a double; one that is neither throws.
    static Variant jsonDecode(std::optional<std::string_view> json) { return Last().Decode(json); }
    static bool lastDecodeSuccessful() { return getLastErrorIndex() == -1; }
    static int getLastErrorIndex() { return Last().ErrorIndex(); }
    static std::string getLastErrorSnippet() { return Last().ErrorSnippet(); }

    // Nothing when some value has no JSON form.
    static std::optional<std::string> jsonEncode(const Variant& json) {
        return VornHashTabelJson::JsonEncode(json);
    }
    static std::optional<std::string> jsonEncode(std::same_as<char16_t> auto character) {
        return jsonEncode(ToUtf8({&character, 1}));
    }

private:
    struct Decoder : BridgeJsonDecoder {};

    static BridgeJsonDecoder& Last() { return Global<Decoder>(); }
};

template <class Codec>
class BridgeJsonConversions {
public:
    BridgeJsonConversions() = delete;

    template <class Key, class Mapped>
    static std::optional<std::string> toJson(const Map<Key, Mapped>& table) {
        return Codec::jsonEncode(Box(table));
    }
    // Each gives no collection for a text of another kind.
    static JsonList arrayListFromJson(std::string_view json) { return DecodeAs<JsonList>(json); }
    static JsonTable hashtableFromJson(std::string_view json) { return DecodeAs<JsonTable>(json); }

private:
    template <class Collection>
    static Collection DecodeAs(std::string_view json) {
        const Variant value = Codec::jsonDecode(json);
        return value.Is<Collection>() ? value.As<Collection>() : Collection(nullptr);
    }
};

// For the account and tracking bridges.
using BridgeJson = BridgeJsonCodec<struct TraceJson>;
using BridgeJsonExtensions = BridgeJsonConversions<BridgeJson>;
// For the customer-service bridge.
using JsonHelper = BridgeJsonCodec<struct HelvJsonHelper>;
using JsonHelperExtensions = BridgeJsonConversions<JsonHelper>;

}  // namespace vorn
