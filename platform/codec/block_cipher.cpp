#include "codec/block_cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <limits>
#include <memory>

#include "base/error.h"
#include "codec/little_endian.h"

namespace vorn {
namespace {

struct Keyed {
    const EVP_CIPHER* algorithm;
    std::string key;
};

Keyed KeyAes(std::string_view key) {
    switch (key.size()) {
        case 16: return {EVP_aes_128_ecb(), std::string(key)};
        case 24: return {EVP_aes_192_ecb(), std::string(key)};
        case 32: return {EVP_aes_256_ecb(), std::string(key)};
        default: throw Error("an AES key has 16, 24 or 32 bytes, not {}", key.size());
    }
}

// The lowest bit of each byte is parity, which the cipher ignores.
bool IsWeakDesKey(std::string_view key) {
    const std::uint64_t bits = LittleEndian<std::uint64_t>::Read(key) | 0x0101010101010101;
    return bits == 0x0101010101010101 || bits == 0xFFFFFFFFFFFFFFFF || bits == 0xF1F1F1F1E1E1E1E1 ||
           bits == 0x0F0F0F0F1F1F1F1F;
}

// OpenSSL has single DES only in a provider that may not be installed. Triple DES with the same key three
// times is the same cipher.
Keyed KeyDes(std::string_view key) {
    if (key.size() != 8) throw Error("a DES key has 8 bytes, not {}", key.size());
    if (IsWeakDesKey(key)) throw Error("the DES key is one of the weak keys");
    return {EVP_des_ede3_ecb(), std::string(key).append(key).append(key)};
}

const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::string Transform(BlockCipher cipher, std::string_view key, std::string_view input, bool encrypting) {
    const Keyed keyed = cipher == BlockCipher::Aes ? KeyAes(key) : KeyDes(key);
    if (input.size() > std::numeric_limits<int>::max() - EVP_MAX_BLOCK_LENGTH) {
        throw Error("too much data for the cipher");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free);
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int last = 0;
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), keyed.algorithm, nullptr, Unsigned(keyed.key), nullptr,
                          encrypting) &&
        EVP_CipherUpdate(context.get(), out, &body, Unsigned(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), out + body, &last);
    if (!done) {
        // What stays in the thread's error queue would be taken for the next TLS call's failure.
        ERR_clear_error();
        throw Error("cannot {} the data", encrypting ? "encrypt" : "decrypt");
    }
    output.resize(body + last);
    return output;
}

}  // namespace

std::string Encrypt(BlockCipher cipher, std::string_view key, std::string_view plainText) {
    return Transform(cipher, key, plainText, true);
}

std::string Decrypt(BlockCipher cipher, std::string_view key, std::string_view cipherText) {
    return Transform(cipher, key, cipherText, false);
}

}  // namespace vorn
