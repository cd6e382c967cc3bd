/*
 * Checks the ciphers, digests and packed integer arrays that Lua reaches through EncryptHelper.
 * Ciphertext travels as Base64 text, and a key left out of an AES call comes from the settings.
 * Known vectors fix the algorithms, then round trips and bad input fix the padding, conversions
 * and failure rules.
 */
#include <gmock/gmock.h>

#include "base/settings.h"
#include "support/script_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;

class EncryptHelpers : public testing::Test, public ScriptWorld {
protected:
    // The extra parentheses around gsub drop its second result, the count, which would otherwise
    // be passed on as another argument.
    EncryptHelpers() {
        Eval(R"(
            E = EncryptHelper
            function bytes(hex) return (hex:gsub("..", function(pair) return string.char(tonumber(pair, 16)) end)) end
        )");
    }
};

// FIPS 197 appendix C, FIPS 81 table B1, RFC 1321 and RFC 2202.
TEST_F(EncryptHelpers, MatchThePublishedVectors) {
    // An empty error text means that every assert held. Padding adds a whole block to input that
    // already fills its blocks, so only the leading 16 bytes are compared and the DES text grows
    // from 16 to 24. HMACMD5 returns the 20-byte HMAC-SHA1 value of RFC 2202, in capital hex like
    // MD5.
    EXPECT_EQ(ErrorOf(R"(
        local key = bytes "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"
        local block = bytes "00112233445566778899aabbccddeeff"
        for size, expected in pairs {[16] = "69c4e0d86a7b0430d8cdb78070b4c55a",
                                     [24] = "dda97ca4864cdfe06eaf70a0ec0d7191",
                                     [32] = "8ea2b7ca516745bfeafc49904b496089"} do
            local text = E.AESEncrypt(block, key:sub(1, size))
            assert(E.Base64Decode(text):sub(1, 16) == bytes(expected))
            assert(E.AESDecrypt(text, key:sub(1, size)) == block)
        end
        local des = E.Base64Decode(E.DESEncrypt("Now is the time ", bytes "0123456789abcdef"))
        assert(#des == 24 and des:sub(1, 16) == bytes "3fa40e8a984d48156a271787ab8883f9")

        assert(E.MD5("abc") == "900150983CD24FB0D6963F7D28E17F72")
        assert(E.HMACMD5("what do ya want for nothing?", "Jefe") == "EFFCDF6AE5EB2FA2D27416D5F184DF9C259A7C79")
        assert(E.Base64Encode("é") == "w6k=" and E.GetBytesLength("é") == 2))"),
              "");
}

TEST_F(EncryptHelpers, TheDefaultKeysAreSettings) {
    EXPECT_EQ(Eval("return E.AESDecrypt(E.AESEncrypt('英雄'), '[83#+KqWmvaR~t:]')"), "英雄");
    EXPECT_EQ(Eval("return E.DESDecrypt(E.DESEncrypt('英雄', ''), '[%Tq5bZ]')"), "英雄");
    // The two characters take 6 bytes in UTF-8. AES pads them to 16, which is 24 in Base64; DES
    // pads to 8, which is 12. Decrypting logs nothing.
    EXPECT_THAT(log.Lines(), ElementsAre("AESEncrypt 字节长度:16", "AESEncrypt Base64长度:24",
                                         "DESEncrypt Base64长度:12"));

    // Decrypting without a key has to pick up the new value, so the setting is read at the call
    // and not kept from earlier.
    Settings::Override("cipher.des_key", "password");
    EXPECT_EQ(Eval("return E.DESDecrypt(E.DESEncrypt('hero', 'password'))"), "hero");
}

TEST_F(EncryptHelpers, EncryptingRaisesWhereDecryptingGivesNothing) {
    // Encryption raises on keys of the wrong length. The fe, e0/f1 and 1f/0e keys have the right
    // length but are refused as well, since with them DES encrypts and decrypts alike. Array items
    // have to be numbers that fit an int.
    for (const char* call :
         {"AESEncrypt('', 'short')", "DESEncrypt('', 'too long!')", "Base64Decode('?')",
          "DESEncrypt('', bytes '0000000000000000')", "DESEncrypt('', bytes 'fefefefefefefefe')",
          "DESEncrypt('', bytes 'e0e0e0e0f1f1f1f1')", "DESEncrypt('', bytes '1f1f1f1f0e0e0e0e')",
          "ArrayEncrypt {2^31}", "ArrayEncrypt {0/0}", "ArrayEncrypt {'one'}"}) {
        EXPECT_NE(ErrorOf(fmt::format("E.{}", call)), "") << call;
    }
    // 'AAAA' decodes to 3 bytes, less than a block. The last key has the right length but is not
    // the one used to encrypt.
    for (const char* call :
         {"AESDecrypt('?')", "AESDecrypt(nil)", "AESDecrypt('AAAA')", "DESDecrypt('', 'short')",
          "AESDecrypt(E.AESEncrypt('hero'), 'sixteen bytes...')"}) {
        EXPECT_EQ(Eval(fmt::format("return E.{}", call)), "") << call;
    }
    // For arrays the failure value is nil rather than an empty string.
    for (const char* text : {"'?'", "'////'", "''", "nil"}) {
        EXPECT_TRUE(Eval(fmt::format("return E.ArrayDecrypt({})", text)).IsNil()) << text;
    }
}

TEST_F(EncryptHelpers, IntegersArePackedAndUnpacked) {
    const auto roundTrip = [&](std::string_view table) {
        SetGlobal("text", Eval(fmt::format("return E.ArrayEncrypt {}", table)));
        // The packed text holds no '=' padding; the next test shows '#' in its place.
        return Eval("assert(not text:find '='); return E.ArrayDecrypt(text)").As<std::vector<int>>();
    };
    EXPECT_THAT(roundTrip("{}"), ElementsAre());
    EXPECT_THAT(log.Lines(), ElementsAre("ArrayEncrypt Base64长度:4", "字节长度:2"));
    // Halves go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2. Numeric strings and 64-bit
    // integers are taken, and named keys are skipped.
    EXPECT_THAT(roundTrip("{-2^31, 0.5, 1.5, -2.7, '8', 9LL, other = 1}"),
                ElementsAre(INT_MIN, 0, 2, -3, 8, 9));
}

// The unpacked integers stay packed, and the array is an array all the same.
TEST_F(EncryptHelpers, AnUnpackedArrayReadsAndChangesAsAnyArray) {
    // Nine bytes hold two little-endian integers, 5 and -1, and one byte over. The stray 7 is
    // ignored, so the length is 9 / 4 = 2.
    Eval(R"(local five = FileUtils.deflateCompressByte("\5\0\0\0\255\255\255\255\7", 0, 9)
            a = E.ArrayDecrypt((E.Base64Encode(five):gsub("=", "#"))))");
    EXPECT_EQ(Eval("return ('%d %d %d %d'):format(a.Length, #a, a[0], a[1])"), "2 2 5 -1");
    EXPECT_EQ(Eval("return a:IndexOf(-1) .. ' ' .. tostring(a:Contains(7)) .. ' ' .. a:GetType().FullName"),
              "1 false Base.Array_int");
    Eval("a[1] = 2^31 - 1");
    EXPECT_THAT(Eval("return a").As<std::vector<int>>(), ElementsAre(5, INT_MAX));
    EXPECT_THAT(ErrorOf("return a[2]"), testing::HasSubstr("index 2 is out of range"));
    EXPECT_THAT(ErrorOf("a[0] = 2^31"), testing::HasSubstr("int expected, got 2147483648"));
    // The refused assignment left a[0] at 5. The sum is formed in double, as it would overflow an
    // int.
    EXPECT_EQ(Eval("return a[0] + a[1]"), 5.0 + INT_MAX);
}

}  // namespace
}  // namespace vorn
