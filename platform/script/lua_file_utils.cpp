/*
 * Finds and reads loose script files along its own ordered search paths, through a current
 * instance that is separate from the current FileLoader. The script loading in
 * global_functions.cpp asks FileLoader, so a change of instance or paths here does not change what
 * `require` finds.
 */
#include "script/lua_file_utils.h"

#include "base/files.h"
#include "base/immortal.h"
#include "base/types/class.h"

namespace vorn {
namespace {

// The unnamed namespace makes this a different type from the Loaders in file_loader.cpp, so Global
// keeps a separate object for each.
struct Loaders {
    Ref<LuaFileUtils> current = New<LuaFileUtils>();
};

}  // namespace

LuaFileUtils& LuaFileUtils::Current() {
    return *Global<Loaders>().current;
}

void LuaFileUtils::MakeCurrent() {
    Global<Loaders>().current = this;
}

bool LuaFileUtils::AddSearchPath(const std::string& folder, bool front) {
    if (std::ranges::count(m_searchPaths, folder) > 0) return false;
    m_searchPaths.insert(front ? m_searchPaths.begin() : m_searchPaths.end(), folder);
    return true;
}

std::optional<std::string> LuaFileUtils::ReadFile(std::string_view fileName) {
    const std::optional<std::string> path = FindFile(fileName);
    // The `vorn::` is needed, since inside the class the plain name means this method.
    return path ? std::optional(vorn::ReadFile(*path)) : std::nullopt;
}

std::optional<std::string> LuaFileUtils::FindFile(std::string_view fileName) const {
    for (const std::string& folder : m_searchPaths) {
        const std::string path = folder + "/" + WithEnding(fileName);
        if (IsFile(path)) return path;
    }
    return std::nullopt;
}

std::string LuaFileUtils::WithEnding(std::string_view fileName) {
    // The test is case-sensitive: "a/b" becomes "a/b.lua", and "a.LUA" becomes "a.LUA.lua".
    return std::string(fileName).append(fileName.ends_with(".lua") ? "" : ".lua");
}

void LuaFileUtils::Describe(Class<LuaFileUtils>& type) {
    type.Variable("Instance", &Current)
        .Method("AddSearchPath", &LuaFileUtils::AddSearchPath, Defaults(false))
        .Method("FindFile", &LuaFileUtils::FindFile)
        .Method("ReadFile", &LuaFileUtils::ReadFile)
        .Field("packaged", &LuaFileUtils::packaged);
}

const Described<LuaFileUtils> kLuaFileUtils("Script.LuaFileUtils");

}  // namespace vorn
