/*
 * Answers each asset load with null and turns an editor path into the part below its resource
 * root.
 */
#include "timeline/playable_loader.h"

#include "base/types/class.h"

namespace vorn {

Ref<EngineObject> PlayableLoader::LoadAssetAtPath(std::string_view /*path*/, const Type& /*type*/) {
    return nullptr;
}

Ref<EngineObject> PlayableLoader::LoadAssetInBundle(std::string_view /*path*/, const Type& /*type*/) {
    return nullptr;
}

// The trailing slash in each root keeps them apart: "Assets/ResTemp/ui/a.png" does not match
// "Assets/Res/" and gives "ui/a.png". A path equal to a root gives an empty string, which is not
// the same as no result.
std::optional<std::string> PlayableLoader::GetBundleNameWithPath(std::string_view path) {
    for (const std::string_view root : {RES_ROOT, RES_TEMP_ROOT, RES_TEST_ROOT}) {
        if (path.starts_with(root)) return std::string(path.substr(root.size()));
    }
    return std::nullopt;
}

void PlayableLoader::Describe(Class<PlayableLoader>& type) {
    type.Constant("RES_ROOT", std::string(RES_ROOT))
        .Constant("RES_TEMP_ROOT", std::string(RES_TEMP_ROOT))
        .Constant("RES_TEST_ROOT", std::string(RES_TEST_ROOT))
        .Function("LoadAssetAtPath",
                  static_cast<Ref<EngineObject> (*)(std::string_view, const Type&)>(
                      &PlayableLoader::LoadAssetAtPath),
                  Names("path", "type"))
        .Function("LoadAssetInBundle", &PlayableLoader::LoadAssetInBundle, Names("path", "type"))
        .Function("GetBundleNameWithPath", &PlayableLoader::GetBundleNameWithPath, Names("path"));
}

const Described<PlayableLoader> kPlayableLoader("GameApp.ScenePlayable.PlayableLoader");

}  // namespace vorn
