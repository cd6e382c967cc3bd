#include <gmock/gmock.h>

#include <csignal>
#include <set>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "support/http_server.h"
#include "support/program.h"
#include "support/project_files.h"

namespace vorn {
namespace {

using testing::HasSubstr;
using testing::Not;

// The code blocks of one section of the README, in their order.
std::vector<std::string> BlocksOf(std::string_view heading) {
    const std::string readme = ReadFile(ProjectFile("README.md"));
    const std::size_t start = readme.find(fmt::format("\n## {}\n", heading));
    if (start == std::string::npos) throw Error("the README has no section \"{}\"", heading);
    const std::string section = readme.substr(start, readme.find("\n## ", start + 1) - start);
    std::vector<std::string> blocks;
    for (std::size_t open = section.find("\n```"); open != std::string::npos;) {
        const std::size_t body = section.find('\n', open + 1) + 1;
        const std::size_t close = section.find("\n```", body - 1);
        blocks.push_back(section.substr(body, close + 1 - body));
        open = section.find("\n```", close + 4);
    }
    return blocks;
}

// A newcomer in a folder of their own, with a web server on loopback for the folder www/ in it.
class Newcomer : public testing::Test {
protected:
    Newcomer() {
        server.Handle("", [this](const HttpServer::Request& request) {
            const std::string file = folder / ("www" + request.path);
            if (request.path.find("..") != std::string::npos || !IsFile(file))
                return HttpServer::Response{"", 404};
            return HttpServer::Response{ReadFile(file)};
        });
    }

    // The commands of a block, as a shell runs them in the folder, with the programs of this build and the
    // web server for HOST. Gives what they printed.
    std::string Run(std::string commands) const {
        commands = ReplaceAll(ReplaceAll(commands, "build/bin/", bin), "HOST", host);
        Program shell("bash", {"-ec", fmt::format("cd '{}'\n{}", folder.Path(), commands)});
        EXPECT_EQ(shell.Wait(), 0) << commands << shell.Errors();
        return shell.Output();
    }

    // Writes each block whose first line is a comment that names a file below the folder.
    void WriteFilesOf(const std::vector<std::string>& blocks) const {
        for (const std::string& block : blocks) {
            const std::string first = block.substr(0, block.find('\n'));
            for (const std::string_view comment : {"-- ", "// "}) {
                if (first.starts_with(comment)) folder.Write(first.substr(comment.size()), block);
            }
        }
    }

    // The client that the last command of the block starts, as the README says to start it without a display;
    // it goes on until it is stopped.
    void ExpectTheClientSays(const std::string& block, std::string_view text) const {
        std::vector<std::string> lines = Split(Trim(block), '\n');
        std::vector<std::string> arguments = Split(ReplaceAll(lines.back(), "HOST", host), ' ');
        ASSERT_EQ(arguments.front(), "build/bin/vorn");
        arguments.erase(arguments.begin());
        arguments.front() = folder / arguments.front();
        arguments.insert(arguments.end(), {"--headless", "--data", folder / "data"});
        lines.pop_back();
        Run(fmt::format("{}\n", fmt::join(lines, "\n")));

        Program client(bin + "vorn", arguments);
        client.WaitForOutput(text);
        client.Signal(SIGINT);
        EXPECT_EQ(client.Wait(), 0) << client.Errors();
        EXPECT_THAT(client.Errors(), Not(HasSubstr("cannot find lua method")));
    }

    TemporaryFolder folder;
    HttpServer server;
    const std::string host = Split(server.Url(), '/').back();
    const std::string bin = std::filesystem::path(Program::Built("vorn")).parent_path().string() + "/";
};

TEST_F(Newcomer, WritesAScriptAndABehaviourAndServesTheEditOfThem) {
    const std::vector<std::string> own = BlocksOf("Your own scripts");
    ASSERT_EQ(own.size(), 4u);
    EXPECT_THAT(Run(own[0]), HasSubstr("Hello\n"));

    WriteFilesOf(own);
    const std::string serving = BlocksOf("Serving content").at(0);
    ExpectTheClientSays(serving, "Hello, world, from Greeter(Clone)\n");

    // The edit, published with the same commands, reaches the client as an update.
    const std::string prefab = "game/Assets/Greeter.prefab";
    folder.Write(prefab, ReplaceAll(ReadFile(folder / prefab), "world", "again"));
    ExpectTheClientSays(serving, "Hello, again, from Greeter(Clone)\n");
}

// "The programs are in build/bin/, and each has --help."
TEST(Programs, EachSaysWhatItIsForWhenAskedForHelp) {
    const std::set<std::string> programs = {
        "vorn",       "vorn-pack",  "vorn-serve",          "vorn-reference",
        "vorn-bench", "vorn-tests", "vorn-bench-triangle", "vorn-skill"};
    const std::filesystem::path bin = std::filesystem::path(Program::Built("vorn")).parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(bin)) {
        EXPECT_TRUE(programs.contains(entry.path().filename().string()))
            << entry.path() << " is not tried here";
    }
    for (const std::string& name : programs) {
        Program program((bin / name).string(), {"--help"});
        EXPECT_EQ(program.Wait(), 0) << name;
        EXPECT_NE(Trim(program.Output()), "") << name;
    }
}

}  // namespace
}  // namespace vorn
