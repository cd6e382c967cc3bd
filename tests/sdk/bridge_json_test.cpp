/*
 * Checks the codec by round trips over lax input, by the kind given to numbers and by the state a
 * failure leaves behind. That state belongs to the class and not to a result, so its checks must
 * follow the decode they concern before another one runs.
 */
#include "sdk/publisher/bridge_json.h"

#include <gmock/gmock.h>

namespace vorn {
namespace {

TEST(BridgeJsonCodec, ReadsLaxTextAndWritesItBack) {
    const std::pair<const char*, const char*> kCases[] = {
        {R"({"a": 1 "b": [1,,2,] "a": null} ignored)", R"({"a":null, "b":[1, 2]})"},
        {R"("x\u00e9y \ud83d\ude00 \q\/\u0001")", R"("x\u00e9y \ud83d\ude00 /\u0001")"},
        {"[true, -2.5, 3000000000, 1e3]", "[true, -2.5, 3000000000, 1000]"},
    };
    for (const auto& [text, written] : kCases) {
        EXPECT_EQ(BridgeJson::jsonEncode(BridgeJson::jsonDecode(text)), written);
        EXPECT_TRUE(BridgeJson::lastDecodeSuccessful()) << text;
    }
    EXPECT_EQ(BridgeJson::jsonDecode(R"("\u00e9")").Text(), "é");
    EXPECT_EQ(BridgeJson::jsonEncode(u'\n'), R"("\n")");
}

TEST(BridgeJsonCodec, ANumberIsAnIntegerOnlyWhenItIsWrittenAsOneAndFits) {
    EXPECT_EQ(BridgeJson::jsonDecode("5").GetKind(), Kind::Integer);
    // 2147483648 is one above the 32-bit maximum, so it becomes a Number although it has no
    // fraction or exponent.
    for (const char* text : {"5.0", "5e0", "2147483648"}) {
        EXPECT_EQ(BridgeJson::jsonDecode(text).GetKind(), Kind::Number) << text;
    }
    EXPECT_EQ(BridgeJson::jsonDecode("0.1").Number(), 0.1);
    EXPECT_THROW(BridgeJson::jsonDecode("[--1]"), Error);
}

TEST(BridgeJsonCodec, AFailureSaysWhereReadingStopped) {
    // The index counts characters, not bytes, so é is one. The snippet runs from five before the
    // index to fifteen after it: in the last case 9 is the blank before the question mark, and
    // characters 4 to 24 are quoted.
    const std::tuple<std::string, int, std::string> kCases[] = {
        {"xyz", 0, "xyz"},
        {R"({"é":)", 5, R"({"é":)"},
        {R"(["abc)", 5, R"(["abc)"},
        {R"(["\uzzzz"])", 8, R"(uzzzz"])"},
        {"[1, 2, 3, ?, 5, 6, 7, 8, 9, 10]", 9, "2, 3, ?, 5, 6, 7, 8, "},
    };
    for (const auto& [text, index, snippet] : kCases) {
        EXPECT_TRUE(BridgeJson::jsonDecode(text).IsNil()) << text;
        EXPECT_EQ(BridgeJson::getLastErrorIndex(), index) << text;
        EXPECT_EQ(BridgeJson::getLastErrorSnippet(), snippet);
    }
    // Extreme nesting has to end as a failed decode instead of exhausting the call stack.
    EXPECT_FALSE(BridgeJsonExtensions::arrayListFromJson(std::string(1000000, '[')));
    EXPECT_FALSE(BridgeJson::lastDecodeSuccessful());

    // JsonHelper keeps its own result, so a decode through one class leaves the other's untouched.
    EXPECT_TRUE(JsonHelper::lastDecodeSuccessful());
    EXPECT_EQ(JsonHelperExtensions::toJson(JsonHelperExtensions::hashtableFromJson("{}")), "{}");
    EXPECT_FALSE(BridgeJson::lastDecodeSuccessful());
}

}  // namespace
}  // namespace vorn
