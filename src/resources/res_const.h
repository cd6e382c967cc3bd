// The loader's switches.
#pragma once

namespace vorn {

struct ResConst {
    static inline bool IsDebug = false;
    // While it is off, requests are served from the shipped resources.
    static inline bool UseAssetBundle = false;
    static inline bool s_bEnableNotFindErrorLog = true;
};

}  // namespace vorn
