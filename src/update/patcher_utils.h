// Where the game's files are, and how they are read: from the writable content folder if it has them, else
// from the installed application package. Names are relative to either. Also the updater's compression and
// log.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

#include "base/routine.h"
#include "base/types/collections.h"

namespace vorn {

class PatcherUtils {
public:
    using Bytes = std::optional<std::string>;

    PatcherUtils() = delete;

    // "android", "ios", "osx" or "win": the folder that holds this platform's content.
    static std::string GetRuntimePlatformString();
    // In the content folder, and in the package. Nothing on a platform that the game is not made for.
    static std::optional<std::string> GetPersistentDataPath(std::string_view name);
    static std::optional<std::string> GetStreamingFilePath(std::string_view name);

    // Nothing for a missing file. One in the content folder that cannot be read throws.
    static Bytes ReadAllBytesAssets(std::string_view name);
    static Bytes ReadAllBytesFormPersistentAssets(std::string_view name);
    static Bytes ReadAllByteFromStreamingAssets(std::string_view name, int* count = nullptr);
    static Bytes ReadTextAssets(std::string_view name) { return ReadAllBytesAssets(name); }
    static Bytes ReadTextFormPersistentAssets(std::string_view name) {
        return ReadAllBytesFormPersistentAssets(name);
    }
    static Bytes ReadTextFromStreamingAssets(std::string_view name) {
        return ReadAllByteFromStreamingAssets(name);
    }
    // Leaves the list with one slot, which a frame later holds the shipped copy if there is one.
    static Routine CRReadStreamingFile(std::string name, List<Variant> result);

    // Opens the package, once and for good.
    static void OpenStreamingForAndroid(std::string* error);

    // Raw DEFLATE, of all the bytes or of a span of them. A failure is logged and gives nothing, and so does
    // a stream that inflates past FileUtils::kMostInflatedBytes.
    static Bytes deflateCompressByte(std::string_view bytes, std::size_t offset = 0,
                                     std::size_t length = kAll);
    static Bytes deflateDeCompressByte(std::string_view bytes, std::size_t offset = 0,
                                       std::size_t length = kAll);

    // Both log the text behind the time; Debug only in the editor and in development builds.
    static std::string Debug(std::string text);
    template <class First, class... Rest>
    static std::string Debug(fmt::format_string<const First&, const Rest&...> format, const First& first,
                             const Rest&... rest) {
        return Debug(fmt::format(format, first, rest...));
    }
    static std::string Error(std::string text, bool withTime);

    // Local time, as "HH:mm:ss.fff".
    static std::string GetTimeString();
    // Since 1970.
    static std::int64_t GetRealTimeMS();

private:
    static constexpr std::size_t kAll = std::string_view::npos;
};

}  // namespace vorn
