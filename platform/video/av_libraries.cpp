#include "video/av_libraries.h"

#include <dlfcn.h>

#include "base/error.h"

namespace vorn {
namespace {

// The versions of the headers. The first brings the codecs and the utilities with it.
constexpr const char* kLibraries[] = {
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
    "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
    "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
};

}  // namespace

AvLibraries::Find::Find(const char* name) {
    for (const char* file : kLibraries) {
        void* library = dlopen(file, RTLD_LAZY);
        if (!library) throw Error("videos cannot be played: {}", dlerror());
        m_address = dlsym(library, name);
        if (m_address) return;
    }
    throw Error("videos cannot be played: FFmpeg has no {}", name);
}

const AvLibraries& Av() {
    static const AvLibraries libraries;
    return libraries;
}

}  // namespace vorn
