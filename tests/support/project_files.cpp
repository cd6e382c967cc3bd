/*
 * Builds paths from the project folder fixed at compile time, and lists the scene's files partly
 * by name and partly from what two sample folders hold.
 */
#include "support/project_files.h"

#include <filesystem>

namespace vorn {

std::string ProjectFile(std::string_view name) {
    return std::string(VORN_PROJECT_FOLDER "/").append(name);
}

std::vector<std::string> GraphicsDebugSceneFiles() {
    std::vector<std::string> paths{"Assets/Models/Figure.gltf", "Assets/Scenes/GraphicsDebugScene.scene"};
    for (const std::string folder : {"Battle", "Debug"}) {
        // Takes the direct entries only, in no set order. "sample/Assets/Battle/a.png" is listed
        // as "Assets/Battle/a.png".
        for (const auto& entry :
             std::filesystem::directory_iterator(ProjectFile("sample/Assets/" + folder))) {
            paths.push_back("Assets/" + folder + "/" + entry.path().filename().string());
        }
    }
    return paths;
}

}  // namespace vorn
