// The older form of the shipped client configuration. The update flow reads DruxAppClientConfig instead.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/types/type_of.h"

namespace vorn {

struct ClientConfig {
    // From the shipped resource, each time.
    static ClientConfig FallBackConfig();

    std::string ToString() const;

    static void Describe(Class<ClientConfig>& type);

    static std::optional<ClientConfig> config;

    std::string url;
    std::string url_backup;
    std::string channel_name;
    std::string app_name;
};

struct CheckConfig {
    static inline const std::vector<std::string> NO_TAGS;
};

}  // namespace vorn
