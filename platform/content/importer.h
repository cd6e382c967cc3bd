// How a file becomes assets. The layer that owns a kind of asset claims its extensions, beside the class:
//
//   void ImportImage(Import& import) {
//       const auto settings = import.Settings<ImageSettings>();
//       const Ref<Texture> texture = Decode(import.Bytes());
//       import.Add(texture);
//       import.Add(New<Sprite>(texture, settings.border));
//   }
//
//   const Importer kImages({".png", ".jpg"}, &ImportImage);
//   const Importer kClips({".anim"}, &ImportStored<AnimationClip>);
//
// The packer runs every importer, to check the file and to learn what it refers to. It has no graphics or
// sound device, so an importer touches neither: an asset uploads or compiles itself when it is first used.
// An importer throws on bad input, and the file's name is put before the message.
//
// A reference is "Assets/UI/icons.png", "Assets/UI/icons.png#sword" for a sub-asset by name, or
// "Resources/Shaders/Default" for a shipped resource. Without a name it is the file's first object of the
// wanted type.
#pragma once

#include <initializer_list>

#include "content/json_reader.h"

namespace vorn {

class AssetSource;

// One file, while it is imported.
class Import {
public:
    Import(AssetSource& source, std::string_view path, std::vector<Ref<EngineObject>>& objects);

    const std::string& Path() const { return m_path; }
    // The file's, without its folders and its extension.
    std::string Name() const;
    const std::string& Bytes() const { return m_bytes; }

    // The first object is the file's main asset, and the others are its sub-assets. One without a name gets
    // the file's.
    void Add(const Ref<EngineObject>& object);
    // Adds the object and then fills its stored members, so that what it refers to may refer back to it.
    void AddFilled(const Ref<EngineObject>& object, const Json& json);

    // The file's JSON as a described record, with the references in it followed.
    template <class T>
    T Read() {
        return Reader().Read<T>(Json::Parse(m_bytes));
    }
    // Likewise the import settings, which are in "<file>.import". The record's defaults when there are none.
    template <class T>
    T Settings() {
        return ReadSettings(TypeOf<T>()).template As<T>();
    }

    // Another asset, whose package this file's package then depends on. The packer refuses a reference to
    // nothing. In the client that happens when a package has failed to load: it is logged, and gives nothing.
    template <class T>
    Ref<T> Load(std::string_view reference) {
        return Load(reference, TypeOf<T>()).template As<T>();
    }
    Ref<EngineObject> Load(std::string_view reference, const Type& type);
    // Likewise, for a file that is to lose only what refers to another file that does not import: that
    // failure is logged, and gives nothing.
    Ref<EngineObject> LoadOrLeaveOut(std::string_view reference, const Type& type);
    // Another file's bytes, for one that includes it. Throws when there is none.
    std::string ReadOther(std::string_view path);

    // Readers that follow references as Load does, and as LoadOrLeaveOut does.
    JsonReader Reader();
    JsonReader ReaderLeavingOut();

private:
    enum class BadFile { Throws, IsLeftOut };

    Ref<EngineObject> Load(std::string_view reference, const Type& type, BadFile bad);
    Variant ReadSettings(const Type& type);

    AssetSource& m_source;
    std::string m_path;
    std::string m_bytes;
    std::vector<Ref<EngineObject>>& m_objects;
};

class Importer {
public:
    using Function = void (*)(Import&);

    static constexpr std::string_view kSettingsExtension = ".import";

    // The extensions are in lower case, with their dot.
    Importer(std::initializer_list<std::string_view> extensions, Function import);

    // A file that no importer claims becomes a TextAsset.
    static Function For(std::string_view path);
};

// The importer of a class whose file is the JSON of its stored members.
template <class T>
void ImportStored(Import& import) {
    import.AddFilled(New<T>(), Json::Parse(import.Bytes()));
}

}  // namespace vorn
