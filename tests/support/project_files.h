// The project's own files, for the tests that use the sample or read a document.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// The full path of one, from its path below the project's root.
std::string ProjectFile(std::string_view name);

// The sample's graphics test scene and every file that it places, as paths below "sample/".
std::vector<std::string> GraphicsDebugSceneFiles();

}  // namespace vorn
