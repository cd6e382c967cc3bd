// The bundle list, which names every file that the content server can deliver: a 32-bit count, then that many
// records. On disk and on the server it is one raw DEFLATE stream.
#pragma once

#include <span>
#include <vector>

#include "net/byte_array.h"

namespace vorn {

struct AssetInfoData {
    static constexpr std::uint8_t ASSETBUNDLE = 1;
    static constexpr std::uint8_t BLANK = 2;
    static constexpr std::uint8_t PACKGE = 3;

    // From the position on. Throws when the bytes end too soon.
    static AssetInfoData Read(VornByteArray& bytes);
    std::string ToBytes() const;
    std::string ToString() const;
    bool operator==(const AssetInfoData&) const = default;

    static void Describe(Class<AssetInfoData>& type);

    // The path below the content folder, the size in bytes, and the MD5 in hexadecimal.
    std::string name;
    int len = 0;
    std::string hash;
    // A list holds neither.
    std::uint8_t type = 0;
    std::string path;
};

namespace Vorn3 {
using AssetInfoData = vorn::AssetInfoData;
}

// The record of a file that holds these bytes.
AssetInfoData MakeAssetInfo(std::string name, std::string_view bytes);

// From an inflated list's position on. One that ends too soon, or whose count is negative, throws.
std::vector<AssetInfoData> ReadBundleList(VornByteArray& list);
// The list, not yet deflated, at position 0.
VornByteArray WriteBundleList(std::span<const AssetInfoData> records);

}  // namespace vorn
