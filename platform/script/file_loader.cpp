/*
 * Finds loose script files by name along an ordered list of folders and reads them, through one
 * current loader that the program shares. PlacesOf turns a name into candidate paths, FindFile
 * takes the first that exists, and ReadFile returns its text, or nullopt when there is none.
 * Search paths belong to the loader object, so one that becomes current brings its own list.
 */
#include "script/file_loader.h"

#include "base/files.h"
#include "base/immortal.h"
#include "base/types/class.h"

namespace vorn {
namespace {

struct Loaders {
    Ref<FileLoader> current = New<FileLoader>();
};

}  // namespace

FileLoader& FileLoader::Current() {
    return *Global<Loaders>().current;
}

void FileLoader::MakeCurrent() {
    Global<Loaders>().current = this;
}

bool FileLoader::AddSearchPath(const std::string& folder, bool front) {
    // A folder already listed keeps its place, even when `front` asks for the first one.
    if (std::ranges::count(m_searchPaths, folder) > 0) return false;
    m_searchPaths.insert(front ? m_searchPaths.begin() : m_searchPaths.end(), folder);
    return true;
}

std::optional<std::string> FileLoader::ReadFile(std::string_view fileName) {
    const std::optional<std::string> path = FindFile(fileName);
    return path ? std::optional(vorn::ReadFile(*path)) : std::nullopt;
}

std::optional<std::string> FileLoader::FindFile(std::string_view fileName) const {
    // Named with its class, the call skips overrides, so a derived loader's own places do not
    // enter this search for loose files.
    for (const std::string& path : FileLoader::PlacesOf(fileName)) {
        if (IsFile(path)) return path;
    }
    return std::nullopt;
}

std::vector<std::string> FileLoader::PlacesOf(std::string_view fileName) const {
    std::vector<std::string> places;
    for (const std::string& folder : m_searchPaths) places.push_back(folder + "/" + WithEnding(fileName));
    return places;
}

std::string FileLoader::Searched(std::string_view fileName) const {
    // A virtual call, so the message lists the places of the loader actually in use.
    const std::vector<std::string> places = PlacesOf(fileName);
    if (places.empty()) return "no folder to look in is set";
    return fmt::format("looked in {}{}", packaged ? "the script package for " : "", fmt::join(places, ", "));
}

std::string FileLoader::WithEnding(std::string_view fileName) {
    return std::string(fileName).append(fileName.ends_with(".lua") ? "" : ".lua");
}

void FileLoader::Describe(Class<FileLoader>& type) {
    type.Variable("Instance", &Current)
        .Method("AddSearchPath", &FileLoader::AddSearchPath, Names("folder", "front"), Defaults(false))
        .Method("FindFile", &FileLoader::FindFile, Names("fileName"))
        .Method("ReadFile", &FileLoader::ReadFile, Names("fileName"))
        .Field("packaged", &FileLoader::packaged);
}

const Described<FileLoader> kFileLoader("Script.FileLoader");

}  // namespace vorn
