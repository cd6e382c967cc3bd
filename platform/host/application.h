// The running application: what it reports itself as, its folders, and its end.
#pragma once

#include <optional>
#include <string>

#include "base/delegate.h"

namespace vorn {

enum class RuntimePlatform {
    Android,
    IPhone,
    WindowsPlayer,
    WindowsEditor,
    MacPlayer,
    MacEditor,
    LinuxPlayer
};
enum class NetworkReachability { NotReachable, ViaMobileData, ViaLocalNetwork };

class Application {
public:
    using AdvertisingIdHandler =
        Delegate<void(std::string advertisingId, bool trackingEnabled, std::string errorMsg),
                 "Engine.Application.AdvertisingIdHandler">;
    using MemoryWarningHandler = Delegate<void(), "Engine.Application.MemoryWarningHandler">;
    using LogLineHandler = Delegate<void(std::string condition, std::string stackTrace, LogType type),
                                    "Engine.Application.LogLineHandler">;

    Application() = delete;

    // The settings "platform" and "network.reachability".
    static RuntimePlatform Platform();
    static bool IsEditor();
    // The setting "development_build".
    static bool IsDevelopmentBuild();
    static NetworkReachability Reachability();

    // For the host, before anything runs. The data folder is created.
    static void SetFolders(const std::string& package, const std::string& persistentData);
    // All absolute, without a "/" at the end. On Android the data path is the application package file, and
    // the shipped files are inside it, at "<package>!assets". Elsewhere they are folders.
    static const std::string& DataPath();
    static std::string ShippedFolder();
    static const std::string& DataFolder();
    // For files that may be thrown away. It is created when it is asked for.
    static std::string CacheFolder();

    // Frames a second; 0 or less leaves it to the host.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);

    // Hands an address such as "https://..." to the desktop. Without a window it is only logged.
    static void OpenURL(const std::string& address);

    // The host ends the run after this frame. The first request decides the exit status.
    static void Quit(int status = 0);
    static std::optional<int> QuitStatus();

    // Asks the phone for the advertising identifier, which it hands to the callback on the main thread
    // between frames. False, and no answer, when the phone has none to give.
    static bool AskAdvertisingId(const AdvertisingIdHandler& callback);
    // Set by the phone that the host runs on.
    static inline bool (*s_advertisingIdentifierSource)(const AdvertisingIdHandler& callback) = nullptr;

    // Raised on the main thread when the phone warns that memory runs short.
    static MemoryWarningHandler& MemoryWarning();
    // Raises it; for the phone, on the main thread.
    static void SendMemoryWarning();

    // Every line of the log, whatever thread wrote it, on the main thread before the next Update, each once
    // and in the order written. Lines that the handlers log themselves are not handed back to them.
    static LogLineHandler& LogReceived();
    // Hands the lines written so far to the handlers. The frame does this; it is for the main thread.
    static void DeliverLog();

    static void Describe(Class<Application>& type);
};

}  // namespace vorn
