// The whole framework in the test's own process, launched from a packed source as `vorn --scene Launcher`
// does:
//
//   GameWorld game;
//   game.Launch({{"Lua/main.lua", "function main() end"}, {"Assets/UI/Panel.prefab", "{}"}});
//   game.Eval("return GameManager.Instance.locale");
#pragma once

#include "support/packed_source.h"
#include "support/script_world.h"

namespace vorn {

class GameWorld : public LuaWorld {
public:
    // Installs the source, and runs the launcher's first frame. What start-up has logged stays in the log,
    // and an exception among it is thrown here. Once in a process.
    void Launch(Files source = {}) const;
    // With nothing but this "main.lua", which need not define `main`.
    void LaunchScript(std::string_view script) const;

    // For a test that installs the package itself, or expects start-up to fail.
    static void RunLauncher();
};

}  // namespace vorn
