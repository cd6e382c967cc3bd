// AES and DES in ECB mode, with PKCS#7 padding.
#pragma once

#include <string>
#include <string_view>

namespace vorn {

enum class BlockCipher { Aes, Des };

// An AES key has 16, 24 or 32 bytes; a DES key has 8, and is none of the weak ones. Any other key throws, and
// so does a cipher text that does not end in its padding.
std::string Encrypt(BlockCipher cipher, std::string_view key, std::string_view plainText);
std::string Decrypt(BlockCipher cipher, std::string_view key, std::string_view cipherText);

}  // namespace vorn
