// Files compiled into the program by vorn_embed, under their path from the folder that embeds them.
#pragma once

#include <initializer_list>
#include <map>
#include <string_view>

namespace vorn {

class EmbeddedFiles {
public:
    using Table = std::map<std::string_view, std::string_view>;

    // For the generated sources.
    EmbeddedFiles(std::initializer_list<Table::value_type> files);

    static const Table& All();
    // Throws when there is no such file.
    static std::string_view Read(std::string_view path);
};

}  // namespace vorn
