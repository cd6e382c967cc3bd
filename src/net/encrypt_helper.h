// Ciphers, digests and Base64 for the scripts, from text to text.
#pragma once

#include <optional>
#include <string>

#include "base/types/collections.h"

namespace vorn {

class LuaTable;

class EncryptHelper {
public:
    // Missing or empty, it is the setting "cipher.aes_key" or "cipher.des_key".
    using Key = std::optional<std::string_view>;

    EncryptHelper() = delete;

    // A sequence of integers as a short text that has no "=" in it. Any failure to unpack gives no array.
    // The unpacked integers stay packed, so that the array takes little more memory than the inflated bytes.
    static std::string ArrayEncrypt(const LuaTable& table);
    static Array<int> ArrayDecrypt(std::optional<std::string_view> value);

    // The cipher text is in Base64. Encrypting with an unusable key throws; any failure to decrypt gives "".
    static std::string AESEncrypt(std::string_view value, Key key = {});
    static std::string AESDecrypt(std::optional<std::string_view> value, Key key = {});
    static std::string DESEncrypt(std::string_view value, Key key = {});
    static std::string DESDecrypt(std::optional<std::string_view> value, Key key = {});

    // In upper-case hexadecimal digits. Servers expect HMACMD5 to be HMAC-SHA1.
    static std::string MD5(std::string_view text);
    static std::string HMACMD5(std::string_view value, std::string_view hmacKey);

    static std::string Base64Encode(std::string_view text);
    static std::string Base64Decode(std::string_view text);
    static int GetBytesLength(std::string_view text) { return static_cast<int>(text.size()); }

    static void Describe(Class<EncryptHelper>& type);
};

}  // namespace vorn
