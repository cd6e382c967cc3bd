// A program that a test runs beside itself. It is killed when the test lets go of it.
//
//   Program vorn(Program::Built("vorn"), {package, "--headless", "--data", folder});
//   vorn.WaitForOutput("ready");
//   vorn.Signal(SIGTERM);
//   EXPECT_EQ(vorn.Wait(), 0) << vorn.Errors();
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "support/temporary_folder.h"

namespace vorn {

class Program {
public:
    using Environment = std::map<std::string, std::string>;

    // The path of one of this build's programs.
    static std::string Built(std::string_view name);

    // A bare name is looked for on the PATH. The variables are added to the test's own.
    Program(const std::string& path, const std::vector<std::string>& arguments,
            const Environment& variables = {});
    ~Program();

    // What it has written so far.
    std::string Output() const;
    std::string Errors() const;

    // Each wait throws after two minutes. This one also does when the program ends without writing the text.
    void WaitForOutput(std::string_view text);
    // Its exit status, or 128 plus the signal that ended it.
    int Wait();
    void Signal(int signal);
    // Without waiting.
    bool HasEnded();

private:
    void WaitUntil(std::string_view what, const std::function<bool()>& happened) const;

    TemporaryFolder m_streams;
    int m_id;
    std::optional<int> m_status;
};

}  // namespace vorn
