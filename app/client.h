// One run of the client: it opens the package and the surface, loads the first scene and steps frames until
// something asks it to quit.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "host/window.h"

namespace vorn {

struct ClientOptions {
    std::string package;
    // Empty for "vorn" among the user's data.
    std::string dataFolder;
    std::string scene = "Splash";
    bool headless = false;
    // "WxH"; empty for the screen's default.
    std::string size;
    std::optional<int> frames;
    bool fixedStep = false;
    std::string screenshot;
    // "KEY=VALUE" each.
    std::vector<std::string> settings;
};

class Client {
public:
    // Throws for options that cannot be followed.
    explicit Client(ClientOptions options);

    // Gives the exit status.
    int Run();

private:
    void ApplySettings() const;
    void ApplySize() const;
    void OpenPackage() const;
    void OpenSurface();

    void RunFrames();
    void WaitForNextFrame();
    int ExitStatus() const;

    ClientOptions m_options;
    std::optional<Window> m_window;
    std::chrono::steady_clock::time_point m_frameStart;
};

}  // namespace vorn
