#include "content/asset.h"

#include <map>

#include "base/immortal.h"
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

std::string_view TextAsset::Text() const {
    return WithoutByteOrderMark(m_bytes);
}

void Asset::Describe(Class<Asset, EngineObject>& type) {
    type.Property("memorySize", &Asset::MemorySize).Function("FindAll", &FindAll, Names("type"));
}

void TextAsset::Describe(Class<TextAsset, Asset>& type) {
    type.Property("text", &TextAsset::Text).Field("bytes", &TextAsset::m_bytes, Stored);
}

void DataAsset::Describe(Class<DataAsset, Asset>&) {}

const Described<Asset> kAsset("Engine.Asset");
const Described<TextAsset> kTextAsset("Engine.TextAsset");
const Described<DataAsset> kDataAsset("Engine.DataAsset");

}  // namespace vorn
