/*
 * Picks the function that imports a file by its extension, and gives that function its view of the
 * file through Import. An Import reads the bytes when it is constructed, collects the finished
 * objects in its caller's vector, and follows references to other files through the source that
 * Locate finds. The readers it hands out call back into Load, so filling one object can import
 * further files on the way.
 */
#include "content/importer.h"

#include "base/immortal.h"
#include "base/log.h"
#include "content/asset.h"
#include "content/asset_source.h"
#include "content/paths.h"

namespace vorn {
namespace {

struct Importers {
    TextMap<Importer::Function> byExtension;
};

void ImportText(Import& import) {
    import.Add(New<TextAsset>(import.Bytes()));
}

}  // namespace

Import::Import(AssetSource& source, std::string_view path, std::vector<Ref<EngineObject>>& objects)
    : m_source(source), m_path(path), m_bytes(source.Read(path)), m_objects(objects) {}

std::string Import::Name() const {
    return std::string(WithoutExtension(FileNameOf(m_path)));
}

void Import::Add(const Ref<EngineObject>& object) {
    if (object->Name().empty()) object->SetName(Name());
    // This is the caller's own vector, so a lookup that comes back to this file during its import
    // already finds the object.
    m_objects.push_back(object);
}

void Import::AddFilled(const Ref<EngineObject>& object, const Json& json) {
    Add(object);
    Reader().Fill(object, json);
}

Ref<EngineObject> Import::Load(std::string_view reference, const Type& type) {
    return Load(reference, type, BadFile::Throws);
}

Ref<EngineObject> Import::LoadOrLeaveOut(std::string_view reference, const Type& type) {
    return Load(reference, type, BadFile::IsLeftOut);
}

Ref<EngineObject> Import::Load(std::string_view reference, const Type& type, BadFile bad) {
    const std::string_view path = reference.substr(0, reference.find('#'));
    // "Assets/UI/icons.png#sword" gives a path of 19 characters and a part that starts at 20,
    // "sword". Without a "#" the path is the whole reference, and the minimum keeps the start
    // within it, so the part is empty instead of substr throwing.
    const std::string_view part = reference.substr(std::min(path.size() + 1, reference.size()));
    AssetSource* holder = m_source.Locate(path, m_path);
    if (!holder) {
        Log::Error("{}: \"{}\" is in no loaded package", m_path, path);
        return nullptr;
    }
    Ref<EngineObject> asset;
    try {
        asset = holder->Load(path, type, part);
    } catch (const std::exception& failure) {
        if (bad == BadFile::Throws) throw;
        Log::Error("{}: \"{}\" is left out: {}", m_path, reference, failure.what());
        return nullptr;
    }
    // Outside the try block, so a file that loads but has no such object throws in both modes,
    // even for LoadOrLeaveOut.
    if (!asset) throw Error("\"{}\" is no {}", reference, type.ShortName());
    return asset;
}

std::string Import::ReadOther(std::string_view path) {
    const AssetSource* holder = m_source.Locate(path, m_path);
    if (!holder) throw Error("\"{}\" is in no loaded package", path);
    return holder->Read(path);
}

JsonReader Import::Reader() {
    return JsonReader([this](std::string_view reference, const Type& type) { return Load(reference, type); });
}

JsonReader Import::ReaderLeavingOut() {
    return JsonReader(
        [this](std::string_view reference, const Type& type) { return LoadOrLeaveOut(reference, type); });
}

Variant Import::ReadSettings(const Type& type) {
    const std::string path = m_path + std::string(Importer::kSettingsExtension);
    // Settings are looked up in this file's own source, without Locate: for "icons.png" that is
    // "icons.png.import".
    if (!m_source.Contains(path)) return type.Create();
    return Naming(FileNameOf(path), [&] { return Reader().Read(type, Json::Parse(m_source.Read(path))); });
}

Importer::Importer(std::initializer_list<std::string_view> extensions, Function import) {
    for (const std::string_view extension : extensions) {
        // emplace leaves an existing entry alone and reports false, so a second claim on an
        // extension is an error and not a silent replacement.
        if (!Global<Importers>().byExtension.emplace(extension, import).second) {
            throw Error("two importers claim \"{}\"", extension);
        }
    }
}

Importer::Function Importer::For(std::string_view path) {
    const auto& byExtension = Global<Importers>().byExtension;
    // The lookup is in lower case, so "A.PNG" finds the importer that claimed ".png".
    const auto found = byExtension.find(ToLower(ExtensionOf(path)));
    return found == byExtension.end() ? &ImportText : found->second;
}

}  // namespace vorn
