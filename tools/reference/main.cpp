// vorn-reference: writes the script authors' reference of every class that scripts can reach, from the
// classes' descriptions, as docs/reference.md and as the Lua annotations docs/reference.lua.
#include <CLI/CLI.hpp>

#include "base/error.h"
#include "base/files.h"
#include "binding/script_reference.h"

int main(int argc, char** argv) {
    std::string project = ".";
    CLI::App command("Writes docs/reference.md and docs/reference.lua from the classes' descriptions.",
                     "vorn-reference");
    command.add_option("PROJECT", project, "The project's folder, whose headers say what each class is for")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    try {
        command.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return command.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "vorn-reference: {}\n", error.what());
        return 2;
    }

    try {
        const vorn::ScriptReference reference(project);
        vorn::ReplaceFile(std::filesystem::path(project) / "docs/reference.md", reference.Page());
        vorn::ReplaceFile(std::filesystem::path(project) / "docs/reference.lua", reference.Annotations());
    } catch (const std::exception& error) {
        fmt::print(stderr, "vorn-reference: {}\n", error.what());
        return 1;
    }
}
