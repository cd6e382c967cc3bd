// Reads, compares, replaces and clears the bundle lists for an update run. Lists are read from their
// positions, and an old list may have no bytes at all. Failures are logged, never thrown.
#pragma once

#include <optional>

#include "update/asset_info_data.h"

namespace vorn {

// A file that an update has to download.
struct NeededFile {
    std::string relativeName;
    std::string savePath;
    std::string hash;
    int size = 0;
    // False for a name without an extension, and for one whose hash file another name of the lists shares:
    // its hash file may describe another file, so only a download puts it in place.
    bool ownHashFile = true;
};

class IUpdaterRefector {
public:
    virtual ~IUpdaterRefector() = default;

    // The content folder's list, else the shipped one; and the shipped one alone. One that does not inflate
    // counts as missing.
    virtual std::optional<VornByteArray> GetLocalBundleInfo() = 0;
    virtual std::optional<VornByteArray> GetApplicationBundleInfo() = 0;
    // The new list's files that neither the old list nor a hash file of their own vouches for, in its order.
    // Their sizes are added to the total. Gives their number, or -1 for a list that is malformed or not safe
    // to follow.
    virtual int GetNeedUpdateInfo(VornByteArray& newList, VornByteArray& oldList,
                                  std::vector<NeededFile>* files, std::int64_t& totalSize) = 0;
    // The paths of the old list's files that the new one drops or changes. Gives their number.
    virtual int GetNeedDeleteInfo(VornByteArray& newList, VornByteArray& oldList,
                                  std::vector<std::string>* paths) = 0;
    virtual void OverrideLocalBundleInfo(const VornByteArray& newList) = 0;
    virtual void DeleteAllThingsInUpdateFolder() = 0;
};

class VornUpdaterRefector final : public IUpdaterRefector {
public:
    std::optional<VornByteArray> GetLocalBundleInfo() override;
    std::optional<VornByteArray> GetApplicationBundleInfo() override;
    int GetNeedUpdateInfo(VornByteArray& newList, VornByteArray& oldList, std::vector<NeededFile>* files,
                          std::int64_t& totalSize) override;
    int GetNeedDeleteInfo(VornByteArray& newList, VornByteArray& oldList,
                          std::vector<std::string>* paths) override;
    void OverrideLocalBundleInfo(const VornByteArray& newList) override;
    void DeleteAllThingsInUpdateFolder() override;

    // Appends a changed record to both. Gives the size of `added`, or -1.
    static int GetVersionDeltaInfo(VornByteArray& newList, VornByteArray& oldList,
                                   std::vector<AssetInfoData>& removed, std::vector<AssetInfoData>& added);
    // The name of a file's hash file.
    static std::string GetRealMeta(std::string_view name);
};

}  // namespace vorn
