/*
 * Turns files into an application package, either through the packer or as a bare zip, and puts it
 * in place of the one at the application's data path.
 */
#include "support/packed_source.h"

#include "base/files.h"
#include "content/zip_archive.h"
#include "host/application.h"

namespace vorn {

Packed Install(Files source, Shipping shipping) {
    Packed packed = PackWithScript(std::move(source), shipping);
    ReplaceFile(Application::DataPath(), packed.application);
    return packed;
}

void InstallUnchecked(const Files& files) {
    ZipWriter zip;
    for (const auto& [path, bytes] : files) zip.Add(path, bytes);
    ReplaceFile(Application::DataPath(), zip.Finish());
}

Packed PackWithScript(Files source, Shipping shipping) {
    // Any file below "Lua/" keeps the default out: a source with only "Lua/util.lua" gets no
    // "main.lua" here.
    if (std::ranges::none_of(source, [](const auto& file) { return file.first.starts_with("Lua/"); })) {
        source.emplace("Lua/main.lua", "function main() end");
    }
    return Pack(source, shipping);
}

}  // namespace vorn
