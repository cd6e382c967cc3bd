// A set of files that assets are loaded from: a package, the shipped resources, or the packer's input. Paths
// are compared without case and may leave out their extension. Each file is imported once.
#pragma once

#include <functional>
#include <memory>

#include "base/text.h"
#include "content/imported_file.h"

namespace vorn {

class Asset;

class AssetSource {
public:
    AssetSource();
    AssetSource(const AssetSource&) = delete;
    virtual ~AssetSource();

    // Of two files with one path, the first stays.
    void Add(std::string path, std::function<std::string()> read);

    // As they were added, the import settings aside.
    const std::vector<std::string>& Paths() const { return m_paths; }
    bool Contains(std::string_view path) const { return !Matches(path).empty(); }
    // Throws when there is no such file.
    std::string Read(std::string_view path) const;

    // A file's first object of the type, or the first of that name; a template also stands for its root's
    // components, which are named by their class. Empty when there is none. A bad file throws.
    Ref<EngineObject> Load(std::string_view path, const Type& type, std::string_view name = {});
    // All its objects of the type.
    std::vector<Ref<EngineObject>> LoadAll(std::string_view path, const Type& type);
    // Destroys everything that has been loaded from here.
    void DestroyLoaded();

    // The source that holds what a file of this one refers to: this one if it does, else the newest that
    // does.
    virtual AssetSource* Locate(std::string_view path, std::string_view from);

    // Oldest first.
    static const std::vector<AssetSource*>& All();
    // Destroys the loaded objects that nothing else holds. Once they have been freed, at the end of the
    // frame, more may have become so. False when there were none.
    static bool DestroyUnused();

protected:
    struct File {
        std::string path;
        std::function<std::string()> read;
        std::unique_ptr<ImportedFile> imported;
    };

    // The files that a path may mean.
    std::span<File* const> Matches(std::string_view path) const;

private:
    const ImportedFile& Imported(File& file);
    // Imports the file once more, apart from what it has imported, for the asset at that place among its
    // objects; the copy's other objects are destroyed.
    Ref<Asset> ReadAgain(const File& file, std::size_t index);
    // Gives the assets that it imported a way to read their contents again.
    void SetOrigins(const File& file);

    std::vector<std::string> m_paths;
    std::vector<std::unique_ptr<File>> m_files;
    TextMap<File*> m_byPath;
    TextMap<std::vector<File*>> m_byStem;
    // Empty once it is being destroyed, for the assets that outlive it.
    std::shared_ptr<AssetSource*> m_self = std::make_shared<AssetSource*>(this);
};

}  // namespace vorn
