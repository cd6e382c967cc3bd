/*
 * Brings the framework up in a routine: the native framework, then logging, then the platform
 * constants, and last the facade, so that what the facade starts finds the others in place. It
 * also has a routine that downloads to a file.
 */
#include "core/launcher.h"

#include "base/types/class.h"
#include "core/engine_log.h"
#include "core/facade.h"
#include "core/native/native_framework.h"
#include "host/application.h"
#include "web/web_request.h"

namespace vorn {

Routine Main::StartHandle() {
    NativeFramework::InitFramework();
    EngineLog::InitEngineLog();
    EngineLog::InitDebugConsole(DebugObject);
    SetRuntimePlatformString();
    Log::Info("Release = {} IntPtr.Size = {}", BoolText(AppConst::Release), sizeof(void*));
    // On a 32-bit build the flag keeps the value it had.
    if constexpr (sizeof(void*) == 8) AppConst::Is64 = true;
    AppFacade::Instance().Startup();
    co_return;
}

void Main::SetRuntimePlatformString() {
    // The Windows player counts as android here, unlike in
    // VornPlayerSettings::GetRuntimePlatformString. A platform without a case leaves the constant
    // as it was.
    switch (Application::Platform()) {
        case RuntimePlatform::Android:
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::WindowsPlayer: AppConst::Platform = AppConst::android; break;
        case RuntimePlatform::IPhone: AppConst::Platform = AppConst::ios; break;
        default: break;
    }
}

Routine Main::copyFile(std::string source, std::string dest) {
    const Ref<WebRequest> request = WebRequest::GetToFile(std::move(source), std::move(dest));
    co_await request->Send();
    if (!request->Succeeded()) Log::Error("客户端初始化拷贝文件失败!");
}

void Main::Describe(Class<Main, Behaviour>& type) {
    type.Stored("DebugObject", &Main::DebugObject);
}

const Described<Main> kMain("Main");

}  // namespace vorn
