// The editor's asset loader, which scene playables, timeline clips and the scroll list's data source call for
// assets by their editor path. The client has no editor assets, so it finds nothing, and each caller goes on
// without the asset.
#pragma once

#include <optional>

#include "scene/engine_object.h"

namespace vorn {

class PlayableLoader {
public:
    PlayableLoader() = delete;

    static constexpr std::string_view RES_ROOT = "Assets/Res/";
    static constexpr std::string_view RES_TEMP_ROOT = "Assets/ResTemp/";
    static constexpr std::string_view RES_TEST_ROOT = "Assets/ResTest/";

    static Ref<EngineObject> LoadAssetAtPath(std::string_view path, const Type& type);
    template <class T>
    static Ref<T> LoadAssetAtPath(std::string_view path) {
        return LoadAssetAtPath(path, TypeOf<T>()).template As<T>();
    }
    static Ref<EngineObject> LoadAssetInBundle(std::string_view path, const Type& type);

    // The path below the first of the three roots that it starts with; nothing under any other folder.
    static std::optional<std::string> GetBundleNameWithPath(std::string_view path);

    static void Describe(Class<PlayableLoader>& type);
};

}  // namespace vorn
