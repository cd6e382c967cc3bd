/*
 * Wraps the codec functions for scripts and settles what happens to missing keys, missing values
 * and failures. Encryption turns the cipher's bytes into Base64, and decryption goes back the same
 * way but swallows errors. Integer tables take another route: they are packed into bytes, deflated
 * and written as Base64 with another padding character, and ArrayDecrypt undoes those steps in
 * reverse. The functions keep no state between calls, but the default keys come from the settings.
 */
#include "net/encrypt_helper.h"

#include "base/settings.h"
#include "base/text.h"
#include "base/types/class.h"
#include "codec/base64.h"
#include "codec/block_cipher.h"
#include "codec/digest.h"
#include "core/file_utils.h"
#include "net/byte_array.h"
#include "script/lua_reference.h"

namespace vorn {
namespace {

// An empty key counts as no key, so a script that passes "" gets the configured one.
std::string_view KeyOrDefault(BlockCipher cipher, EncryptHelper::Key key) {
    if (key && !key->empty()) return *key;
    return Settings::Text(cipher == BlockCipher::Aes ? "cipher.aes_key" : "cipher.des_key");
}

// A missing value is treated as empty text. An Error from the key lookup, the Base64 or the cipher
// ends as "", so the caller cannot tell a failure from an encrypted empty text.
std::string DecryptOrEmpty(BlockCipher cipher, std::optional<std::string_view> value,
                           EncryptHelper::Key key) {
    try {
        return Decrypt(cipher, KeyOrDefault(cipher, key), FromBase64(value.value_or("")));
    } catch (const Error&) {
        return {};
    }
}

int ToPackedInteger(const Variant& value) {
    // Rounds a fractional number before the conversion. In the default rounding mode halves go to
    // the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    if (value.GetKind() == Kind::Number) return Variant(std::nearbyint(value.Number())).As<int>();
    // Text is parsed as an integer first. What does not parse, and every other kind, is left to
    // the Variant's own conversion.
    const std::optional<int> parsed = value.Is<std::string>() ? ParseNumber<int>(value.Text()) : std::nullopt;
    return parsed ? *parsed : value.As<int>();
}

std::optional<std::string> Unpacked(std::string_view text) {
    try {
        // Puts back the padding that ArrayEncrypt replaced, because FromBase64 expects "=".
        const std::string stream = FromBase64(ReplaceAll(text, "#", "="));
        return FileUtils::deflateCompress(false, stream, 0, static_cast<int>(stream.size()));
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace

std::string EncryptHelper::ArrayEncrypt(const LuaTable& table) {
    ByteArray integers;
    // Lua sequences start at 1, so the last index equals the length. Each integer adds 4 bytes: a
    // table of 3 gives 12 before deflating.
    for (int index = 1, count = table.Length(); index <= count; ++index) {
        integers.WriteInt(ToPackedInteger(table.Get(index)));
    }
    // Not deflateCompress, which refuses an empty range.
    const std::string stream =
        FileUtils::deflateCompressByte(integers.Buffer(), 0, integers.Capacity()).value();
    // In Base64 "=" occurs only as padding, so the swap can be undone without loss. A stream of 4
    // bytes becomes 8 characters that end in "##".
    std::string text = ReplaceAll(ToBase64(stream), "=", "#");
    Log::Info("ArrayEncrypt Base64长度:{}", text.size());
    Log::Info("字节长度:{}", stream.size());
    return text;
}

Array<int> EncryptHelper::ArrayDecrypt(std::optional<std::string_view> value) {
    std::optional<std::string> bytes = Unpacked(value.value_or(""));
    if (!bytes) return nullptr;
    return Array<int>(FixedSequence::OfPackedIntegers(std::move(*bytes)));
}

std::string EncryptHelper::AESEncrypt(std::string_view value, Key key) {
    const std::string bytes = Encrypt(BlockCipher::Aes, KeyOrDefault(BlockCipher::Aes, key), value);
    std::string text = ToBase64(bytes);
    Log::Info("AESEncrypt 字节长度:{}", bytes.size());
    Log::Info("AESEncrypt Base64长度:{}", text.size());
    return text;
}

std::string EncryptHelper::AESDecrypt(std::optional<std::string_view> value, Key key) {
    return DecryptOrEmpty(BlockCipher::Aes, value, key);
}

std::string EncryptHelper::DESEncrypt(std::string_view value, Key key) {
    std::string text = ToBase64(Encrypt(BlockCipher::Des, KeyOrDefault(BlockCipher::Des, key), value));
    Log::Info("DESEncrypt Base64长度:{}", text.size());
    return text;
}

std::string EncryptHelper::DESDecrypt(std::optional<std::string_view> value, Key key) {
    return DecryptOrEmpty(BlockCipher::Des, value, key);
}

std::string EncryptHelper::MD5(std::string_view text) {
    // Gives 32 digits, two for each of the 16 digest bytes.
    return ToUpper(ToHex(Md5(text)));
}

std::string EncryptHelper::HMACMD5(std::string_view value, std::string_view hmacKey) {
    // Gives 40 digits, since a SHA-1 digest has 20 bytes; an HMAC-MD5 would give 32. HmacSha1
    // takes the key first, the reverse of this function's order.
    return ToUpper(ToHex(HmacSha1(hmacKey, value)));
}

std::string EncryptHelper::Base64Encode(std::string_view text) {
    return ToBase64(text);
}

std::string EncryptHelper::Base64Decode(std::string_view text) {
    // Nothing is caught here, so an error in the Base64 reaches the caller, unlike in AESDecrypt
    // and DESDecrypt.
    return FromBase64(text);
}

void EncryptHelper::Describe(Class<EncryptHelper>& type) {
    // A script may leave out the key of the AES and DES functions. It then counts as missing, and
    // KeyOrDefault takes the setting.
    type.Function("ArrayEncrypt", &ArrayEncrypt, Names("table"))
        .Function("ArrayDecrypt", &ArrayDecrypt, Names("value"))
        .Function("AESEncrypt", &AESEncrypt, Names("value", "key"), Defaults(nullptr))
        .Function("AESDecrypt", &AESDecrypt, Names("value", "key"), Defaults(nullptr))
        .Function("DESEncrypt", &DESEncrypt, Names("value", "key"), Defaults(nullptr))
        .Function("DESDecrypt", &DESDecrypt, Names("value", "key"), Defaults(nullptr))
        .Function("MD5", &MD5, Names("text"))
        .Function("HMACMD5", &HMACMD5, Names("value", "hmacKey"))
        .Function("Base64Encode", &Base64Encode, Names("text"))
        .Function("Base64Decode", &Base64Decode, Names("text"))
        .Function("GetBytesLength", &GetBytesLength, Names("text"));
}

const Described<EncryptHelper> kEncryptHelper("EncryptHelper");

}  // namespace vorn
