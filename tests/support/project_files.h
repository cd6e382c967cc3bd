// The project's own files, for the tests that use the sample or read a document.
#pragma once

#include <string>
#include <string_view>

namespace vorn {

// The full path of one, from its path below the project's root.
std::string ProjectFile(std::string_view name);

}  // namespace vorn
