/*
 * Makes a folder with a unique name under the system's temporary one, and removes the whole tree
 * on destruction.
 */
#include "support/temporary_folder.h"

#include <cstdlib>

#include "base/error.h"
#include "base/files.h"

namespace vorn {

TemporaryFolder::TemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "vorn-XXXXXX";
    // mkdtemp replaces the six X's in place, so path holds the real name afterwards.
    if (!mkdtemp(path.data())) throw Error("cannot create {}", path);
    m_path = path;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TemporaryFolder::Write(std::string_view name, std::string_view bytes) const {
    CreateFoldersFor(m_path / name);
    ReplaceFile(m_path / name, bytes);
    return *this / name;
}

}  // namespace vorn
