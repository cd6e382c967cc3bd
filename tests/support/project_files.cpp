#include "support/project_files.h"

namespace vorn {

std::string ProjectFile(std::string_view name) {
    return std::string(VORN_PROJECT_FOLDER "/").append(name);
}

}  // namespace vorn
