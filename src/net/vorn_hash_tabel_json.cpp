/*
 * Turns JSON text into variants and back, in both directions by recursion over the nested values.
 * The decoder consumes the caller's view from the front, looks one token ahead on a copy to choose
 * a branch, and leaves numerals to a function that it is given. The encoder appends to one string
 * and chooses by the variant's kind, then by the object's type. A malformed structure travels up
 * through the levels as an empty optional, whereas a bad number or escape throws.
 */
#include "net/vorn_hash_tabel_json.h"

#include <algorithm>

#include "base/text.h"

namespace vorn {
namespace {

using Json = VornHashTabelJson;
using enum Json::Token;

// Both directions recurse. The limit also ends the encoding of a table that holds itself.
constexpr int kMaxDepth = 256;

// The letter after a backslash, and at the same place the character that it stands for.
constexpr std::string_view kEscapeLetters = "\"\\bfnrt/";
// The two strings are matched by index and must stay in step: n at index 4 is the line feed at
// index 4. ParseEscape goes from letter to character, SerializeString the other way.
constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t/";

// The order decides the type: 7 becomes an int, 3000000000 a 64-bit integer, and 0.1 the double
// 0.10000000149011612, which is the nearest single widened. SerializeNumber brings that one back
// to 0.1.
Variant ToNarrowestNumber(std::string_view text) {
    if (const auto number = ParseNumber<int>(text)) return *number;
    if (const auto number = ParseNumber<std::int64_t>(text)) return *number;
    if (const auto number = ParseNumber<float>(text)) return double{*number};
    if (const auto number = ParseNumber<double>(text)) return *number;
    throw Error("JSON: \"{}\" is not a number", text);
}

class Decoder {
public:
    // Keeps a reference to the view, not a copy, so the caller sees it shrink as the text is read,
    // even when an exception ends the reading.
    Decoder(std::string_view& text, Variant (*toNumber)(std::string_view))
        : m_rest(text), m_toNumber(toNumber) {}

    // Like the other parsers, it gives nothing for a malformed structure.
    std::optional<Variant> ParseValue(int depth) {
        // The outermost value has depth 0, so a value at depth 256 is still read, and one at 257
        // makes the whole decoding give nothing.
        if (depth > kMaxDepth) return std::nullopt;
        // Only looks, so each branch still has to consume its first token itself. ParseNumeral
        // depends on that, as NextToken would already have eaten the leading digits.
        switch (LookAhead()) {
            case TOKEN_CURLY_OPEN: return ParseObject(depth);
            case TOKEN_SQUARED_OPEN: return ParseArray(depth);
            case TOKEN_STRING: return ParseString();
            case TOKEN_NUMBER: return ParseNumeral();
            case TOKEN_TRUE:
            case TOKEN_FALSE: return NextToken() == TOKEN_TRUE;
            case TOKEN_NULL: NextToken(); return Variant();
            default: return std::nullopt;
        }
    }

private:
    // A count beyond the end, npos included, takes all that is left. TakeRun and ParseString rely
    // on this when their search finds nothing.
    std::string_view Take(std::size_t count) {
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    // Consumes the word only on a match. The second half is there to take it and is true for any
    // word but an empty one.
    bool Accept(std::string_view word) { return m_rest.starts_with(word) && !Take(word.size()).empty(); }
    std::string_view TakeRun(std::string_view letters) { return Take(m_rest.find_first_not_of(letters)); }
    void SkipSpace() { TakeRun(" \t\n\r"); }

    // Words match by prefix, so "trueish" gives TOKEN_TRUE and leaves "ish". For a number it eats
    // just the leading signs and digits: "-1.5" leaves ".5". Code that wants the value must
    // therefore look ahead and then call ParseNumeral.
    Json::Token NextToken() {
        static constexpr std::pair<std::string_view, Json::Token> kWords[] = {
            {"{", TOKEN_CURLY_OPEN},    {"}", TOKEN_CURLY_CLOSE}, {"[", TOKEN_SQUARED_OPEN},
            {"]", TOKEN_SQUARED_CLOSE}, {":", TOKEN_COLON},       {",", TOKEN_COMMA},
            {"\"", TOKEN_STRING},       {"true", TOKEN_TRUE},     {"false", TOKEN_FALSE},
            {"null", TOKEN_NULL}};
        SkipSpace();
        for (const auto& [word, token] : kWords) {
            if (Accept(word)) return token;
        }
        return TakeRun("-0123456789").empty() ? TOKEN_NONE : TOKEN_NUMBER;
    }

    Json::Token LookAhead() const {
        std::string_view ahead = m_rest;
        return Decoder(ahead, m_toNumber).NextToken();
    }

    // What stands between a pair of brackets, with any number of commas anywhere.
    bool ParseItems(Json::Token closing, auto parseItem) {
        // Eats the opening bracket, which ParseValue has only looked at.
        NextToken();
        // Commas are skipped wherever they stand, so "[1,,2 3,]" gives 1, 2 and 3. The end of the
        // text reads as TOKEN_NONE, which ends the loop for an unclosed bracket.
        for (Json::Token token; (token = LookAhead()) != closing;) {
            if (token == TOKEN_COMMA) {
                NextToken();
            } else if (token == TOKEN_NONE || !parseItem()) {
                return false;
            }
        }
        NextToken();
        return true;
    }

    std::optional<Variant> ParseObject(int depth) {
        const Json::Table table;
        const bool closed = ParseItems(TOKEN_CURLY_CLOSE, [&] {
            const std::optional<Variant> name = ParseString();
            if (!name || NextToken() != TOKEN_COLON) return false;
            const std::optional<Variant> value = ParseValue(depth + 1);
            if (value) table.Set(*name, *value);
            return value.has_value();
        });
        // When an item fails, those already read are dropped with the table.
        return closed ? std::optional(Box(table)) : std::nullopt;
    }

    std::optional<Variant> ParseArray(int depth) {
        const Json::Values values;
        const bool closed = ParseItems(TOKEN_SQUARED_CLOSE, [&] {
            const std::optional<Variant> value = ParseValue(depth + 1);
            if (value) values.Add(*value);
            return value.has_value();
        });
        return closed ? std::optional(Box(values)) : std::nullopt;
    }

    std::optional<Variant> ParseString() {
        SkipSpace();
        Take(1);
        std::string text;
        // Each round copies the plain text up to the next quote or backslash. In a\nb" the first
        // round adds "a" and a line feed, the second adds "b" and meets the closing quote. At the
        // end of the text neither is accepted, and the string counts as malformed.
        do {
            text += Take(m_rest.find_first_of("\"\\"));
            if (Accept("\"")) return text;
        } while (Accept("\\") && ParseEscape(text));
        return std::nullopt;
    }

    bool ParseEscape(std::string& text) {
        if (Accept("u")) return ParseUnicodeEscape(text);
        if (m_rest.empty()) return false;
        // Takes a whole character, so that a multi-byte one after a backslash is not cut in two.
        // An unknown escape such as \q adds nothing to the text and is no error.
        const char32_t letter = TakeCodePoint(m_rest);
        const auto known = std::ranges::find(kEscapeLetters, letter, [](char32_t known) { return known; });
        if (known != kEscapeLetters.end()) text += kEscaped[known - kEscapeLetters.begin()];
        return true;
    }

    bool ParseUnicodeEscape(std::string& text) {
        if (m_rest.size() < 4) return false;
        char32_t codePoint = TakeCodeUnit();
        if (IsHighSurrogate(codePoint) && Accept("\\u")) {
            if (m_rest.size() < 4) return false;
            const char32_t low = TakeCodeUnit();
            if (IsLowSurrogate(low)) codePoint = JoinSurrogates(codePoint, low);
        }
        if (IsHighSurrogate(codePoint) || IsLowSurrogate(codePoint)) {
            throw Error("JSON: \\u{:04x} is half of a surrogate pair", static_cast<unsigned>(codePoint));
        }
        AppendCodePoint(text, codePoint);
        return true;
    }

    char32_t TakeCodeUnit() {
        const std::string_view digits = Take(4);
        unsigned unit = 0;
        // All four digits must be used: "12g4" stops at the g and throws.
        if (std::from_chars(digits.begin(), digits.end(), unit, 16).ptr != digits.end()) {
            throw Error("JSON: \"{}\" is not a hexadecimal number", digits);
        }
        return unit;
    }

    Variant ParseNumeral() {
        SkipSpace();
        // Takes a wider set of letters than NextToken, so "1.5e+3" goes over whole. The order of
        // the letters is left for the converter to judge.
        return m_toNumber(TakeRun("0123456789+-.eE"));
    }

    std::string_view& m_rest;
    Variant (*m_toNumber)(std::string_view);
};

class Encoder {
public:
    Encoder() { m_text.reserve(Json::BUILDER_CAPACITY); }

    std::string TakeText() { return std::move(m_text); }

    // On false the text is left half written, and JsonEncode then discards it.
    bool SerializeValue(const Variant& value, int depth) {
        if (depth > kMaxDepth) return false;
        switch (value.GetKind()) {
            case Kind::Nil: m_text += "null"; return true;
            case Kind::Bool: m_text += value.Bool() ? "true" : "false"; return true;
            case Kind::Integer:
            case Kind::Long: m_text += value.ToString(); return true;
            case Kind::Text: SerializeString(value.Text()); return true;
            default: break;
        }
        const auto object = Ref<Object>::Unchecked(value.GetLife());
        if (const auto table = object.As<Dictionary>()) return SerializeObject(*table, depth);
        if (const auto values = object.As<Sequence>()) return SerializeArray(*values, depth);
        // What is neither a map nor a list is written only if its text reads as a number. Doubles
        // come this way, having no case above.
        const auto number = ParseNumber<double>(value.ToString());
        return number && SerializeNumber(*number);
    }

private:
    bool SerializeItems(char opening, const auto& items, char closing, auto serializeItem) {
        m_text += opening;
        for (const char* separator = ""; const auto& item : items) {
            // Gives the empty string before the first item and ", " before the later ones, hence
            // "[1, 2]".
            m_text += std::exchange(separator, ", ");
            if (!serializeItem(item)) return false;
        }
        m_text += closing;
        return true;
    }

    bool SerializeObject(const Dictionary& table, int depth) {
        return SerializeItems('{', table.Entries(), '}', [&](const auto& member) {
            // Keys are written by their text, so an integer key 5 becomes "5" and decodes as a
            // text.
            SerializeString(member.first.ToString());
            m_text += ':';
            return SerializeValue(member.second, depth + 1);
        });
    }

    bool SerializeArray(const Sequence& values, int depth) {
        return SerializeItems('[', values.Elements(), ']',
                              [&](const Variant& value) { return SerializeValue(value, depth + 1); });
    }

    void SerializeString(std::string_view text) {
        m_text += '"';
        for (const unsigned unit : ToUtf16(text)) {
            const auto letter = static_cast<char>(unit < 127 ? unit : 0);
            const std::size_t known = kEscaped.find(letter);
            // A slash is understood when escaped but written bare.
            if (known != std::string_view::npos && letter != '/') {
                m_text += {'\\', kEscapeLetters[known]};
            } else if (letter >= ' ') {
                m_text += letter;
            } else {
                m_text += fmt::format("\\u{:04x}", unit);
            }
        }
        m_text += '"';
    }

    bool SerializeNumber(double number) {
        // JSON has no form for infinity or NaN.
        if (!std::isfinite(number)) return false;
        const auto format = [](double value) { return fmt::format("{:.15G}", value); };
        // A variant holds a single as a double, whose further digits are noise: 0.1f is to read "0.1".
        const bool single = TypeOf<float>().Holds(number) && static_cast<float>(number) == number;
        // 0.1f is held as 0.10000000149011612 and its 15 digits do not read back as the same
        // number, so it is replaced by the double nearest to the single's shortest text, "0.1".
        // 0.5 reads back exactly and stays.
        if (single && ParseNumber<double>(format(number)) != number) {
            number = *ParseNumber<double>(fmt::to_string(static_cast<float>(number)));
        }
        m_text += format(number);
        return true;
    }

    std::string m_text;
};

template <class Number>
bool ReadsAs(const Variant& value) {
    return ParseNumber<Number>(value.ToString()).has_value();
}

}  // namespace

Variant VornHashTabelJson::JsonDecode(std::optional<std::string_view> json, bool* success) {
    // No text at all counts as a successful Nil, while an empty text is malformed. Since the text
    // "null" also gives Nil, only `success` tells a malformed text from it.
    const std::optional<Variant> value = json ? Read(*json, &ToNarrowestNumber) : Variant();
    if (success) *success = value.has_value();
    return value.value_or(Variant());
}

std::optional<Variant> VornHashTabelJson::Read(std::string_view& unread,
                                               Variant (*toNumber)(std::string_view)) {
    return Decoder(unread, toNumber).ParseValue(0);
}

std::optional<std::string> VornHashTabelJson::JsonEncode(const Variant& json) {
    Encoder encoder;
    return encoder.SerializeValue(json, 0) ? std::optional(encoder.TakeText()) : std::nullopt;
}

bool VornHashTabelJson::IsDouble(const Variant& value) {
    return ReadsAs<double>(value);
}

bool VornHashTabelJson::IsFloat(const Variant& value) {
    return ReadsAs<float>(value);
}

bool VornHashTabelJson::IsInt(const Variant& value) {
    return ReadsAs<int>(value);
}

bool VornHashTabelJson::IsLong(const Variant& value) {
    return ReadsAs<std::int64_t>(value);
}

bool VornHashTabelJson::IsBoolean(std::string_view text) {
    return EqualsIgnoringCase(text, "true") || EqualsIgnoringCase(text, "false");
}

}  // namespace vorn
