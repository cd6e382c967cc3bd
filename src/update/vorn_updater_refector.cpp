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
// Names to numbers. Lists run to a hundred thousand names, and a lookup should cost a slot and a name, not a
// chain of nodes: the slots are open, at least half of them empty, and keep each name's hash beside it.
class NameIndex {
public:
    explicit NameIndex(std::size_t names) {
        std::size_t size = 16;
        while (size < 2 * names) size *= 2;
        m_slots.resize(size);
    }

    // The number of the name, which is 0 until it is given one.
    std::size_t& operator[](std::string_view name) {
        const std::size_t hash = std::hash<std::string_view>()(name);
        Slot& slot = m_slots[SlotOf(name, hash)];
        if (!slot.used) {
            // At least one slot stays empty, and ends every search.
            if (++m_count > m_slots.size() / 2) throw Error("the index has no room for {}", name);
            slot = {hash, name, 0, true};
        }
        return slot.number;
    }
    std::size_t Find(std::string_view name) const {
        return m_slots[SlotOf(name, std::hash<std::string_view>()(name))].number;
    }

    template <class Visit>
    void ForEach(Visit visit) const {
        for (const Slot& slot : m_slots) {
            if (slot.used) visit(slot.name, slot.number);
        }
    }

private:
    struct Slot {
        std::size_t hash = 0;
        std::string_view name;
        std::size_t number = 0;
        bool used = false;
    };

    // The slot of the name, or the empty one where it would go.
    std::size_t SlotOf(std::string_view name, std::size_t hash) const {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t index = hash & mask;
        while (m_slots[index].used && (m_slots[index].hash != hash || m_slots[index].name != name)) {
            index = (index + 1) & mask;
        }
        return index;
    }

    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
};

class IndexedList {
public:
    explicit IndexedList(std::vector<AssetInfoData> records)
        : m_records(std::move(records)), m_places(m_records.size()) {
        for (std::size_t index = 0; index < m_records.size(); ++index) {
            std::size_t& place = m_places[m_records[index].name];
            if (place != 0) throw Error("the bundle list names {} twice", m_records[index].name);
            place = index + 1;
        }
    }
    IndexedList(const IndexedList&) = delete;

    static IndexedList New(VornByteArray& list) { return IndexedList(ReadBundleList(list)); }
    static IndexedList Old(VornByteArray& list) {
        return list.Capacity() > 0 ? New(list) : IndexedList(std::vector<AssetInfoData>());
    }

    const std::vector<AssetInfoData>& Records() const { return m_records; }
    bool Names(std::string_view name) const { return m_places.Find(name) != 0; }

    // With that name and exactly that hash.
    bool Holds(const AssetInfoData& record) const {
        const std::size_t place = m_places.Find(record.name);
        return place != 0 && m_records[place - 1].hash == record.hash;
    }

    std::vector<AssetInfoData> Without(const IndexedList& other) const {
        std::vector<AssetInfoData> rest;
        std::ranges::remove_copy_if(m_records, std::back_inserter(rest),
                                    [&](const AssetInfoData& record) { return other.Holds(record); });
        return rest;
    }

private:
    std::vector<AssetInfoData> m_records;
    NameIndex m_places;  // one past each record's index
};

// The name becomes a path to write to, and the hash is all that vouches for a downloaded script. A name that
// a partial download or a hash file would have is no file's: the clean-up of partial files would remove the
// one, and the other's hash would be written over it.
void CheckSafeToFollow(const AssetInfoData& record) {
    if (!IsContainedPath(record.name)) {
        throw Error("the bundle list names \"{}\", which is not inside the content folder", record.name);
    }
    if (FileReplacement::IsTemporaryName(record.name) || HashFileOf(record.name) == record.name) {
        throw Error("the bundle list names \"{}\", which is the name of a partial file or a hash file",
                    record.name);
    }
    if (record.len < 0) throw Error("the bundle list gives {} a size of {}", record.name, record.len);
    if (record.hash.size() != kMd5Digits ||
        !std::ranges::all_of(record.hash, [](unsigned char digit) { return std::isxdigit(digit); })) {
        throw Error("the bundle list gives no MD5 for {}", record.name);
    }
}

// The hash files that more than one name of the two lists would write, by the names without their
// extensions, which is what tells the hash files apart. They point into the lists.
std::unordered_set<std::string_view> SharedHashFiles(const IndexedList& offered,
                                                     const IndexedList& installed) {
    NameIndex names(offered.Records().size() + installed.Records().size());
    for (const AssetInfoData& record : offered.Records()) ++names[WithoutExtension(record.name)];
    for (const AssetInfoData& record : installed.Records()) {
        if (!offered.Names(record.name)) ++names[WithoutExtension(record.name)];
    }
    std::unordered_set<std::string_view> shared;
    names.ForEach([&](std::string_view stem, std::size_t count) {
        if (count > 1) shared.insert(stem);
    });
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
        const std::unordered_set<std::string_view> shared = SharedHashFiles(offered, installed);
        for (const AssetInfoData& record : offered.Records()) {
            CheckSafeToFollow(record);
            if (installed.Holds(record) && record.hash != PatcherConst::MANIFEST_HASH) continue;
            NeededFile file{
                record.name, ContentPath(record.name), record.hash, record.len,
                !ExtensionOf(record.name).empty() && !shared.contains(WithoutExtension(record.name))};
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
