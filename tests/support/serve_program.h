// vorn-serve on free ports, ready for requests.
#pragma once

#include "support/program.h"

namespace vorn {

class ServeProgram : public Program {
public:
    explicit ServeProgram(const std::string& content);

    // "http://127.0.0.1:port" and the path.
    std::string Url(std::string_view path = {}) const { return m_address + std::string(path); }
    int EchoPort() const { return m_echoPort; }

private:
    std::string m_address;
    int m_echoPort;
};

}  // namespace vorn
