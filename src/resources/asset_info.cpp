/*
 * Ties the fields of the catalogue's records to the text names they are stored under, one Describe
 * for each type. The constants at the end pair each type with its own name as text.
 */
#include "resources/asset_info.h"

#include "base/types/class.h"

namespace vorn {

void AssetInfoRecord::Describe(Class<AssetInfoRecord>& type) {
    type.Stored("AssetName", &AssetInfoRecord::AssetName).Stored("BundleName", &AssetInfoRecord::BundleName);
}

// The names are plain text, separate from the members: renaming a member does not change its
// stored name, so the odd spellings here have to match the data already packed.
void AssetInfoScriptable::Describe(Class<AssetInfoScriptable, DataAsset>& type) {
    type.Stored("aBInfoSuffix", &AssetInfoScriptable::aBInfoSuffix)
        .Stored("manifest", &AssetInfoScriptable::manifest)
        .Stored("absBundleOutterPath", &AssetInfoScriptable::absBundleOutterPath)
        .Stored("Infos", &AssetInfoScriptable::Infos)
        .Stored("bundleWhiteNames", &AssetInfoScriptable::bundleWhiteNames)
        .Stored("temporaryStorage", &AssetInfoScriptable::temporaryStorage);
}

void AssetHashInfo::Describe(Class<AssetHashInfo>& type) {
    type.Stored("BundleName", &AssetHashInfo::BundleName)
        .Stored("Hash", &AssetHashInfo::Hash)
        .Stored("len", &AssetHashInfo::len);
}

void AssetHashInfoScriptable::Describe(Class<AssetHashInfoScriptable, DataAsset>& type) {
    type.Stored("Hashs", &AssetHashInfoScriptable::Hashs);
}

// Initialised with the program's other statics, without a call from elsewhere.
const Described<AssetInfoRecord> kAssetInfoRecord("AssetInfoRecord");
const Described<AssetInfoScriptable> kAssetInfoScriptable("AssetInfoScriptable");
const Described<AssetHashInfo> kAssetHashInfo("AssetHashInfo");
const Described<AssetHashInfoScriptable> kAssetHashInfoScriptable("AssetHashInfoScriptable");

}  // namespace vorn
