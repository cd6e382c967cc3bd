// The loader's paths: the content folder first, else the copy inside the application package. On a platform
// that has no such folders, a path is nothing.
#pragma once

#include <optional>
#include <string>

#include "scene/engine_object.h"

namespace vorn {

class ZipArchive;

class ResUtils {
public:
    using Path = std::optional<std::string>;

    static constexpr const char* File_Prefix = "file:///";
    static constexpr const char* File_AB_Suffix = "ab";

    ResUtils() = delete;

    static const std::string& GetRuntimePlatformString();

    // The content folder, and a file of it.
    static Path GetDataPath();
    static Path GetDataFilePath(std::string_view file);
    // The shipped content, and a file of it. ReadPath reads these, also from inside the application package.
    static Path GetStreamingPath();
    static Path GetStreamingFilePath(std::string_view file);
    // The content folder's file when it exists, else the shipped one, whether that exists or not.
    static Path GetRealPath(std::string_view file);

    static bool IsFileExistInPersistentPath(std::string_view file);
    static bool IsFileExistInStreamingAssets(std::string_view file);
    static bool FileExist(std::string_view file);

    static void OpenStreamingForAndroid(std::string* error);
    static bool ZipFSIsFileExistInZipFile(const ZipArchive* zip, std::string_view entry, std::string* error);

    // What a package is asked for when a request wants the type.
    static const Type& MapToBundleType(const Type& type);
    // A scene object's component of the type; anything else as it is.
    static Ref<EngineObject> MapBundleObject(const Ref<EngineObject>& object, const Type& type);

    static std::optional<std::string> MD5ByteToString(std::optional<std::string_view> bytes);
    static std::string FixSuffix(std::string_view name);
    static bool StartsWithIC(std::string_view text, std::string_view value);
    static bool EndsWithIC(std::string_view text, std::string_view value);
};

}  // namespace vorn
