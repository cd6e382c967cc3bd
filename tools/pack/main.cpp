// vorn-pack: makes the content tree and the application package out of a source folder.

#include <CLI/CLI.hpp>

#include <iostream>

#include "pack/packer.h"

int main(int argc, char** argv) {
    std::string source;
    std::string out;
    bool thin = false;

    CLI::App command("Packs a source folder into OUT/content/ and OUT/app.zip.", "vorn-pack");
    command.add_option("SOURCE", source, "Holds Lua/, and may hold Assets/, audio/, video/ and Resources/")
        ->required();
    command.add_option("OUT", out, "The folder to write to")->required();
    command.add_flag("--thin", thin, "Ship no content in app.zip, so that the first start downloads it");

    try {
        command.parse(argc, argv);
        using namespace vorn;
        const Files files = ReadSource(source);
        // Pack does not compile scripts, so this has to be called separately. Writing comes last,
        // so a fault found in the source leaves OUT as it was.
        CompileScripts(files);
        WritePacked(Pack(files, thin ? Shipping::Thin : Shipping::Full), out);
        return 0;
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help, where exit() prints the text and returns 0. Real usage
        // errors become 2, which keeps them apart from the 1 of a failed run.
        return command.exit(error) == 0 ? 0 : 2;
    } catch (const std::exception& exception) {
        std::cerr << "vorn-pack: " << exception.what() << '\n';
        return 1;
    }
}
