/*
 * Builds a Json tree from the events of nlohmann's SAX parser, and gives checked access to it.
 * Builder keeps a stack of the containers that are still open: a value goes into the innermost
 * one, or becomes the document when none is open. Syntax errors and wrong kinds both leave as
 * exceptions.
 */
#include "content/json.h"

#include <nlohmann/json.hpp>

#include "base/error.h"

namespace vorn {
namespace {

// Documents are walked, and freed, by recursion.
constexpr std::size_t kDeepestDocument = 512;

class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json Take() { return std::move(m_document); }

    bool null() override { return Put(std::monostate()); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    bool number_unsigned(std::uint64_t value) override {
        // The parser reports whole numbers without a minus sign here. 5 is stored as std::int64_t
        // like -5, and only a value above 9223372036854775807 stays unsigned, so readers meet
        // std::uint64_t just for those.
        return std::in_range<std::int64_t>(value) ? Put(static_cast<std::int64_t>(value)) : Put(value);
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(Json::Members()); }
    bool key(std::string& key) override {
        // The member starts as null, and Next hands out its slot for the value that follows. A
        // repeated key is added again, and Find returns the first.
        std::get<Json::Members>(m_open.back()->value).emplace_back(std::move(key), Json());
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::Items()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        // The library's messages start with a bracketed identifier, which is cut off, with the
        // space after it.
        throw Error(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    Json& Next() {
        if (m_open.empty()) return m_document;
        if (auto* items = std::get_if<Json::Items>(&m_open.back()->value)) return items->emplace_back();
        return std::get<Json::Members>(m_open.back()->value).back().second;
    }

    bool Put(auto value) {
        Next().value = std::move(value);
        return true;
    }

    bool Open(auto container) {
        if (m_open.size() == kDeepestDocument) throw Error("the JSON is nested too deeply");
        // The pointers stay valid although vectors move their items when they grow: a container
        // gains items only while it is the innermost open one, and then no pointer to an earlier
        // item of it is on the stack.
        m_open.push_back(&Next());
        m_open.back()->value = std::move(container);
        return true;
    }

    bool Close() {
        m_open.pop_back();
        return true;
    }

    Json m_document;
    std::vector<Json*> m_open;
};

}  // namespace

Json Json::Parse(std::string_view text) {
    Builder builder;
    // The returned flag is not needed, as parse_error throws.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return builder.Take();
}

const std::string& Json::AsText() const {
    if (!If<std::string>()) Refuse("a text");
    return std::get<std::string>(value);
}

const Json::Items& Json::AsItems() const {
    if (!If<Items>()) Refuse("an array");
    return std::get<Items>(value);
}

const Json::Members& Json::AsMembers() const {
    if (!If<Members>()) Refuse("an object");
    return std::get<Members>(value);
}

const Json* Json::Find(std::string_view key) const {
    const Members& members = AsMembers();
    const auto found = std::ranges::find(members, key, &Members::value_type::first);
    return found == members.end() ? nullptr : &found->second;
}

void Json::Refuse(std::string_view expected) const {
    constexpr const char* kKinds[] = {"null",     "a boolean", "a number", "a number",
                                      "a number", "a text",    "an array", "an object"};
    // The names stand in the order of the variant's alternatives, so a change to one needs the
    // same change to the other. A whole number has index 2, "a number".
    throw Error("{} expected, got {}", expected, kKinds[value.index()]);
}

}  // namespace vorn
