/*
 * Reads and writes the records of a bundle list. ReadBundleList takes a count and then calls
 * AssetInfoData::Read that many times; WriteBundleList does the reverse with ToBytes. Read and
 * ToBytes must keep the same field order.
 */
#include "update/asset_info_data.h"

#include <limits>

#include "base/error.h"
#include "base/text.h"
#include "base/types/class.h"
#include "codec/digest.h"

namespace vorn {
namespace {

// Two lengths and a size.
constexpr int kSmallestRecord = 3 * sizeof(std::int32_t);
// A small download may inflate to empty records enough to fill the memory.
constexpr int kMostRecords = 2'000'000;

}  // namespace

AssetInfoData AssetInfoData::Read(VornByteArray& bytes) {
    // Braces evaluate from left to right, which makes the reads follow the byte order: name, len,
    // hash. The struct must declare these three first, in this order; `type` and `path` keep their
    // defaults.
    return {bytes.ReadUTFString(), bytes.ReadInt(), bytes.ReadUTFString()};
}

std::string AssetInfoData::ToBytes() const {
    VornByteArray bytes;
    bytes.WriteUTF(name);
    bytes.WriteInt(len);
    bytes.WriteUTF(hash);
    return bytes.Buffer();
}

std::string AssetInfoData::ToString() const {
    return fmt::format("{},{},{}", name, len, hash);
}

AssetInfoData MakeAssetInfo(std::string name, std::string_view bytes) {
    // `len` is an int, so 2147483647 bytes is the largest size it can hold.
    if (bytes.size() > std::numeric_limits<int>::max()) {
        throw Error("{} is too large for a bundle list", name);
    }
    return {std::move(name), static_cast<int>(bytes.size()), ToHex(Md5(bytes))};
}

std::vector<AssetInfoData> ReadBundleList(VornByteArray& list) {
    const int count = list.ReadInt();
    if (count < 0) throw Error("a bundle list cannot hold {} records", count);
    // Checked before the vector is allocated, so a false count cannot claim memory. With 40 bytes
    // left, 40 / 12 gives 3, and a count of 4 throws. Dividing also avoids the overflow that count
    // * 12 could cause.
    if (count > list.BytesAvailable() / kSmallestRecord) {
        throw Error("a bundle list of {} bytes cannot hold {} records", list.Capacity(), count);
    }
    if (count > kMostRecords) throw Error("a bundle list cannot hold more than {} records", kMostRecords);

    std::vector<AssetInfoData> records(count);
    for (AssetInfoData& record : records) record = AssetInfoData::Read(list);
    return records;
}

VornByteArray WriteBundleList(std::span<const AssetInfoData> records) {
    VornByteArray list;
    list.WriteInt(static_cast<int>(records.size()));
    for (const AssetInfoData& record : records) list.WriteBytes(record.ToBytes());
    // Writing leaves the position at the end, where ReadBundleList would find nothing.
    list.SetPosition(0);
    return list;
}

void AssetInfoData::Describe(Class<AssetInfoData>& type) {
    type.Field("type", &AssetInfoData::type)
        .Field("name", &AssetInfoData::name)
        .Field("len", &AssetInfoData::len)
        .Field("hash", &AssetInfoData::hash)
        .Field("path", &AssetInfoData::path)
        .Method("ToString", &AssetInfoData::ToString);
}

const Described<AssetInfoData> kAssetInfoData("AssetInfoData");

}  // namespace vorn
