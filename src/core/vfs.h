// Reads what is shipped inside the application: entries below "assets/" of its package on Android, plain
// files elsewhere. Names are relative to that folder. Nothing throws; a failure is logged.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vorn {

class vfs {
public:
    using Names = std::vector<std::string>;

    vfs() = delete;

    // The package stays open. After a failure the next call tries again.
    static void OpenStreamingForAndroid(std::string* strErrorMsg);

    // The answer is kept for the life of the process.
    static bool IsFileExistInStreamingAssets(std::string_view strFileName);

    // On Android the entries at any depth, and nothing when the package does not open. Elsewhere the paths of
    // what is directly in the folder.
    static std::optional<Names> GetAssetListInStreamingAssets(std::string_view strAssetDir);
    static std::optional<Names> GetAssetListInDirectory(std::string_view strAssetDir) {
        return GetAssetListInStreamingAssets(strAssetDir);
    }
    static std::optional<Names> GetDirListInStreamingAssets(std::string_view strAssetDir);
    // Of a plain folder.
    static void GetFileListRecursive(const std::string& strThisDir, Names& oListRet);

    // A missing file gives nothing, without a log line.
    static std::optional<std::string> ReadAllByteFromStreamingAssets(std::string_view strFileName,
                                                                     int* iReadByte);
    // Into the start of the buffer, which it gives back.
    static std::optional<std::span<char>> ReadAllByteFromStreamingAssets(std::string_view strFileName,
                                                                         int* iReadByte,
                                                                         std::span<char> arrBuffer);
    static std::optional<std::string> ReadAllTextFromStreamingAssets(std::string_view strFileName);

    static std::string GetFileFullPathStreaming(std::string_view strFileName, bool bUrlEncodeForIOS,
                                                bool bNoFilePrefix);
};

}  // namespace vorn
