/*
 * Fixes what the JSON reader tolerates and the exact text the writer produces. Broken structure
 * gives nil and a false success flag, a malformed number or escape throws, and a value with no
 * JSON form encodes to nothing.
 */
#include <gmock/gmock.h>

#include "base/maths/vector.h"
#include "net/vorn_hash_tabel_json.h"

namespace vorn {
namespace {

using Json = VornHashTabelJson;

TEST(HashTableJson, ReadsLaxTextAndWritesItsOwnForm) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"b":1,"a":[true,null,"x"],"b":false} trailing)", R"({"b":false, "a":[true, null, "x"]})"},
        {R"([,1 2,,{,"k":{}"l":[],},])", R"([1, 2, {"k":{}, "l":[]}])"},
        {R"("\"\\\/\b\f\n\r\t\q\é\u0000")", R"("\"\\/\b\f\n\r\t\u0000")"},
        {"\"\\u00E9é\\ud83d\\ude00😀\x7F\"", R"("\u00e9\u00e9\ud83d\ude00\ud83d\ude00\u007f")"},
        {"[0.1, 1e5, 1e20, 1e39, -1.5e-7, 1234567890123456789]",
         "[0.1, 100000, 1E+20, 1E+39, -1.5E-07, 1234567890123456789]"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(Json::JsonEncode(Json::JsonDecode(text)), written);
    // Doubles are written with up to 15 significant digits.
    EXPECT_EQ(Json::JsonEncode(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(Json::JsonEncode(1099511627776.0), "1099511627776");
}

TEST(HashTableJson, GivesANumberTheFirstTypeThatHoldsIt) {
    const Variant decoded = Json::JsonDecode(R"({"n":[1, 3000000000, 0.1, 1e39]})");
    ASSERT_TRUE(decoded.Is<Json::Table>());
    const auto numbers = decoded.As<Json::Table>()["n"].As<Json::Values>();
    // 3000000000 exceeds the int maximum of 2147483647 and becomes 64-bit. 0.1 is kept as a float,
    // so it widens to double{0.1f}, while 1e39 is past the float range and stays a double.
    EXPECT_TRUE(numbers[0].Is<int>());
    EXPECT_TRUE(numbers[1].Is<std::int64_t>());
    EXPECT_EQ(numbers[2].As<double>(), double{0.1f});
    EXPECT_EQ(numbers[3].As<double>(), 1e39);
}

TEST(HashTableJson, FailsOnStructureAndThrowsOnBadScalars) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const char* text :
         {"", "{", "[1", "[}", "{\"a\" 1}", "{\"a\":}", "\"a", "\"a\\", "\"\\u12", "tru", deep.c_str()}) {
        // Starts out true, so the decoder has to write false itself. The deep text must fail in
        // the same way instead of exhausting the stack.
        bool success = true;
        EXPECT_TRUE(Json::JsonDecode(text, &success).IsNil() && !success) << std::string(text).substr(0, 20);
    }
    bool success = false;
    // No text at all counts as success with a nil value, unlike the empty text above.
    EXPECT_TRUE(Json::JsonDecode(std::nullopt, &success).IsNil() && success);

    // Half a surrogate pair throws, as does a high half followed by an ordinary character.
    for (const char* text :
         {"-", "1.2.3", "1e999", R"("\u12g4")", R"("\ud83d")", R"("\ude00")", R"("\ud83d\u0041")"}) {
        EXPECT_THROW(Json::JsonDecode(text), Error) << text;
    }
}

TEST(HashTableJson, WritesNothingForAValueWithoutAForm) {
    const Json::Values values;
    // The third value is the list itself: values is a shared handle, so adding it makes a list
    // that contains itself, which could never be written out.
    for (const Variant& value : {Box(Vector2{}), Box(std::nan("")), Box(values)}) {
        values.Add(value);
        EXPECT_EQ(Json::JsonEncode(Box(values)), std::nullopt);
        // Empties the list for the next value and breaks that cycle.
        values.Clear();
    }
}

}  // namespace
}  // namespace vorn
