// The desktop's clipboard. Without a window it is one of the process's own.
#pragma once

#include <string>

#include "base/types/type_of.h"

namespace vorn {

class Clipboard {
public:
    Clipboard() = delete;

    static std::string Text();
    static void SetText(const std::string& text);

    static void Describe(Class<Clipboard>& type);
};

}  // namespace vorn
