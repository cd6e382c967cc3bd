/*
 * Lists the loaded assets by kind and id, subtracts one list from another, and writes the
 * differences as tab-separated text. DoDump drives it: it takes a new record through Dump,
 * compares it both ways with the record held in the shared ObserverState, writes two files and
 * keeps the new record for the next call. Records are compared by id alone, which is why the
 * numbers given to sounds are held in the same state and outlive a single inventory.
 */
#include "qa/asset_observer.h"

#include <filesystem>

#include "animation/animation_clip.h"
#include "audio/audio.h"
#include "base/files.h"
#include "base/game_time.h"
#include "base/immortal.h"
#include "base/text.h"
#include "base/types/class.h"
#include "graphics/graphics.h"
#include "host/application.h"

namespace vorn {
namespace {

constexpr std::size_t kBuilderCapacity = 1024 * 1024;

// Shared by all callers. `previous` is empty until the first DoDump, and `soundIds` only grows, so
// a sound that is unloaded and loaded again gets its old number.
struct ObserverState {
    std::optional<RuntimeAssetRecord> previous;
    TextMap<int> soundIds;
};

// Fills the fields that all assets share. The item is still mutable here, so the caller can add
// its own before Add takes it as const.
template <class Item>
std::shared_ptr<Item> ItemOf(const Asset& asset) {
    auto item = std::make_shared<Item>();
    item->id = asset.InstanceId();
    item->name = asset.Name();
    item->memorySize = asset.MemorySize();
    return item;
}

int SoundId(const std::string& name) {
    TextMap<int>& ids = Global<ObserverState>().soundIds;
    // The size is read before the insertion, so the first name gets -1 and the second -2. A known
    // name keeps its number.
    return ids.try_emplace(name, -static_cast<int>(ids.size()) - 1).first->second;
}

}  // namespace

void RuntimeAssetRecord::Item::ToCSV(std::string& builder) const {
    fmt::format_to(std::back_inserter(builder), "{}\t{}\t{}\n", id, name, memorySize);
}

// The fields here, as in the other overrides, must keep the order of their kind's line in
// headLines.
void RuntimeAssetRecord::Texture2dItem::ToCSV(std::string& builder) const {
    fmt::format_to(std::back_inserter(builder), "{}\t{}\t{}\t{}\t{}\n", id, name, memorySize, sizeX, sizeY);
}

void RuntimeAssetRecord::MeshItem::ToCSV(std::string& builder) const {
    fmt::format_to(std::back_inserter(builder), "{}\t{}\t{}\t{}\n", id, name, memorySize, vertextCount);
}

void RuntimeAssetRecord::ClipItem::ToCSV(std::string& builder) const {
    fmt::format_to(std::back_inserter(builder), "{}\t{}\t{}\t{}\n", id, name, memorySize, length);
}

// The keys must equal the kinds that Dump passes to Add. ToString writes a kind without an entry
// here with no header.
const OrderedMap<std::string, std::string>& RuntimeAssetRecord::headLines() {
    static const OrderedMap<std::string, std::string> lines{
        {"Textures", "id\tname\tmemorySize\tsizeX\tsizeY\n"},
        {"Meshes", "id\tname\tmemorySize\tvertextCount\n"},
        {"AnimationClips", "id\tname\tmemorySize\tlength\n"},
        {"AudioClips", "id\tname\tmemorySize\tlength\n"}};
    return lines;
}

// Ids {1, 2, 3} minus {2, 3, 4} leave {1}. An asset that only changed its size is in neither
// difference. The result's recordAtFrame stays 0, so DoDump takes the frames from the two full
// records.
RuntimeAssetRecord RuntimeAssetRecord::operator-(const RuntimeAssetRecord& other) const {
    RuntimeAssetRecord difference;
    for (const auto& [kind, items] : typeofItems) {
        const Items* others = other.typeofItems.Find(kind);
        if (!others) {
            // Copies the map but shares the items, which are const.
            difference.typeofItems[kind] = items;
            continue;
        }
        for (const auto& [id, item] : items) {
            if (!others->Contains(id)) difference.Add(kind, item);
        }
    }
    return difference;
}

void RuntimeAssetRecord::Add(const std::string& kind, std::shared_ptr<const Item> item) {
    // Read before the pointer is moved, because the order in which a call's arguments are
    // evaluated is not fixed.
    const int id = item->id;
    typeofItems[kind].TryAdd(id, std::move(item));
}

std::string RuntimeAssetRecord::ToString() const {
    std::string text;
    text.reserve(kBuilderCapacity);
    for (const auto& [kind, items] : typeofItems) {
        // Starts each kind with a line such as "$$Textures".
        fmt::format_to(std::back_inserter(text), "$${}\n", kind);
        if (const std::string* header = headLines().Find(kind)) text += *header + "\n";
        for (const auto& [id, item] : items) item->ToCSV(text);
    }
    return text;
}

RuntimeAssetRecord RuntimeAssetObserver::Dump() {
    RuntimeAssetRecord record;
    record.recordAtFrame = Time::FrameCount();
    for (const Ref<Asset>& asset : Asset::FindAll(TypeOf<Texture>())) {
        auto item = ItemOf<RuntimeAssetRecord::Texture2dItem>(*asset);
        // The cast is unchecked and relies on the search above being for this very type; the loops
        // below do the same.
        const auto& texture = static_cast<const Texture&>(*asset);
        item->sizeX = texture.Width();
        item->sizeY = texture.Height();
        record.Add("Textures", std::move(item));
    }
    for (const Ref<Asset>& asset : Asset::FindAll(TypeOf<Mesh>())) {
        auto item = ItemOf<RuntimeAssetRecord::MeshItem>(*asset);
        item->vertextCount = static_cast<int>(static_cast<const Mesh&>(*asset).Vertices().size());
        record.Add("Meshes", std::move(item));
    }
    for (const Ref<Asset>& asset : Asset::FindAll(TypeOf<AnimationClip>())) {
        auto item = ItemOf<RuntimeAssetRecord::AnimationClipItem>(*asset);
        item->length = static_cast<const AnimationClip&>(*asset).Length();
        record.Add("AnimationClips", std::move(item));
    }
    for (const Audio::LoadedSound& sound : Audio::LoadedSounds()) {
        auto item = std::make_shared<RuntimeAssetRecord::AudioClipItem>();
        // A sound has no instance id, so its name stands in for one.
        item->id = SoundId(sound.name);
        item->name = sound.name;
        item->memorySize = sound.bytes;
        item->length = sound.seconds;
        record.Add("AudioClips", std::move(item));
    }
    return record;
}

// The out parameters are written only when there was an earlier record. After a first call they
// hold what the caller put there.
void RuntimeAssetObserver::DoDump(std::string* addOutSavePath, std::string* removeOutSavePath) {
    RuntimeAssetRecord current = Dump();
    std::optional<RuntimeAssetRecord>& previous = Global<ObserverState>().previous;
    if (previous) {
        const RuntimeAssetRecord added = current - *previous;
        const RuntimeAssetRecord removed = *previous - current;
        const std::string folder = Application::DataFolder() + "/运行测试";
        // Deletes the folder with everything in it, so only the latest pair of files survives.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::string addedName =
            fmt::format("第{}帧_第{}帧_增加的内容.tsv", previous->recordAtFrame, current.recordAtFrame);
        const std::string removedName =
            fmt::format("第{}帧_第{}帧_减少的内容.tsv", previous->recordAtFrame, current.recordAtFrame);
        const std::string addedText = added.ToString(), removedText = removed.ToString();
        ReplaceFile(folder + "/" + addedName, addedText);
        ReplaceFile(folder + "/" + removedName, removedText);
        Log::Info("恭喜您，截取成功，放在了 {} 路径下", folder);
        Log::Info("{}\n{}", addedName, addedText);
        Log::Info("{}\n{}", removedName, removedText);
        if (addOutSavePath) *addOutSavePath = folder + "/" + addedName;
        if (removeOutSavePath) *removeOutSavePath = folder + "/" + removedName;
    }
    // Comes last, as the comparison and the file names need the old record. If writing a file
    // throws, the old record stays and the next call compares with it again.
    previous = std::move(current);
}

// Refers to the shared state itself, so what it shows changes with the next DoDump.
const std::optional<RuntimeAssetRecord>& RuntimeAssetObserver::previous() {
    return Global<ObserverState>().previous;
}

void RuntimeAssetObserver::Test() {
    DoDump(nullptr, nullptr);
}

void RuntimeAssetObserver::Awake() {
    // Lets one observer take inventories on both sides of a scene change.
    GetSceneObject().KeepAcrossScenes();
}

void RuntimeAssetObserver::Describe(Class<RuntimeAssetObserver, Behaviour>& type) {
    type.Message("Test", &RuntimeAssetObserver::Test);
}

void AutoQAModlePlayer::Describe(Class<AutoQAModlePlayer, Behaviour>& type) {
    // The quoted name is separate from the member's: renaming the member does not change it.
    type.Stored("modles", &AutoQAModlePlayer::modles);
}

const Described<RuntimeAssetObserver> kRuntimeAssetObserver("AutoQA.RuntimeAssetObserver");
const Described<AutoQAModlePlayer> kModlePlayer("AutoQAModlePlayer");

}  // namespace vorn
