/*
 * Loads the shipped client configuration by parsing the JSON text of a resource into the members
 * that Describe lists.
 */
#include "update/drux_app_client_config.h"

#include "base/types/class.h"
#include "content/asset.h"
#include "content/json_reader.h"
#include "content/resources.h"

namespace vorn {

DruxAppClientConfig DruxAppClientConfig::Load() {
    constexpr const char* kResource = "clientconfig-default";
    const Ref<TextAsset> file = Resources::Load<TextAsset>(kResource);
    if (!file) throw Error("the resource {} is missing", kResource);
    return Naming(kResource, [&] { return FromJson<DruxAppClientConfig>(file->Text()); });
}

void DruxAppClientConfig::Describe(Class<DruxAppClientConfig>& type) {
    // Each string is the name a value is stored under, separate from the member's own name. A
    // member can be renamed freely, but its string has to go on matching the shipped JSON.
    type.Stored("app_id", &DruxAppClientConfig::app_id)
        .Stored("client_version", &DruxAppClientConfig::client_version)
        .Stored("hotfix_url", &DruxAppClientConfig::hotfix_url)
        .Stored("res_state", &DruxAppClientConfig::res_state)
        .Stored("apk_expansion", &DruxAppClientConfig::apk_expansion);
}

const Described<DruxAppClientConfig> kDruxAppClientConfig("DruxAppClientConfig");

}  // namespace vorn
