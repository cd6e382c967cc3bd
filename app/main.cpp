// vorn: runs an application package.

#include <CLI/CLI.hpp>

#include <iostream>

#include "app/client.h"

int main(int argc, char** argv) {
    // CLI11 keeps references to these fields and writes them while it parses, so they must still
    // exist at that point. An option that is not given leaves its field at the default from
    // ClientOptions.
    vorn::ClientOptions options;

    CLI::App command("Runs an application package that vorn-pack has made.", "vorn");
    command.add_option("PACKAGE", options.package, "The application package")->required();
    command.add_option("--data", options.dataFolder, "The persistent data folder; else ~/.local/share/vorn")
        ->type_name("DIR");
    command.add_option("--scene", options.scene, "The scene to start at; Launcher skips the update")
        ->type_name("NAME");
    command.add_flag("--headless", options.headless, "Draw off screen, with no display or sound card");
    command.add_option("--size", options.size, "The screen's size in pixels")->type_name("WxH");
    // Zero is refused because Client counts frames from 1 and tests for equality, so a limit of 0
    // would not be met.
    command.add_option("--frames", options.frames, "Quit after this many frames; else run until stopped")
        ->type_name("N")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""));
    command.add_flag("--fixed-step", options.fixedStep,
                     "Make every frame 1/30 s of game time, and do not wait");
    command.add_option("--screenshot", options.screenshot, "Save the last frame as PNG")->type_name("FILE");
    // One value to each --set. A vector option would otherwise take the arguments after it too,
    // and "--set a=b game.zip" would swallow the package.
    command.add_option("--set", options.settings, "Override a setting")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    command.footer(
        "Without --frames it runs until the script quits, a signal comes or the window is closed. The exit "
        "status is what the script gave Engine.Application.Quit, else 0; 1 when a --frames run logged an "
        "exception; 2 for a bad command line or an unreadable package.\n");

    try {
        command.parse(argc, argv);
        return vorn::Client(std::move(options)).Run();
    } catch (const CLI::Success& request) {
        // A request for help comes as CLI::Success, which is a std::exception as well, so it has
        // to be caught first. Here it prints its text and gives 0 instead of 2.
        return command.exit(request);
    } catch (const std::exception& exception) {
        std::cerr << "vorn: " << exception.what() << '\n';
        return 2;
    }
}
