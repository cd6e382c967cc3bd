#include "core/toolkit/client_config.h"

#include "base/types/class.h"
#include "content/asset.h"
#include "content/json_reader.h"
#include "content/resources.h"

namespace vorn {

std::optional<ClientConfig> ClientConfig::config;

ClientConfig ClientConfig::FallBackConfig() {
    constexpr const char* kResource = "clientconfig-default";
    return Naming(kResource,
                  [] { return FromJson<ClientConfig>(Resources::Load<TextAsset>(kResource)->Text()); });
}

std::string ClientConfig::ToString() const {
    return fmt::format("url = {}\nurl_backup = {}\nchannel_name = {}\napp_name = {}", url, url_backup,
                       channel_name, app_name);
}

void ClientConfig::Describe(Class<ClientConfig>& type) {
    type.Stored("url", &ClientConfig::url)
        .Stored("url_backup", &ClientConfig::url_backup)
        .Stored("channel_name", &ClientConfig::channel_name)
        .Stored("app_name", &ClientConfig::app_name);
}

const Described<ClientConfig> kClientConfig("ClientConfig");

}  // namespace vorn
