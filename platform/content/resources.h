// The shipped resources: the files below app/resources/, which the application package's "Resources/" adds to
// and replaces. A path is relative to those folders and has no extension: "UpdaterLang/en".
#pragma once

#include "base/operation.h"
#include "scene/engine_object.h"

namespace vorn {

class AssetSource;

// An asset that is loaded in the next frame.
class AssetOperation final : public Operation {
public:
    static Ref<AssetOperation> Start(std::function<Ref<EngineObject>()> load);

    // Empty until it is done, and when there is no such asset.
    const Ref<EngineObject>& Result() const { return m_result; }

    static void Describe(Class<AssetOperation, Operation>& type);

private:
    Ref<EngineObject> m_result;
};

class Resources {
public:
    static constexpr const char* kFolder = "Resources/";

    Resources() = delete;

    // Empty when there is none of that type. A bad file is logged.
    static Ref<EngineObject> Load(std::string_view path, const Type& type);
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Load(path, TypeOf<T>()).template As<T>();
    }
    static Ref<AssetOperation> LoadAsync(std::string path, const Type& type);

    // These serve the assets of packages too. An unloaded asset stays valid for its holders, and reads its
    // contents from its file again when it is next used.
    static void UnloadAsset(const Ref<EngineObject>& asset);
    static Ref<Operation> UnloadUnusedAssets();

    // Its paths begin with kFolder.
    static AssetSource& Source();
    // Adds the files that are compiled into the program.
    static void AddBuiltIn(AssetSource& source);

    static void Describe(Class<Resources>& type);
};

}  // namespace vorn
