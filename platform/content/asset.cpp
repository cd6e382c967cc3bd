/*
 * Lets an asset drop its contents and fetch them again on use. Unload empties the asset in place
 * and keeps the object; EnsureLoaded then asks the origin that was set for it for a fresh object
 * and takes over that object's contents, so references held elsewhere stay good. TextAsset calls
 * EnsureLoaded before it reads or replaces its bytes. A global map, kept by the constructor and
 * destructor, lets FindAll list what is alive.
 */
#include "content/asset.h"

#include <map>

#include "base/immortal.h"
#include "base/log.h"
#include "base/text.h"
#include "base/types/class.h"
#include "content/importer.h"

namespace vorn {
namespace {

struct LiveAssets {
    std::map<int, Asset*> byInstanceId;
};

void ImportDataAsset(Import& import) {
    const Json json = Json::Parse(import.Bytes());
    const Type& type = JsonReader::TypeNamedIn(json, TypeOf<Asset>());
    import.AddFilled(type.Create().As<Ref<Asset>>(), json);
}

const Importer kDataAssetImporter({".asset"}, &ImportDataAsset);

}  // namespace

Asset::Asset(std::string name) : EngineObject(std::move(name)) {
    Global<LiveAssets>().byInstanceId.emplace(InstanceId(), this);
}

Asset::~Asset() {
    Global<LiveAssets>().byInstanceId.erase(InstanceId());
}

std::vector<Ref<Asset>> Asset::FindAll(const Type& type) {
    std::vector<Ref<Asset>> found;
    for (const auto& [id, asset] : Global<LiveAssets>().byInstanceId) {
        if (!asset->IsDestroyed() && asset->GetType().IsA(type)) found.emplace_back(asset);
    }
    return found;
}

void Asset::Unload() {
    // Without an origin there is no way to read the contents again, so they stay. The flag takes
    // the answer of ReleaseContents, so a kind that keeps its contents never counts as unloaded.
    if (m_unloaded || !m_origin) return;
    m_unloaded = ReleaseContents();
}

void Asset::EnsureLoaded() const {
    if (!m_unloaded) return;
    // Reading its contents back changes no more than what it shows.
    Asset& self = const_cast<Asset&>(*this);
    // Cleared before the reading, so that a member called by TakeContents or BlankContents does
    // not start it again. It stays cleared after a failure, so one unload leads to one attempt and
    // one logged error.
    self.m_unloaded = false;
    try {
        const Ref<Asset> fresh = m_origin ? m_origin() : nullptr;
        // TakeContents may cast to its own class without a check, as TextAsset does, so the class
        // must be exactly the same.
        if (!fresh || &fresh->GetType() != &GetType()) throw Error("its file is gone");
        self.TakeContents(*fresh);
        fresh->DestroyNow();
    } catch (const std::exception& failure) {
        Log::Error("{} cannot be read again: {}", ToString(), failure.what());
        self.BlankContents();
    }
}

const std::string& TextAsset::Bytes() const {
    EnsureLoaded();
    return m_bytes;
}

void TextAsset::SetBytes(std::string bytes) {
    // Clears the unloaded flag; otherwise the next Bytes() would read the file and replace the
    // bytes set here.
    EnsureLoaded();
    m_bytes = std::move(bytes);
}

std::string_view TextAsset::Text() const {
    return WithoutByteOrderMark(Bytes());
}

bool TextAsset::ReleaseContents() {
    // The swap gives the memory back, where clear() may keep the capacity.
    std::string().swap(m_bytes);
    return true;
}

void TextAsset::TakeContents(Asset& fresh) {
    m_bytes.swap(static_cast<TextAsset&>(fresh).m_bytes);
}

void Asset::Describe(Class<Asset, EngineObject>& type) {
    type.Property("memorySize", &Asset::MemorySize).Function("FindAll", &FindAll, Names("type"));
}

void TextAsset::Describe(Class<TextAsset, Asset>& type) {
    type.Property("text", &TextAsset::Text)
        .Property("bytes", &TextAsset::Bytes, &TextAsset::SetBytes, Stored);
}

void DataAsset::Describe(Class<DataAsset, Asset>&) {}

const Described<Asset> kAsset("Engine.Asset");
const Described<TextAsset> kTextAsset("Engine.TextAsset");
const Described<DataAsset> kDataAsset("Engine.DataAsset");

}  // namespace vorn
