/*
 * Starts vorn-serve and learns its address and echo port from the first two lines that it prints.
 */
#include "support/serve_program.h"

#include "base/text.h"

namespace vorn {

// Port 0 leaves the choice to the system, so both ports must be read back.
ServeProgram::ServeProgram(const std::string& content)
    : Program(Built("vorn-serve"), {content, "--port", "0", "--echo-port", "0"}) {
    WaitForOutput("echo server");
    const std::vector<std::string> lines = Split(Output(), '\n');
    m_address = Split(lines[0], ' ').back();
    m_echoPort = ParseNumber<int>(Split(lines[1], ':').back()).value();
}

}  // namespace vorn
