/*
 * Finds and reads the game's files. A read tries the writable content folder first and falls back
 * to the shipped copy, which is an entry of the application package on Android and a plain file
 * elsewhere; ReadAllByteFromStreamingAssets makes that choice, for the coroutine as well. Failed
 * reads of a shipped copy are logged and give nothing, while those in the content folder throw.
 * The updater's compression and its log lines with the time are here too.
 */
#include "update/patcher_utils.h"

#include <chrono>

#include "base/files.h"
#include "base/local_time.h"
#include "codec/deflate.h"
#include "content/paths.h"
#include "core/app_const.h"
#include "core/file_utils.h"
#include "core/player_settings.h"
#include "host/application.h"
#include "resources/application_package.h"
#include "resources/res_utils.h"
#include "update/patcher_zip.h"

namespace vorn {
namespace {

using Bytes = PatcherUtils::Bytes;

// Looks the name up below the platform's folder: on Android "code/a" becomes the entry
// "assets/android/code/a". An absent entry gives nothing and logs no error, while one that is
// there but fails to read is logged.
Bytes ReadFromPackage(std::string_view name) {
    std::string error;
    const ZipArchive* package = ApplicationPackage::Open(&error);
    if (!package) {
        PatcherUtils::Error(fmt::format("OpenStreamingForAndroid file[{}] failed, error[{}]", name, error),
                            false);
        return std::nullopt;
    }

    const std::string entry = fmt::format("assets/{}/{}", PatcherUtils::GetRuntimePlatformString(), name);
    PatcherUtils::Debug("strRealFileInAPK = " + entry);
    if (!PatcherZip::ZipFSIsFileExistInZipFile(package, entry, &error)) {
        if (!error.empty()) Log::Error("ZipFSIsFileExist: exception[{}]", error);
        return std::nullopt;
    }

    Bytes bytes;
    // The returned length is not needed, as bytes stays empty when the read fails.
    PatcherZip::ZipFSReadFileInZipFile(package, entry, &bytes, &error);
    if (!bytes) Log::Error("ZipFSReadFile: exception[{}]", error);
    return bytes;
}

Bytes ReadFromShippedFolder(std::string_view name) {
    const std::optional<std::string> path = PatcherUtils::GetStreamingFilePath(name);
    // A missing file ends here without an error line; only a file that exists and fails to read
    // reaches the log below.
    if (!path || !PathExists(*path)) return std::nullopt;
    try {
        return ReadPath(*path);
    } catch (const std::exception& exception) {
        PatcherUtils::Error(fmt::format("ReadAllBytes file[{}] failed, ex[{}]", *path, exception.what()),
                            false);
        return std::nullopt;
    }
}

std::string WithTime(std::string_view text) {
    return fmt::format("[{}] {}", PatcherUtils::GetTimeString(), text);
}

}  // namespace

std::string PatcherUtils::GetRuntimePlatformString() {
    return VornPlayerSettings::GetRuntimePlatformString();
}

// The loader's content folder: on the desktop players that is not where the platform string would put it.
std::optional<std::string> PatcherUtils::GetPersistentDataPath(std::string_view name) {
    return ResUtils::GetDataFilePath(name);
}

std::optional<std::string> PatcherUtils::GetStreamingFilePath(std::string_view name) {
    using enum RuntimePlatform;
    // On Android the result is a URL into the package, not a path that file calls can open, so
    // ReadAllByteFromStreamingAssets reads the package entry there instead of using it.
    switch (Application::Platform()) {
        case Android:
            return fmt::format("jar:file://{}!/assets/{}/{}", Application::DataPath(),
                               GetRuntimePlatformString(), name);
        // The desktop reads the shipped files where the loader does.
        case WindowsPlayer:
        case WindowsEditor:
        case MacEditor: return ResUtils::GetStreamingFilePath(name);
        case IPhone:
        case MacPlayer:
            return fmt::format("{}/{}/{}", Application::ShippedFolder(), GetRuntimePlatformString(), name);
        default: return std::nullopt;
    }
}

Bytes PatcherUtils::ReadAllBytesAssets(std::string_view name) {
    // Only an absent file leads on to the shipped copy. An empty file in the content folder is
    // still a value, so it wins over the shipped one.
    Bytes bytes = ReadAllBytesFormPersistentAssets(name);
    return bytes ? std::move(bytes) : ReadAllByteFromStreamingAssets(name);
}

Bytes PatcherUtils::ReadAllBytesFormPersistentAssets(std::string_view name) {
    const std::optional<std::string> path = GetPersistentDataPath(name);
    // The explicit Bytes gives the two branches a common type, which a plain string and nullopt
    // lack.
    return path && IsFile(*path) ? Bytes(ReadFile(*path)) : std::nullopt;
}

Bytes PatcherUtils::ReadAllByteFromStreamingAssets(std::string_view name, int* count) {
    Bytes bytes = Application::Platform() == RuntimePlatform::Android ? ReadFromPackage(name)
                                                                      : ReadFromShippedFolder(name);
    // A count of zero means either a missing file or an empty one; the returned optional tells
    // them apart.
    if (count) *count = bytes ? static_cast<int>(bytes->size()) : 0;
    return bytes;
}

// The name is taken by value because the body runs on after the yield, when an argument held by
// reference could be gone.
Routine PatcherUtils::CRReadStreamingFile(std::string name, List<Variant> result) {
    result.Clear();
    // The slot holds null until the read is done, and keeps it when the read fails, so the caller
    // can tell failure by it.
    result.Add(nullptr);
    const std::string path = GetStreamingFilePath(name).value_or("");
    Debug("strFullPath = " + path);
    co_await NextFrame();

    if (const Bytes bytes = ReadAllByteFromStreamingAssets(name)) {
        result.Set(0, *bytes);
    } else {
        Debug("URL read gamedll failed path[{}], error[{}]", path, "the file is missing or cannot be read");
    }
}

void PatcherUtils::OpenStreamingForAndroid(std::string* error) {
    // The archive is not kept here; ReadFromPackage gets it again through the same call.
    ApplicationPackage::Open(error);
}

Bytes PatcherUtils::deflateCompressByte(std::string_view bytes, std::size_t offset, std::size_t length) {
    try {
        // The length is cut to what is there: of 10 bytes, offset 4 and length 100 take the last
        // 6. An offset of 11 makes substr throw, which is logged like a failed compression.
        return Deflate(bytes.substr(offset, length));
    } catch (const std::exception& exception) {
        Log::Error("DelateCompressByte failed, ex: {}", exception.what());
        return std::nullopt;
    }
}

Bytes PatcherUtils::deflateDeCompressByte(std::string_view bytes, std::size_t offset, std::size_t length) {
    try {
        return Inflate(bytes.substr(offset, length), FileUtils::kMostInflatedBytes);
    } catch (const std::exception& exception) {
        Log::Error(exception.what());
        return std::nullopt;
    }
}

std::string PatcherUtils::Debug(std::string text) {
    if (Application::IsEditor() || !AppConst::Release) Log::Info(WithTime(text));
    // The text comes back without the time, whether or not it was logged.
    return text;
}

std::string PatcherUtils::Error(std::string text, bool withTime) {
    // The log line carries the time in either case; withTime only chooses which form is returned.
    const std::string line = WithTime(text);
    Log::Error(line);
    return withTime ? line : text;
}

std::string PatcherUtils::GetTimeString() {
    const LocalTime now = LocalTime::Now();
    // The milliseconds are padded to three digits, so 7 ms past 09:05:03 gives "09:05:03.007".
    return fmt::format("{}.{:03}", now.Format("%H:%M:%S"), now.millisecond);
}

std::int64_t PatcherUtils::GetRealTimeMS() {
    using namespace std::chrono;
    // This is the system clock, which can be set forward or back, so the difference of two
    // readings is not a dependable duration.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace vorn
