// The place where a build may look out for requests for assets that are marked as dead. This one marks none.
#pragma once

#include "base/immortal.h"
#include "base/text.h"

namespace vorn {

struct Vorn3_RuntimeZombieFilter {
    struct Data {
        std::string assetDataPath;
        std::string whoGivesTheMark;
        std::string markState;
    };

    static void Init() {}
    static void CheckIsZombie(std::string_view /*assetDataPath*/) {}

    static TextMap<Data>& zombies() { return Global<TextMap<Data>>(); }
};

}  // namespace vorn
