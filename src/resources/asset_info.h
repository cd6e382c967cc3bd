// The records of the asset catalogue, as the packer stores them.
#pragma once

#include "content/asset.h"

namespace vorn {

struct AssetInfoRecord {
    static void Describe(Class<AssetInfoRecord>& type);

    std::string AssetName;
    std::string BundleName;
};

// Serves a hash container as both its equality and its hash.
struct AssetInfoRecordComparer {
    bool operator()(const AssetInfoRecord& left, const AssetInfoRecord& right) const {
        return left.AssetName == right.AssetName;
    }
    std::size_t operator()(const AssetInfoRecord& record) const {
        return std::hash<std::string>()(record.AssetName);
    }
};

class AssetInfoScriptable final : public DataAsset {
public:
    static void Describe(Class<AssetInfoScriptable, DataAsset>& type);

    std::string aBInfoSuffix;
    std::string manifest;
    std::string absBundleOutterPath;
    std::vector<AssetInfoRecord> Infos;
    std::vector<std::string> bundleWhiteNames;
    std::vector<std::string> temporaryStorage;
};

struct AssetHashInfo {
    static void Describe(Class<AssetHashInfo>& type);

    std::string BundleName;
    std::string Hash;
    int len = 0;
};

class AssetHashInfoScriptable final : public DataAsset {
public:
    static void Describe(Class<AssetHashInfoScriptable, DataAsset>& type);

    std::vector<AssetHashInfo> Hashs;
};

}  // namespace vorn
