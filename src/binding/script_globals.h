// The globals that the Lua runtime gives scripts beside the classes: its functions, the beats, the 64-bit
// integer libraries and the modules that are globals, described for the script reference. Lua defines most
// of them, so no description table of a class can say what they are.
#pragma once

#include <string_view>
#include <vector>

namespace vorn {

struct ScriptFunction {
    std::string_view name;
    // As Lua annotations write them: "fn: function, target?: any, ...: any". A name that ends in "?" may be
    // left out, and a type that ends in "|nil" also takes nil.
    std::string_view parameters;
    std::string_view results;  // empty for none
    std::string_view about;
};

// A table of functions, under one or more global names.
struct ScriptTable {
    std::string_view className;  // of the annotations
    std::vector<std::string_view> globals;
    std::string_view about;
    bool methods = false;  // called with a colon
    std::vector<ScriptFunction> functions;
};

struct ScriptModule {
    std::string_view name;
    std::string_view about;
};

std::vector<ScriptFunction> ScriptGlobalFunctions();
std::vector<ScriptTable> ScriptGlobalTables();
std::vector<ScriptModule> ScriptGlobalModules();

}  // namespace vorn
