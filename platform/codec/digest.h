// Message digests. They give raw bytes, which ToHex makes readable.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace vorn {

// For data that comes in pieces.
class Md5Digest {
public:
    Md5Digest();

    void Add(std::string_view bytes);
    // The digest of what was added. The next Add starts a new one.
    std::string Finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> m_context;
};

std::string Md5(std::string_view bytes);
std::string HmacSha1(std::string_view key, std::string_view bytes);

}  // namespace vorn
