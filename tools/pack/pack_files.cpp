/*
 * Reads the known source folders into a sorted map, and writes packed results by building a new
 * tree beside the current one and swapping the two with renames.
 */
#include "pack/pack_files.h"

#include "base/error.h"
#include "base/files.h"
#include "base/scope_exit.h"
#include "content/paths.h"

namespace vorn {

namespace fs = std::filesystem;

Files ReadSource(const fs::path& source) {
    if (!IsFolder(source)) throw Error("{} is not a folder", source.string());
    Files files;
    for (const std::string folder : {"Lua/", "Assets/", "Resources/", "audio/", "video/"}) {
        for (const std::string& name : ListPath(source / folder)) {
            const std::string path = folder + name;
            // The folder's own slash is part of the path, so "Lua/.git/x" is caught as well as
            // "Lua/a/.b".
            if (path.find("/.") == std::string::npos) files.emplace(path, ReadFile(source / path));
        }
    }
    if (IsFile(source / "pack.json")) files.emplace("pack.json", ReadFile(source / "pack.json"));
    return files;
}

void WritePacked(const Packed& packed, const fs::path& out) {
    const fs::path content = out / "content";
    const fs::path fresh = out / "content.new";
    const fs::path earlier = out / "content.old";
    const auto removeLeftovers = [&] {
        std::error_code ignored;
        fs::remove_all(fresh, ignored);
        fs::remove_all(earlier, ignored);
    };
    // Files left by an interrupted run would otherwise end up in the new tree.
    removeLeftovers();
    const ScopeExit tidy(removeLeftovers);

    for (const auto& [name, bytes] : packed.content) {
        CreateFoldersFor(fresh / name);
        ReplaceFile(fresh / name, bytes);
    }
    ReplaceFile(out / "app.zip", packed.application);
    // The current tree must move away first, since a rename cannot replace a folder that has files
    // in it.
    if (fs::exists(content)) fs::rename(content, earlier);
    fs::rename(fresh, content);
}

}  // namespace vorn
