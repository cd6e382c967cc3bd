// The names of the 32 layers that scene objects are on. Layer 0 is "Default"; the others have the names that
// the game gives them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorn {

class Layers {
public:
    Layers() = delete;

    // The first layer of that name.
    static std::optional<int> Find(std::string_view name);
    // Empty for a layer without a name.
    static const std::string& NameOf(int layer);
    // An empty name takes the layer's away. Throws for a layer out of range.
    static void SetName(int layer, std::string name);
};

}  // namespace vorn
