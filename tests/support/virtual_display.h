// An X display of a test's own, with a real mouse and keyboard to drive:
//
//   VirtualDisplay display(200, 300);
//   Program vorn(Program::Built("vorn"), {package, "--size", "200x300", ...}, display.Environment());
//   vorn.WaitForOutput("ready");
//   display.Click(100, 150);
#pragma once

#include "support/program.h"

namespace vorn {

class VirtualDisplay {
public:
    // A window of the same size covers it exactly.
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();

    // What sends a program's window here.
    const Program::Environment& Environment() const { return m_environment; }

    // From the bottom left.
    void Click(int x, int y) const;
    // Any command of xdotool: {"type", "hello"}.
    void Drive(const std::vector<std::string>& command) const;
    // It answers nothing more, as a display that hangs.
    void Freeze();

private:
    Program m_server;
    Program::Environment m_environment;
    int m_height;
};

}  // namespace vorn
