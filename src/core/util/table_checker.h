// Checks that the Lua files generated from the data tables are exactly those that "checker.bytes" lists.
#pragma once

namespace vorn {

class TableChecker {
public:
    TableChecker() = delete;

    // Throws when they are not. Without the list there is nothing to check.
    static void Check();
};

}  // namespace vorn
