/*
 * Prints profile lines to the log, after a one-time step that makes a time-stamped folder and
 * names three files in it for the native profiler.
 */
#include "core/native/profiler_log.h"

#include <filesystem>

#include "base/local_time.h"
#include "base/log.h"
#include "core/native/native_framework.h"
#include "libframework/lib_framework.h"

namespace vorn {
namespace {

void CreateProfileFiles() {
    const std::string stamp = LocalTime::Now().Format("%Y%m%d%H%M%S");
    // Passing the error code keeps a failed folder from throwing, which would leave the once flag
    // unset and repeat the set-up at the next line.
    std::error_code ignored;
    std::filesystem::create_directories(FrameworkConst::WRITEPATH() + stamp, ignored);

    const std::string lua = stamp + "/Lua.log";
    const std::string assetBundle = stamp + "/AssetBundle.log";
    const std::string other = stamp + "/Other.log";
    const char* const names[] = {lua.c_str(), assetBundle.c_str(), other.c_str(), nullptr};
    ProfilerInit(names, 3);
}

}  // namespace

void ProfilerLog::Write(int /*fd*/, std::string_view text) {
    static std::once_flag created;
    std::call_once(created, &CreateProfileFiles);
    Log::Info(text);
}

}  // namespace vorn
