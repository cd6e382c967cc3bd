// Where Lua's scripts come from. This one reads loose files along its search paths; a loader derived from it
// makes itself the current one and reads them from elsewhere.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ref.h"

namespace vorn {

class FileLoader : public Object {
public:
    static FileLoader& Current();
    void MakeCurrent();

    // False, and nothing changes, when the folder is there already.
    bool AddSearchPath(const std::string& folder, bool front = false);
    const std::vector<std::string>& SearchPaths() const { return m_searchPaths; }

    // A module's name arrives with slashes for its dots. The ending ".lua" may be left out.
    virtual std::optional<std::string> ReadFile(std::string_view fileName);
    // The full path of the first loose file of that name.
    std::optional<std::string> FindFile(std::string_view fileName) const;
    // Where ReadFile looks for it, in order, for a message that says it is not there.
    virtual std::vector<std::string> PlacesOf(std::string_view fileName) const;
    // "looked in x/a.lua, y/a.lua".
    std::string Searched(std::string_view fileName) const;

    // Whether the scripts come from a package.
    bool packaged = false;

    static void Describe(Class<FileLoader>& type);

protected:
    static std::string WithEnding(std::string_view fileName);

private:
    std::vector<std::string> m_searchPaths;
};

}  // namespace vorn
