// The names of the sorting layers of renderers and canvases. A sorting layer is a number, and one with a
// higher number is drawn over one with a lower; 0 is "Default".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorn {

class SortingLayers {
public:
    SortingLayers() = delete;

    static std::optional<int> Find(std::string_view name);
    // Empty for a layer without a name.
    static std::string NameOf(int layer);
    // Names the layer, in place of its name before; an empty name takes it away.
    static void SetName(int layer, std::string name);
};

}  // namespace vorn
