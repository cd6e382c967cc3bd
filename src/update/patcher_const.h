// The names of the files and folders in the content folder.
#pragma once

namespace vorn {

struct PatcherConst {
    static constexpr const char* CODE = "code";
    static constexpr const char* INSTALL = "install";
    static constexpr const char* BUNDLE = "bundle";
    static constexpr const char* ASSETINFO = "assetinfo";
    static constexpr const char* SCRIPT = "script";
    static constexpr const char* BUNDLELIST = "bundlelist.binary";
    static constexpr const char* BUNDLELIST_MIN = "bundlelist.min.binary";
    static constexpr const char* AUDIO = "audio";
    static constexpr const char* META = "meta";
    // Stands in a bundle list for a hash that is not known.
    static constexpr const char* MANIFEST_HASH = "00000000000000000000000000000000";
};

}  // namespace vorn
