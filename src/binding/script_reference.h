// The reference of every class that scripts can reach, made from the description tables: a page for script
// authors, and the same as Lua annotations, which editors' Lua tooling reads for completion and signatures.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vorn {

class Type;

class ScriptReference {
public:
    // The line on what each class is for opens its comment in the headers below `project`.
    explicit ScriptReference(const std::filesystem::path& project);

    std::string Page() const;
    std::string Annotations() const;

private:
    struct Entry {
        const Type* type;
        std::string purpose;
    };

    std::vector<Entry> m_classes;    // the registered ones and their bases, by name
    std::vector<Entry> m_callbacks;  // the callback types that scripts can make, by name
    std::vector<Entry> m_aliases;    // those that scripts make as a type of the same signature, by name
};

}  // namespace vorn
