/*
 * Runs an Xvfb server for a test and drives its mouse and keyboard with xdotool, one process to a
 * command, which finds the display through the environment kept here.
 */
#include "support/virtual_display.h"

#include <csignal>

#include "base/error.h"
#include "base/log.h"
#include "base/text.h"

namespace vorn {

VirtualDisplay::VirtualDisplay(int width, int height)
    : m_server("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                        fmt::format("{}x{}x24", width, height)}),
      m_height(height) {
    // Xvfb picks a free display number and prints it when it is ready; the line break shows that
    // the number is complete.
    m_server.WaitForOutput("\n");
    m_environment = {{"DISPLAY", fmt::format(":{}", Trim(m_server.Output()))}, {"SDL_VIDEODRIVER", "x11"}};
}

// Asked rather than killed, so that it removes its socket.
VirtualDisplay::~VirtualDisplay() {
    // A server that was frozen would not act on SIGTERM until it is continued.
    m_server.Signal(SIGCONT);
    m_server.Signal(SIGTERM);
    Guarded([&] { m_server.Wait(); });
}

void VirtualDisplay::Click(int x, int y) const {
    // X counts rows from the top: at a height of 300, y 0 is row 299.
    Drive({"mousemove", fmt::to_string(x), fmt::to_string(m_height - 1 - y), "click", "1"});
}

void VirtualDisplay::Freeze() {
    m_server.Signal(SIGSTOP);
}

void VirtualDisplay::Drive(const std::vector<std::string>& command) const {
    Program tool("xdotool", command, m_environment);
    if (tool.Wait() != 0) throw Error("xdotool ended with {}: {}", tool.Wait(), tool.Errors());
}

}  // namespace vorn
