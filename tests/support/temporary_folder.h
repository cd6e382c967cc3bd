// A folder that is removed, with all that is in it, when the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vorn {

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::string Path() const { return m_path; }
    std::string operator/(std::string_view name) const { return m_path / name; }

    // Creates the folders on the way, and gives the file's full path.
    std::string Write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path m_path;
};

}  // namespace vorn
