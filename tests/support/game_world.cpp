/*
 * Installs a packed source, loads the launcher scene and steps once, then turns an exception
 * logged on the way into a thrown error that quotes the logged errors.
 */
#include "support/game_world.h"

#include "content/scene_loader.h"

namespace vorn {

void GameWorld::Launch(Files source) const {
    Install(std::move(source));
    RunLauncher();
    if (Log::HasLoggedException()) {
        throw Error(fmt::format("the launch failed: {}", fmt::join(log.Errors(), "\n")));
    }
}

void GameWorld::LaunchScript(std::string_view script) const {
    // The script follows the empty `main`, so one that defines its own replaces it.
    Launch({{"Lua/main.lua", fmt::format("function main() end {}", script)}});
}

void GameWorld::RunLauncher() {
    SceneLoader::Load("Launcher");
    Step();
}

}  // namespace vorn
