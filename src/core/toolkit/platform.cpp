#include "core/toolkit/platform.h"

#include "base/error.h"
#include "core/app_const.h"
#include "host/application.h"

namespace vorn {

constinit const Platform Platform::PlatformEditor(AppConst::editor, AppConst::android);
constinit const Platform Platform::PlatformWin(AppConst::win, AppConst::win);
constinit const Platform Platform::PlatformiOS(AppConst::ios, AppConst::ios);
constinit const Platform Platform::PlatformAndroid(AppConst::android, AppConst::android);

const Platform* Platform::Instance() {
    using enum RuntimePlatform;
    switch (Application::Platform()) {
        case WindowsEditor:
        case MacEditor: return &PlatformEditor;
        case WindowsPlayer:
        case MacPlayer: return &PlatformWin;
        case IPhone: return &PlatformiOS;
        case Android: return &PlatformAndroid;
        default: return nullptr;
    }
}

std::string Platform::BundleRoot() const {
    if (!IsEditor()) throw Error("BundleRoot is not implemented on {}", m_running);
    return fmt::format("{}/../{}/bundle/", Application::DataPath(), m_build);
}

bool Platform::IsEditor() const {
    return this == &PlatformEditor;
}

}  // namespace vorn
