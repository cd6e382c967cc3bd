// The client configuration that is shipped with the application.
#pragma once

#include <string>

#include "base/types/type_of.h"

namespace vorn {

struct DruxAppClientConfig {
    // From the resource "clientconfig-default". Throws when that is missing or does not parse.
    static DruxAppClientConfig Load();

    static void Describe(Class<DruxAppClientConfig>& type);

    std::string app_id;
    std::string client_version;
    std::string hotfix_url;
    // "min" makes the first download the minimal content set.
    std::string res_state;
    std::string apk_expansion;
};

}  // namespace vorn
