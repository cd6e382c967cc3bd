// A content package: a zip archive of asset files, held in memory while it is loaded. What its assets refer
// to in other packages must be loaded before they are.
#pragma once

#include <future>

#include "base/routine.h"
#include "content/resources.h"

namespace vorn {

class ZipArchive;

class Package final : public EngineObject {
public:
    explicit Package(std::shared_ptr<const ZipArchive> archive);
    ~Package() override;

    // From a file or from "<archive>!<entry>". Throws an Error that names it. The package stays loaded for as
    // long as a Ref holds it.
    static Ref<Package> Open(const std::string& path);

    // Their paths, in lower case.
    std::vector<std::string> AssetNames() const;
    // An asset is named by its path or by its file name, in any case, with or without the extension.
    bool Contains(std::string_view name) const;

    // Empty when there is none of that type. A bad file is logged.
    Ref<EngineObject> Load(std::string_view name, const Type& type);
    template <class T>
    Ref<T> Load(std::string_view name) {
        return Load(name, TypeOf<T>()).template As<T>();
    }
    Ref<AssetOperation> LoadAsync(std::string name, const Type& type);
    // Those of the type among the asset and its sub-assets.
    std::vector<Ref<EngineObject>> LoadWithSubAssets(std::string_view name, const Type& type);

    // Destroys the package, and with `loadedObjectsToo` everything that was loaded from it.
    void Unload(bool loadedObjectsToo);

    static void Describe(Class<Package, EngineObject>& type);

private:
    void Dismantle() override;
    AssetSource& Source() const;
    std::string_view PathOf(std::string_view name) const;

    std::unique_ptr<AssetSource> m_source;
};

// A package that is being read on another thread.
class PackageOperation final : public Operation {
public:
    static Ref<PackageOperation> Start(std::string path);

    // Waits for the read, and completes the operation.
    void Finish();
    // Empty until it is done, and when the package could not be read; that is logged.
    const Ref<Package>& Result() const { return m_result; }

    static void Describe(Class<PackageOperation, Operation>& type);

private:
    static Routine Watch(Ref<PackageOperation> operation);

    std::future<std::shared_ptr<const ZipArchive>> m_read;
    Ref<Package> m_result;
};

}  // namespace vorn
