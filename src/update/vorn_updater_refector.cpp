#include "update/vorn_updater_refector.h"

#include <unordered_set>

#include "base/files.h"
#include "content/paths.h"
#include "update/content_folder.h"
#include "update/patcher_const.h"
#include "update/patcher_utils.h"

namespace vorn {
namespace {

constexpr int kFailed = -1;
constexpr std::size_t kMd5Digits = 32;

// A list's records, in order and by name. A name that occurs twice throws.
class IndexedList {
public:
    explicit IndexedList(std::vector<AssetInfoData> records) : m_records(std::move(records)) {
        m_hashes.reserve(m_records.size());
        for (const AssetInfoData& record : m_records) {
            if (!m_hashes.emplace(record.name, record.hash).second) {
                throw Error("the bundle list names {} twice", record.name);
            }
        }
    }
    IndexedList(const IndexedList&) = delete;

    static IndexedList New(VornByteArray& list) { return IndexedList(ReadBundleList(list)); }
    static IndexedList Old(VornByteArray& list) {
        return list.Capacity() > 0 ? New(list) : IndexedList(std::vector<AssetInfoData>());
    }

    const std::vector<AssetInfoData>& Records() const { return m_records; }
    bool Names(std::string_view name) const { return m_hashes.contains(name); }

    // With that name and exactly that hash.
    bool Holds(const AssetInfoData& record) const {
        const auto found = m_hashes.find(record.name);
        return found != m_hashes.end() && found->second == record.hash;
    }

    std::vector<AssetInfoData> Without(const IndexedList& other) const {
        std::vector<AssetInfoData> rest;
        std::ranges::remove_copy_if(m_records, std::back_inserter(rest),
                                    [&](const AssetInfoData& record) { return other.Holds(record); });
        return rest;
    }

private:
    std::vector<AssetInfoData> m_records;
    std::unordered_map<std::string_view, std::string_view> m_hashes;
};

// The name becomes a path to write to, and the hash is all that vouches for a downloaded script.
void CheckSafeToFollow(const AssetInfoData& record) {
    if (!IsContainedPath(record.name)) {
        throw Error("the bundle list names \"{}\", which is not inside the content folder", record.name);
    }
    if (record.hash.size() != kMd5Digits ||
        !std::ranges::all_of(record.hash, [](unsigned char digit) { return std::isxdigit(digit); })) {
        throw Error("the bundle list gives no MD5 for {}", record.name);
    }
}

// The hash files that more than one name of the two lists would write.
std::unordered_set<std::string> SharedHashFiles(const IndexedList& offered, const IndexedList& installed) {
    std::unordered_map<std::string, int> names;
    for (const AssetInfoData& record : offered.Records()) ++names[HashFileOf(record.name)];
    for (const AssetInfoData& record : installed.Records()) {
        if (!offered.Names(record.name)) ++names[HashFileOf(record.name)];
    }
    std::unordered_set<std::string> shared;
    for (const auto& [hashFile, count] : names) {
        if (count > 1) shared.insert(hashFile);
    }
    return shared;
}

bool LoggingFailure(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& exception) {
        Log::Error(exception.what());
        return false;
    }
}

std::optional<VornByteArray> InflateList(const PatcherUtils::Bytes& stored) {
    if (!stored || stored->empty()) return std::nullopt;
    const PatcherUtils::Bytes list = PatcherUtils::deflateDeCompressByte(*stored);
    return list ? std::optional(VornByteArray(*list)) : std::nullopt;
}

}  // namespace

std::optional<VornByteArray> VornUpdaterRefector::GetLocalBundleInfo() {
    PatcherUtils::Bytes stored;
    LoggingFailure([&] { stored = PatcherUtils::ReadAllBytesAssets(PatcherConst::BUNDLELIST); });
    return InflateList(stored);
}

std::optional<VornByteArray> VornUpdaterRefector::GetApplicationBundleInfo() {
    return InflateList(PatcherUtils::ReadAllByteFromStreamingAssets(PatcherConst::BUNDLELIST));
}

int VornUpdaterRefector::GetNeedUpdateInfo(VornByteArray& newList, VornByteArray& oldList,
                                           std::vector<NeededFile>* files, std::int64_t& totalSize) {
    files->clear();
    const bool compared = LoggingFailure([&] {
        const IndexedList installed = IndexedList::Old(oldList);
        const IndexedList offered = IndexedList::New(newList);
        const std::unordered_set<std::string> shared = SharedHashFiles(offered, installed);
        for (const AssetInfoData& record : offered.Records()) {
            CheckSafeToFollow(record);
            if (installed.Holds(record) && record.hash != PatcherConst::MANIFEST_HASH) continue;
            NeededFile file{record.name, ContentPath(record.name), record.hash, record.len,
                            !ExtensionOf(record.name).empty() && !shared.contains(HashFileOf(record.name))};
            if (file.ownHashFile && HashFileMatches(file.savePath, record.hash)) continue;

            totalSize += record.len;
            files->push_back(std::move(file));
        }
    });
    return compared ? static_cast<int>(files->size()) : kFailed;
}

int VornUpdaterRefector::GetNeedDeleteInfo(VornByteArray& newList, VornByteArray& oldList,
                                           std::vector<std::string>* paths) {
    paths->clear();
    LoggingFailure([&] {
        for (const AssetInfoData& record : IndexedList::Old(oldList).Without(IndexedList::New(newList))) {
            paths->push_back(ContentPath(record.name));
        }
    });
    return static_cast<int>(paths->size());
}

int VornUpdaterRefector::GetVersionDeltaInfo(VornByteArray& newList, VornByteArray& oldList,
                                             std::vector<AssetInfoData>& removed,
                                             std::vector<AssetInfoData>& added) {
    const bool compared = LoggingFailure([&] {
        const IndexedList offered = IndexedList::New(newList);
        const IndexedList installed = IndexedList::Old(oldList);
        std::ranges::move(installed.Without(offered), std::back_inserter(removed));
        std::ranges::move(offered.Without(installed), std::back_inserter(added));
    });
    return compared ? static_cast<int>(added.size()) : kFailed;
}

void VornUpdaterRefector::OverrideLocalBundleInfo(const VornByteArray& newList) {
    LoggingFailure([&] {
        const std::string path = ContentPath(PatcherConst::BUNDLELIST);
        CreateFoldersFor(path);
        ReplaceFile(path, PatcherUtils::deflateCompressByte(newList.Buffer()).value());
    });
}

void VornUpdaterRefector::DeleteAllThingsInUpdateFolder() {
    LoggingFailure([] {
        for (const char* name :
             {PatcherConst::BUNDLE, PatcherConst::SCRIPT, PatcherConst::AUDIO, PatcherConst::BUNDLELIST}) {
            std::filesystem::remove_all(ContentPath(name));
        }
    });
}

std::string VornUpdaterRefector::GetRealMeta(std::string_view name) {
    return HashFileOf(name);
}

}  // namespace vorn
