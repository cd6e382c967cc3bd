// Reads every script that the Lua state wants from the script package.
#pragma once

#include <unordered_set>

#include "base/types/collections.h"
#include "script/file_loader.h"

namespace vorn {

class Package;

class LuaLoader final : public FileLoader {
public:
    // The new loader becomes the current one.
    static Ref<LuaLoader> Create();

    // Scripts are then looked for under its "/app", its "/3rd" and its root, in that order.
    void AddLuaBundle(const Ref<Package>& package);

    std::optional<std::string> ReadFile(std::string_view fileName) override;
    std::optional<std::string> ReadFileInBundle(std::string_view fileName) const;
    std::vector<std::string> PlacesOf(std::string_view fileName) const override;
    // Loose scripts only.
    List<std::string> GetLuaFiles(std::string_view directory) const;

    static void Describe(Class<LuaLoader, FileLoader>& type);

private:
    std::vector<std::string> BundleKeysOf(std::string_view fileName) const;

    Ref<Package> m_luaBundle;
    std::unordered_set<std::string> m_luaAssetsMapping;
};

}  // namespace vorn
