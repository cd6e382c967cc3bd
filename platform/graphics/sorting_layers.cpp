/*
 * Keeps one table of layer numbers and names for the whole process, made at first use with layer 0
 * already in it, and searches it either way.
 */
#include "graphics/sorting_layers.h"

#include <map>

namespace vorn {
namespace {

std::map<int, std::string>& Names() {
    static std::map<int, std::string> names{{0, "Default"}};
    return names;
}

}  // namespace

// Names need not be unique: the walk goes up in layer order, so of two layers with one name the
// lower is found.
std::optional<int> SortingLayers::Find(std::string_view name) {
    for (const auto& [layer, named] : Names()) {
        if (named == name) return layer;
    }
    return std::nullopt;
}

std::string SortingLayers::NameOf(int layer) {
    const auto found = Names().find(layer);
    return found == Names().end() ? std::string() : found->second;
}

void SortingLayers::SetName(int layer, std::string name) {
    if (name.empty()) {
        Names().erase(layer);
    } else {
        Names()[layer] = std::move(name);
    }
}

}  // namespace vorn
