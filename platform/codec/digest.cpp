/*
 * Computes digests with OpenSSL and throws when a call fails. Md5 is a single round of Md5Digest,
 * while HmacSha1 works in one call without a context.
 */
#include "codec/digest.h"

#include <openssl/evp.h>

#include "base/error.h"

namespace vorn {
namespace {

// Takes OpenSSL's results as they come: 1 or a pointer for success, 0 or null for failure.
void Check(bool succeeded) {
    if (!succeeded) throw Error("the digest is not available");
}

}  // namespace

Md5Digest::Md5Digest() : m_context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    Check(m_context && EVP_DigestInit_ex(m_context.get(), EVP_md5(), nullptr));
}

void Md5Digest::Add(std::string_view bytes) {
    Check(EVP_DigestUpdate(m_context.get(), bytes.data(), bytes.size()));
}

std::string Md5Digest::Finish() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    Check(EVP_DigestFinal_ex(m_context.get(), digest, &size));
    // A finished context takes no more data until it is initialized again, so this is what lets
    // the object be reused.
    Check(EVP_DigestInit_ex(m_context.get(), EVP_md5(), nullptr));
    // Built from a range, since the raw bytes may include zeros.
    return {digest, digest + size};
}

std::string Md5(std::string_view bytes) {
    Md5Digest digest;
    digest.Add(bytes);
    return digest.Finish();
}

std::string HmacSha1(std::string_view key, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    std::size_t size = 0;
    // A null key would mean "none set", not an empty one.
    Check(EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA1", nullptr, key.empty() ? "" : key.data(), key.size(),
                    reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest, sizeof digest,
                    &size));
    return {digest, digest + size};
}

}  // namespace vorn
