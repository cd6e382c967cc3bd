#include "base/embedded_files.h"

#include "base/error.h"
#include "base/immortal.h"

namespace vorn {
namespace {

struct Files : EmbeddedFiles::Table {};

}  // namespace

EmbeddedFiles::EmbeddedFiles(std::initializer_list<Table::value_type> files) {
    Global<Files>().insert(files);
}

const EmbeddedFiles::Table& EmbeddedFiles::All() {
    return Global<Files>();
}

std::string_view EmbeddedFiles::Read(std::string_view path) {
    const auto found = All().find(path);
    if (found == All().end()) throw Error("{} is not built into this program", path);
    return found->second;
}

}  // namespace vorn
