// A version server and a content server in one, for the shipped client configuration.
#pragma once

#include "pack/pack_files.h"
#include "support/http_server.h"

namespace vorn {

class UpdateServer : public HttpServer {
public:
    static constexpr const char* kRecordPath = "/1.2/10000/android";
    static constexpr const char* kPackagePage = "https://store.example/new";

    // It starts with a record for the client's own version, and no content.
    UpdateServer();

    std::string Record(std::string_view version = "1.2", std::string_view maintenance = "0") const;
    // Offers the files, and a bundle list of them unless they include one.
    void Publish(const Files& content);

    static std::string PathOf(std::string_view name);
    // The names of the content files that were asked for, the lists aside.
    std::vector<std::string> Fetched() const;
};

}  // namespace vorn
